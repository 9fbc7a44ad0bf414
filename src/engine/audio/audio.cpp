/*
 * Does the device-independent work of the sound channels on top of each implementation's virtual
 * calls, and provides a silent implementation run by the clock. The silent one stores for each
 * channel the uptime at which its sound ends, so a channel falls free without any call.
 */
#include "engine/audio/audio.h"

#include <algorithm>

namespace tavorin {

void Audio::stopAll() {
    for (int channel = 1; channel <= channelCount; ++channel) stop(channel);
}

int Audio::findFreeChannel(int first) const {
    // A `first` below 1 searches from channel 1; one above `channelCount` skips the loop and gives
    // 0.
    for (int channel = std::max(first, 1); channel <= channelCount; ++channel) {
        if (!isPlaying(channel)) return channel;
    }
    return 0;
}

void Audio::setVolume(int channel, double volume) {
    if (!isChannel(channel)) return;
    volumes_.at(channel - 1) = std::clamp(volume, 0.0, 1.0);
    applyVolumes();
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    applyVolumes();
}

bool SilentAudio::play(int channel, const std::string& file) {
    return occupy(channel, file, deviceClock().uptime() + soundLength);
}

bool SilentAudio::loopStream(int channel, const std::string& file, StreamStart) {
    // The latest possible time keeps the channel busy until `stop` or another sound replaces it.
    return occupy(channel, file, Milliseconds::max());
}

void SilentAudio::stop(int channel) {
    if (isChannel(channel)) busyUntil_.at(channel - 1) = {};
}

bool SilentAudio::isPlaying(int channel) const {
    return isChannel(channel) && deviceClock().uptime() < busyUntil_.at(channel - 1);
}

bool SilentAudio::occupy(int channel, const std::string& file, Milliseconds until) {
    if (!isChannel(channel)) return false;
    busyUntil_.at(channel - 1) = until;
    played.push_back(file);
    return true;
}

}  // namespace tavorin
