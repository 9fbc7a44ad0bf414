#include "rig/rig.h"

#include <SDL.h>

#include <thread>

#include "tools/animations.h"

namespace tavorin::rig {
namespace {

constexpr Milliseconds longestLaunch = 3s;
constexpr Milliseconds longestSettling = 10s;

/// The system's clock is a module too, and must be gone before the rig's own is made.
auto realUnixTime() {
    return SystemClock().unixTime();
}

/// A clock that goes on from where another stands, at the real one's pace.
class RunningClock final : public Clock {
public:
    explicit RunningClock(const Clock& from)
        : from_(from.uptime()), unixStart_(from.unixTime() - std::chrono::floor<Seconds>(from_)) {}

    Milliseconds uptime() const override {
        return from_ + std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now() - start_);
    }
    Seconds unixTime() const override { return unixStart_ + std::chrono::floor<Seconds>(uptime()); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Milliseconds from_;
    Seconds unixStart_;
};

}  // namespace

SDL_Renderer* currentRenderer() {
    return SDL_GetRenderer(SDL_GL_GetCurrentWindow());
}

void finishDrawing() {
    // Reading a pixel waits for all that was drawn before it.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(currentRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Rig::Faults::write(const LogLine& line) {
    if (line.severity != Severity::debug) lines.emplace_back(line.severity, line.text);
}

Rig::Rig(std::optional<Json> settings, unsigned seed)
    : clock_(settings ? realUnixTime() : ManualClock::usualStart), random_(seed) {
    if (settings) {
        network_ = makeNetworkHttp();
    } else {
        server_ = std::make_unique<server::Server>(server::Server::Options{.clock = clock_, .seed = seed});
    }
    settings_ = settings ? *settings : server_->clientSettings();
    wire_ = std::make_unique<Wire>(parseSettings(settings_).codec(), server_.get(), network_.get());
}

Rig::~Rig() {
    quit();
}

void Rig::start() {
    quit();
    const Settings settings = parseSettings(settings_);
    device_.reset();
    device_ = std::make_unique<FakeDevice>(settings.device);
    application_ = std::make_unique<Application>(settings, bridge);
    for (const auto deadline = clock_.uptime() + longestLaunch; !scenes().current() && clock_.uptime() < deadline;)
        frame();
    settle(400ms);  // The login scene waits 300 ms before it acts.
}

void Rig::quit() {
    if (application_) systemEvents().exit();
    window_.reset();
    application_.reset();
}

void Rig::mergeWorld(Json patch) {
    ownWire();
    if (patch.has("settings")) settings_.merge(patch["settings"]);
    patch.erase("settings");
    server_->merge(patch);
}

Wire& Rig::ownWire() {
    if (!server_) throw Failure("this step needs the driver's own server");
    return *wire_;
}

Engine& Rig::engine() {
    if (!application_) throw Failure("the client is not running");
    return application_->engine();
}

Window& Rig::window() {
    engine();
    return window_ ? *window_
                   : window_.emplace(Window::Kind::offscreen, "Tavorin", parseSettings(settings_).drawingThreads);
}

void Rig::advance(Milliseconds time) {
    clock_.advance(time);
    engine().step();
    // A real server takes real time, during which the game's clock stands still.
    while (network_ && network_->isBusy()) {
        std::this_thread::sleep_for(1ms);
        network_->poll();
    }
}

void Rig::frame() {
    ++frameCount_;
    advance(floor<Milliseconds>(frameTime * frameCount_) - floor<Milliseconds>(frameTime * (frameCount_ - 1)));
}

void Rig::wait(Milliseconds time) {
    // The middle of a long wait passes in long strides, so that hours cost no more than seconds.
    constexpr Milliseconds closely = 10s;
    const Milliseconds begin = clock_.uptime();
    const Milliseconds stride = std::max<Milliseconds>(time / 600, 50ms);
    for (Milliseconds left = time; left > 0ms; left = begin + time - clock_.uptime()) {
        if (time - left > closely && left > closely + stride) {
            advance(stride);
        } else if (left > frameTime) {
            frame();
        } else {
            advance(left);
        }
    }
}

void Rig::live(Milliseconds time) {
    Engine& loop = engine();
    Window& shown = window();
    Milliseconds passed{};
    {
        // The loop asks the device's clock, which this one stands in for while it lives.
        const RunningClock running(clock_);
        const Milliseconds end = running.uptime() + time;
        for (Milliseconds left = time; left > 0ms && !device().isExitRequested(); left = end - running.uptime()) {
            const std::int64_t drawn = shown.framesDrawn();
            loop.turn(shown, left);
            // A window's swap has the graphics driver draw the frame there and then. An offscreen one's does not, and
            // a software driver then draws frames left unshown together, doing far less than a window has it do.
            if (shown.framesDrawn() != drawn) finishDrawing();
        }
        passed = running.uptime() - clock_.uptime();
    }
    clock_.advance(passed);
}

void Rig::settle(Milliseconds quiet) {
    const Milliseconds begin = clock_.uptime();
    Milliseconds lastBusy = begin;
    while (clock_.uptime() - begin < longestSettling) {
        engine();
        const bool isBusy = wire_->isWaiting() || !Tweens::instance().tagged(animations::popTag).empty();
        if (!isBusy && clock_.uptime() - lastBusy >= quiet) return;
        frame();
        if (isBusy) lastBusy = clock_.uptime();
    }
}

void Rig::tap(Point at) {
    engine();
    stage().touch(TouchPhase::began, at);
    frame();
    stage().touch(TouchPhase::ended, at);
}

void Rig::drag(Point from, Point to) {
    constexpr int steps = 24;
    engine();
    stage().touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        stage().touch(TouchPhase::moved, from + (to - from) * (static_cast<double>(step) / steps));
    }
    wait(100ms);  // The finger rests before it lifts, so that what it has dragged stays where it is.
    stage().touch(TouchPhase::ended, to);
}

std::vector<std::string> Rig::takeFaults(Severity least) {
    std::vector<std::string> texts;
    for (auto& [severity, text] : std::exchange(faults_.lines, {})) {
        if (severity >= least) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace tavorin::rig
