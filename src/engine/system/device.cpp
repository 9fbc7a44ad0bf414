#include "engine/system/device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/unique.h"
#include "engine/crypto/crypto.h"
#include "engine/io/files.h"
#include "engine/net/http.h"

namespace tavorin {
namespace {

utsname systemNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

DeviceFacts describe(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::android:
            return {.platformName = "Android", .platformVersion = "7.0", .model = "Nexus One", .androidApiLevel = 24};
        case DeviceKind::ios: return {.platformName = "iPhone OS", .platformVersion = "10.2", .model = "iPhone"};
        case DeviceKind::simulator:
            return {.platformName = "Win", .platformVersion = "10.0", .model = "iPhone Simulator"};
        case DeviceKind::desktop: break;
    }
    const utsname names = systemNames();
    return {.platformName = names.sysname, .platformVersion = names.release, .model = names.machine};
}

/// A digest, because the machine's own id is not for servers to see.
std::string readDeviceId() {
    return crypto::md5Hex("tavorin" + files::read("/etc/machine-id").value_or(systemNames().nodename));
}

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DeviceKind kind) : Device(kind, readDeviceId()) {}

    std::string clipboard() const override {
        const Unique<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    /// The address goes to xdg-open as one argument; no shell reads it.
    bool launchBrowser(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace

std::optional<DeviceKind> parseDeviceKind(std::string_view name) {
    if (name == "desktop") return DeviceKind::desktop;
    if (name == "android") return DeviceKind::android;
    if (name == "ios") return DeviceKind::ios;
    if (name == "simulator") return DeviceKind::simulator;
    return std::nullopt;
}

Device::Device(DeviceKind kind, std::string deviceId) : facts_(describe(kind)) {
    facts_.kind = kind;
    facts_.deviceId = std::move(deviceId);
}

bool Device::openUrl(const std::string& url) {
    return isWebAddress(url) && launchBrowser(url);
}

bool FakeDevice::launchBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

std::unique_ptr<Device> makeDesktopDevice(DeviceKind kind) {
    return std::make_unique<DesktopDevice>(kind);
}

}  // namespace tavorin
