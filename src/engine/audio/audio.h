#pragma once

#include <array>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/files.h"

namespace tavorin {

/// The sound channels, numbered from 1. A sound is named by its path among the resources, loaded at first use and kept.
class Audio : public Module<Audio> {
public:
    static constexpr int channelCount = 32;

    enum class StreamStart { beginning, whereItStopped };

    virtual ~Audio() = default;

    /// Plays a sound once, in place of whatever the channel plays. False when it cannot be played.
    virtual bool play(int channel, const std::string& file) = 0;
    /// Plays a long sound without end, decoding as it goes. One stream plays at a time.
    virtual bool loopStream(int channel, const std::string& file, StreamStart start) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;

    void stopAll();
    /// The lowest silent channel from `first` up, or 0.
    int findFreeChannel(int first) const;

    // Volumes run from 0 to 1.
    void setVolume(int channel, double volume);
    void setMasterVolume(double volume);
    double masterVolume() const { return masterVolume_; }

protected:
    Audio() { volumes_.fill(1); }

    static bool isChannel(int channel) { return channel >= 1 && channel <= channelCount; }
    double audibleVolume(int channel) const { return masterVolume_ * volumes_.at(channel - 1); }
    virtual void applyVolumes() {}

private:
    std::array<double, channelCount> volumes_;
    double masterVolume_ = 1;
};

inline Audio& audio() {
    return Audio::instance();
}

/// Makes no sound, but keeps channels busy as a device would and remembers what it was asked to play.
class SilentAudio final : public Audio {
public:
    /// How long, on the device's clock, every sound is taken to last.
    static constexpr Milliseconds soundLength = 1s;

    bool play(int channel, const std::string& file) override;
    bool loopStream(int channel, const std::string& file, StreamStart start) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;

    std::vector<std::string> played;

private:
    bool occupy(int channel, const std::string& file, Milliseconds until);

    std::array<Milliseconds, channelCount> busyUntil_{};
};

/// The sound device, opened at the first sound; silent where there is none.
std::unique_ptr<Audio> makeDeviceAudio();

}  // namespace tavorin
