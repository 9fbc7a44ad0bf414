#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/module.h"

namespace tavorin {

/// Whose branches the client takes: the `device` setting.
enum class DeviceKind { desktop, android, ios, simulator };

std::optional<DeviceKind> parseDeviceKind(std::string_view name);

struct DeviceFacts {
    DeviceKind kind = DeviceKind::desktop;
    std::string platformName;  ///< "Linux", "Android", "iPhone OS" or "Win".
    std::string platformVersion;
    std::string model;
    std::string deviceId;  ///< The same in every run on this machine.
    std::optional<int> androidApiLevel;
};

enum class SystemBars { visible, lowProfile, immersiveSticky };
enum class AudioMixMode { solo, ambient };

/// The machine that the client runs on.
class Device : public Module<Device> {
public:
    virtual ~Device() = default;

    const DeviceFacts& facts() const { return facts_; }
    DeviceKind kind() const { return facts_.kind; }
    bool isSimulator() const { return kind() == DeviceKind::simulator; }

    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Hands an http or https address to the system's browser. False for any other, or when no browser starts.
    bool openUrl(const std::string& url);

    /// Asks the loop to end the process after this frame.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

    // A desktop has none of these, so they are only remembered.
    bool isStatusBarHidden = false;
    SystemBars systemBars = SystemBars::visible;
    AudioMixMode audioMixMode = AudioMixMode::solo;

protected:
    Device(DeviceKind kind, std::string deviceId);

    virtual bool launchBrowser(const std::string& url) = 0;

private:
    DeviceFacts facts_;
    bool isExitRequested_ = false;
};

inline Device& device() {
    return Device::instance();
}

/// A device that touches nothing outside the process.
class FakeDevice final : public Device {
public:
    explicit FakeDevice(DeviceKind kind = DeviceKind::desktop) : Device(kind, "0123456789abcdef0123456789abcdef") {}

    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

    std::vector<std::string> openedUrls;

private:
    bool launchBrowser(const std::string& url) override;

    std::string clipboard_;
};

/// This computer, presenting itself as `kind`.
std::unique_ptr<Device> makeDesktopDevice(DeviceKind kind);

}  // namespace tavorin
