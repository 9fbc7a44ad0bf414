#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/system/device.h"
#include "tools/codec.h"

namespace tavorin {

/// The build settings: the keys of the settings file.
struct Settings {
    std::string lineUrl;     ///< The route line's address, ending in "Lines_FanTi/lines".
    std::string logUrl;      ///< The log server's upload address.
    std::string testLogUrl;  ///< In its place under `testNet`.
    std::string cipherKey;
    std::string cipherIv;
    std::string patchPublicKey;  ///< Without one no code patch is used.
    std::string supportMail;     ///< Shown in the contact box, as is `supportPage`.
    std::string supportPage;
    std::string fanPageUrl;  ///< The game's page on a social network, for the welfare centre; empty hides its button.
    bool isOurSDK = true;    ///< Own accounts instead of a distribution channel's.
    bool canPrint = false;   ///< The debug build: logging, no cipher, no compression.
    bool testNet = false;
    bool testLordBox = false;  ///< Test payments.
    DeviceKind device = DeviceKind::desktop;
    /// How many threads a graphics driver without a graphics device draws with; the window's own choice without it.
    std::optional<int> drawingThreads;

    /// How this build codes its messages.
    Codec codec() const;
};

/// A settings file is small; a larger one is refused rather than read into memory.
inline constexpr std::size_t largestSettingsFile = std::size_t{1} << 20;

/// These throw `std::runtime_error` with one line that says what is wrong.
Settings parseSettings(const Json& object);
Settings loadSettings(const std::filesystem::path& file);
/// The file's object, unchecked.
Json readSettingsFile(const std::filesystem::path& file);

}  // namespace tavorin
