/*
 * Plays sounds through SDL_mixer: short ones loaded whole onto mixer channels, long ones streamed
 * through the mixer's single music slot, which takes on a channel number so that callers see one
 * numbering. The first request to play opens the device; if that fails, later requests are refused
 * without another try. Loaded files are kept until destruction, and a stopped stream keeps its
 * position for a later start.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/unique.h"
#include "engine/io/folders.h"

namespace tavorin {
namespace {

constexpr int sampleRate = 44'100;
constexpr int speakerCount = 2;
constexpr int bufferFrames = 1024;
constexpr int loopForever = -1;

/// Keeps the console free of what the system's sound libraries print while a device is looked for: where there is
/// none, they would print a screenful of errors, and one line of ours says it instead.
class QuietConsole {
public:
    QuietConsole() : saved_(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy nothing is redirected, since the error stream could not be put
        // back.
        if (saved_ >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
        if (nothing >= 0) close(nothing);
    }
    // A copy would restore and close the same descriptor a second time.
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// Closes the file itself, because the mixer leaves one of an unknown format open.
Mix_Chunk* loadWhole(const Path& file) {
    const Unique<SDL_RWops, SDL_RWclose> input(SDL_RWFromFile(file.c_str(), "rb"));
    // SDL_FALSE leaves the closing to `input`, so the file is closed exactly once, loaded or not.
    return input ? Mix_LoadWAV_RW(input.get(), SDL_FALSE) : nullptr;
}

class DeviceAudio final : public Audio {
public:
    ~DeviceAudio() override {
        if (state_ != State::open) return;
        // Sounds and music are freed while the mixer is still open, and the mixer closes before
        // the audio subsystem beneath it.
        sounds_.clear();
        streams_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool play(int channel, const std::string& file) override {
        if (!isChannel(channel) || !open()) return false;
        // This also ends a stream that holds the channel number, which playing on the mixer's
        // channel would leave running.
        stop(channel);
        // A failed load stays in the map as null, so the file is neither tried nor logged again.
        const auto [entry, isNew] = sounds_.try_emplace(file);
        if (isNew) entry->second.reset(checked(loadWhole(locate(file)), file));
        return entry->second && Mix_PlayChannel(channel - 1, entry->second.get(), 0) >= 0;
    }

    bool loopStream(int channel, const std::string& file, StreamStart start) override {
        if (!isChannel(channel) || !open()) return false;
        stop(channel);
        // The music slot may be in use under another channel. Stopping it here saves its position
        // before `stoppedAt` is read below, so the same file can go on from where it was. With no
        // stream the number is 0, which `stop` ignores.
        stop(streamChannel_);
        const auto [entry, isNew] = streams_.try_emplace(file);
        Stream& stream = entry->second;
        if (isNew) stream.music.reset(checked(Mix_LoadMUS(locate(file).c_str()), file));
        const double position = start == StreamStart::beginning ? 0 : stream.stoppedAt;
        // A fade of 0 milliseconds is no fade: this call is used because it takes a starting
        // position.
        if (!stream.music || Mix_FadeInMusicPos(stream.music.get(), loopForever, 0, position) != 0) return false;
        stream_ = &stream;
        streamChannel_ = channel;
        // Music has a volume of its own in the mixer, so the channel's must be carried over to it.
        applyVolumes();
        return true;
    }

    void stop(int channel) override {
        // This also keeps mixer calls from being made before the device is open.
        if (!isPlaying(channel)) return;
        if (channel == streamChannel_) {
            stopStream();
        } else {
            Mix_HaltChannel(channel - 1);
        }
    }

    bool isPlaying(int channel) const override {
        // A stream loops without end, so its channel is busy for as long as it is set. The range
        // check comes first, so that 0 never matches an unset `streamChannel_`.
        return state_ == State::open && isChannel(channel) && (channel == streamChannel_ || Mix_Playing(channel - 1));
    }

private:
    enum class State { untried, open, absent };

    struct Stream {
        Unique<Mix_Music, Mix_FreeMusic> music;
        double stoppedAt = 0;
    };

    static Path locate(const std::string& file) { return folders().resources / file; }

    template <class Sound>
    static Sound* checked(Sound* sound, const std::string& file) {
        if (!sound) logs::warning(fmt::format("cannot load the sound {}: {}", file, Mix_GetError()));
        return sound;
    }

    bool open() {
        // Only the first call tries the device; later ones repeat its outcome.
        if (state_ != State::untried) return state_ == State::open;
        state_ = State::absent;
        if (!openDevice()) {
            logs::warning(fmt::format("sound is off: {}", SDL_GetError()));
            return false;
        }
        state_ = State::open;
        Mix_AllocateChannels(channelCount);
        // Volumes set before the device was open were only stored, and reach the mixer here.
        applyVolumes();
        return true;
    }

    static bool openDevice() {
        // Lives until the function returns, so the error stream is back before the caller logs a
        // failure.
        const QuietConsole quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, speakerCount, bufferFrames) == 0) return true;
        // Undoes the initialisation above, as the destructor cleans up only after a successful
        // opening.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    void stopStream() {
        // The position has to be read before the music is halted.
        const double position = Mix_GetMusicPosition(stream_->music.get());
        const double duration = Mix_MusicDuration(stream_->music.get());
        // The position of a looping track may exceed its length: 130 seconds into a track of 60 is
        // stored as 10. Where the mixer cannot tell either value, the stream starts over from 0.
        stream_->stoppedAt = position > 0 && duration > 0 ? std::fmod(position, duration) : 0;
        Mix_HaltMusic();
        stream_ = nullptr;
        streamChannel_ = 0;
    }

    void applyVolumes() override {
        if (state_ != State::open) return;
        const auto level = [this](int channel) {
            // A master volume of 0.5 and a channel volume of 0.5 give 0.25 of the mixer's 128,
            // which is 32.
            return static_cast<int>(std::lround(audibleVolume(channel) * MIX_MAX_VOLUME));
        };
        for (int channel = 1; channel <= channelCount; ++channel) Mix_Volume(channel - 1, level(channel));
        if (stream_) Mix_VolumeMusic(level(streamChannel_));
    }

    State state_ = State::untried;
    std::map<std::string, Unique<Mix_Chunk, Mix_FreeChunk>> sounds_;
    // Entries of a map do not move, so `stream_` stays valid while other streams are added.
    std::map<std::string, Stream> streams_;
    // Set and cleared together with `streamChannel_`: null and 0 while no stream plays.
    Stream* stream_ = nullptr;
    int streamChannel_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeDeviceAudio() {
    return std::make_unique<DeviceAudio>();
}

}  // namespace tavorin
