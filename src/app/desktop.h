#pragma once

#include <memory>

#include "data/settings.h"
#include "engine/audio/audio.h"
#include "engine/io/folders.h"
#include "engine/net/http.h"
#include "engine/system/credentials.h"
#include "engine/system/random.h"

namespace tavorin {

/// The platform's modules on a real computer.
struct Desktop {
    /// Empty paths take their defaults. Throws when the settings cannot be used.
    Desktop(const Path& settingsFile, const Path& dataFolder)
        : paths({.documents = dataFolder}),
          settings(loadSettings(settingsFile.empty() ? paths.documents / "settings.json" : settingsFile)) {}

    SystemClock clock;
    Folders paths;
    const Settings settings;
    Random random{Random::seedFromTime(clock.unixTime())};
    std::unique_ptr<Device> machine = makeDesktopDevice(settings.device);
    std::unique_ptr<Http> network = makeNetworkHttp();
    std::unique_ptr<Audio> sound = makeDeviceAudio();
    std::unique_ptr<Credentials> passwords = makeKeyringCredentials(paths.documents);
};

}  // namespace tavorin
