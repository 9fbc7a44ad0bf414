#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"

namespace tavorin {

/// Plays the game's sounds by name. Muting is the master volume's job: everything here plays regardless.
class Music : public Module<Music> {
public:
    /// From a sound's name to its file.
    using SoundTable = std::map<std::string, std::string, std::less<>>;

    Music();

    const SoundTable effectData;
    const SoundTable bgmData;

    /// Gives the channel, 0 when all are busy, and nothing for an unknown name.
    std::optional<int> playEffect(std::string_view name);
    /// Cuts short the effect for which `playEffect` gave this channel.
    void stopChannel(std::optional<int> channel);

    /// Loops a music, unless it is the current one. True when it has started.
    bool playBGM(std::string_view name, Audio::StreamStart start = Audio::StreamStart::whereItStopped);
    /// What a scene calls when it opens.
    bool rePlayBGM(std::string_view name) { return playBGM(name, Audio::StreamStart::beginning); }
    const std::string& currentBGM() const { return currentBGM_; }

    /// Plays a file on a channel of its own, cutting short the one before.
    void play(const std::string& file);
    /// Stops one channel, or all.
    void stop(std::optional<int> channel = {});

private:
    std::string currentBGM_;
};

inline Music& gMusic() {
    return Music::instance();
}

}  // namespace tavorin
