#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/loop/window.h"
#include "engine/system/credentials.h"
#include "engine/system/random.h"
#include "rig/wire.h"

struct SDL_Renderer;

namespace tavorin::rig {

/// A step that could not be done, or an expectation that did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Role { fresh, veteran };

/// What the window that is drawn in now is drawn with.
SDL_Renderer* currentRenderer();
/// Waits until the graphics driver has finished everything that was drawn.
void finishDrawing();

/// The real client on a virtual clock, with a fresh documents folder and, unless settings lead elsewhere, a local
/// server in the same process.
class Rig {
public:
    explicit Rig(std::optional<Json> settings = {}, unsigned seed = 1);
    ~Rig();

    /// The native side of the next launch.
    NativeBridge bridge;

    /// Launches the client, quitting it first if it runs, and waits for its first scene.
    void start();
    void quit();
    bool isRunning() const { return application_ != nullptr; }
    /// Logs the rig's account in, with a new role where it has none yet, and waits for the home.
    void logIn(Role role);
    bool hasLoggedIn() const { return !account_.empty(); }
    /// Logs the same role in again after a restart.
    void logInAgain() { logIn(role_); }

    /// Its member "settings" goes into the client's settings, the rest to the server.
    void mergeWorld(Json patch);
    /// Fails when the server is not the rig's own.
    Wire& ownWire();
    Wire& wire() { return *wire_; }

    void frame();
    void wait(Milliseconds time);
    /// Runs the client's own loop in its window for that long of real time, as a player's machine does: frames at
    /// their rate, drawn where they changed, and sleep between them. The rig's clock follows the real one meanwhile.
    void live(Milliseconds time);
    /// Runs frames until no request and no pop has been under way for `quiet`.
    void settle(Milliseconds quiet = 120ms);
    void tap(Point at);
    void drag(Point from, Point to);

    Engine& engine();
    Window& window();
    /// The warnings and errors logged since the last call.
    std::vector<std::string> takeFaults(Severity least = Severity::warning);
    const SilentAudio& sound() const { return audio_; }
    void forgetSounds() { audio_.played.clear(); }

private:
    struct Faults final : LogSink {
        void write(const LogLine& line) override;
        std::vector<std::pair<Severity, std::string>> lines;
    };

    void advance(Milliseconds time);
    void logInAccount();
    void logInRole();

    Faults faults_;
    ManualClock clock_;
    ScratchFolder documents_;
    Folders folders_{{.documents = documents_.path()}};
    SilentAudio audio_;
    MemoryCredentials credentials_;
    Random random_;
    std::unique_ptr<server::Server> server_;
    Json settings_;
    std::unique_ptr<Http> network_;
    std::unique_ptr<Wire> wire_;
    std::unique_ptr<FakeDevice> device_;
    std::unique_ptr<Application> application_;
    std::optional<Window> window_;
    std::int64_t frameCount_ = 0;
    Role role_ = Role::veteran;
    std::string account_;
    std::string password_;
};

}  // namespace tavorin::rig
