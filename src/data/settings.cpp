#include "data/settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/crypto/crypto.h"
#include "engine/io/files.h"
#include "engine/net/http.h"

namespace tavorin {
namespace {

constexpr std::size_t cipherTextLength = 16;
constexpr std::size_t publicKeyBytes = 32;

void require(bool condition, std::string_view key, std::string_view expectation) {
    if (!condition) throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, expectation));
}

bool readSwitch(const Json& object, std::string_view key, bool fallback = false) {
    const Json& value = object[key];
    require(value.isNull() || value.isBool() || value == Json(0) || value == Json(1), key, "0 or 1");
    return value.asFlag(fallback);
}

std::optional<int> readCount(const Json& object, std::string_view key) {
    constexpr int most = 64;
    const Json& value = object[key];
    if (value.isNull()) return std::nullopt;
    const std::optional<double> number = value.toNumber();
    require(value.isNumber() && number && *number >= 0 && *number <= most && *number == static_cast<int>(*number), key,
            fmt::format("a whole number from 0 to {}", most));
    return static_cast<int>(*number);
}

std::string readAddress(const Json& object, std::string_view key) {
    require(isWebAddress(object.text(key)), key, "an http or https address");
    return object.text(key);
}

}  // namespace

Codec Settings::codec() const {
    const bool compresses = device == DeviceKind::desktop || device == DeviceKind::android;
    const Encoding encoding = canPrint ? Encoding::plain : compresses ? Encoding::compressed : Encoding::enciphered;
    return {.encoding = encoding, .key = cipherKey, .iv = cipherIv};
}

Settings parseSettings(const Json& object) {
    const std::optional<DeviceKind> kind = parseDeviceKind(object.has("device") ? object.text("device") : "desktop");
    require(kind.has_value(), "device", "desktop, android, ios or simulator");
    const Settings settings{.lineUrl = readAddress(object, "lineUrl"),
                            .logUrl = object.has("logUrl") ? readAddress(object, "logUrl") : "",
                            .testLogUrl = object.has("testLogUrl") ? readAddress(object, "testLogUrl") : "",
                            .cipherKey = object.text("cipherKey"),
                            .cipherIv = object.text("cipherIv"),
                            .patchPublicKey = object.text("patchPublicKey"),
                            .supportMail = object.text("supportMail"),
                            .supportPage = object.text("supportPage"),
                            .fanPageUrl = object.has("fanPageUrl") ? readAddress(object, "fanPageUrl") : "",
                            .isOurSDK = readSwitch(object, "isOurSDK", true),
                            .canPrint = readSwitch(object, "canPrint"),
                            .testNet = readSwitch(object, "testNet"),
                            .testLordBox = readSwitch(object, "testLordBox"),
                            .device = *kind,
                            .drawingThreads = readCount(object, "drawingThreads")};
    require(settings.canPrint || settings.cipherKey.size() == cipherTextLength, "cipherKey", "16 characters");
    require(settings.canPrint || settings.cipherIv.size() == cipherTextLength, "cipherIv", "16 characters");
    require(settings.patchPublicKey.empty() ||
                crypto::fromBase64(settings.patchPublicKey).value_or("").size() == publicKeyBytes,
            "patchPublicKey", "empty or a public key of 32 bytes in Base64");
    return settings;
}

Settings loadSettings(const std::filesystem::path& file) {
    return parseSettings(readSettingsFile(file));
}

Json readSettingsFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::read(file, largestSettingsFile);
    if (!text) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}, or it is larger than {} bytes",
                                             file.string(), largestSettingsFile));
    }
    std::optional<Json> object = Json::parse(*text);
    if (!object || !object->isObject()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    return std::move(*object);
}

}  // namespace tavorin
