#pragma once

#include <memory>

#include "data/settings.h"
#include "engine/loop/engine.h"
#include "sdks/nativeBridge.h"

namespace tavorin {

/// The running client: owns every module, shows the launch screen and starts the channel.
///
/// Whoever makes it has made the platform's modules (clock, folders, HTTP, audio, device, credentials, random numbers),
/// real or fake, and runs its engine.
class Application : public Owner {
public:
    explicit Application(const Settings& settings, NativeBridge bridge = {});
    ~Application();

    Engine& engine() { return engine_; }

private:
    struct Modules;

    void connectModules();
    void launch();

    Engine engine_;
    std::unique_ptr<Modules> modules_;
};

}  // namespace tavorin
