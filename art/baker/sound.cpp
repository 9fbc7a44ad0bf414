#include "baker/sound.h"

#include <glib.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "baker/expression.h"
#include "baker/instruments.h"
#include "baker/support.h"
#include "engine/core/unique.h"

namespace tavorin::art {
namespace {

struct Note {
    int start = 0;
    int steps = 1;
    /// On the five-note scale: 0 is the key note and 5 its octave.
    int degree = 0;
};

double pitchOf(int degree, double key) {
    constexpr std::array semitones{0, 2, 4, 7, 9};
    constexpr double middleC = 261.63;
    const int octave = static_cast<int>(std::floor(degree / 5.0));
    return middleC * std::exp2(octave + (semitones[degree - octave * 5] + key) / 12);
}

/// "0 2 - . 4": a number is a degree, "-" holds it and "." rests. Repeats until `length` steps are filled.
std::vector<Note> readNotes(const std::vector<std::string>& score, int length) {
    std::vector<Note> notes;
    for (int step = 0; step < length; ++step) {
        const std::string& word = score[step % score.size()];
        if (word == "-" && !notes.empty()) {
            ++notes.back().steps;
        } else if (word != ".") {
            notes.push_back({.start = step, .degree = static_cast<int>(toNumber(word))});
        }
    }
    return notes;
}

/// A tune in phrases of eight steps, each ending on a long note of the key's chord. Every other phrase repeats the
/// first.
std::vector<Note> improvise(int length, unsigned seed) {
    constexpr int phraseSteps = 8;
    constexpr std::array moves{-2, -1, -1, 1, 1, 2};
    constexpr std::array restingDegrees{3, 2, 3, 0, 3, 5, 3, 0};
    std::vector<Note> notes;
    for (int phrase = 0; phrase * phraseSteps < length; ++phrase) {
        std::mt19937 random(seed + (phrase % 2 == 0 ? phrase / 4 * 100 : phrase));
        const int end = std::min(length, (phrase + 1) * phraseSteps);
        int degree = static_cast<int>(random() % 5) + 1;
        int step = phrase * phraseSteps;
        for (; step < end - 2; step += notes.back().steps) {
            degree = std::clamp(degree + moves[random() % moves.size()], -1, 7);
            notes.push_back({.start = step, .steps = random() % 3 == 0 ? 2 : 1, .degree = degree});
        }
        notes.push_back({.start = step, .steps = end - step, .degree = restingDegrees[phrase % restingDegrees.size()]});
    }
    return notes;
}

void mixIn(Samples& mix, const Samples& samples, std::size_t start, double level) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t index = 0; index < samples.size(); ++index)
        mix[start + index] += static_cast<float>(samples[index] * level);
}

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
}

double stepSeconds(const Json& line) {
    return line.number("step", 0.1);
}

void playTrack(Samples& mix, const Json& track, const Json& line, unsigned seed) {
    const auto score = words(track.text("notes"));
    const int length = line.integer("steps", static_cast<int>(score.size()));
    if (length < 1) throw ArtError("a sound needs notes or steps");
    const double key = line.number("key") + 12 * track.number("octave");
    std::map<std::pair<int, int>, Samples> played;
    for (const Note& note : score.empty() ? improvise(length, seed) : readNotes(score, length)) {
        Samples& samples = played[{note.degree, note.steps}];
        if (samples.empty())
            samples = playNote(track.text("sound"), pitchOf(note.degree, key), note.steps * stepSeconds(line));
        mixIn(mix, samples, sampleAt(note.start * stepSeconds(line)), track.number("level", 1));
    }
}

/// Gives music a room, and lets what rings past its end sound at its start.
void closeLoop(Samples& mix, std::size_t length) {
    const Samples dry = mix;
    for (const auto& [delay, level] : {std::pair{0.083, 0.2}, {0.19, 0.16}, {0.37, 0.1}})
        mixIn(mix, dry, sampleAt(delay), level);
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

void setPeak(Samples& mix, double peak) {
    float loudest = 1e-6F;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= static_cast<float>(peak) / loudest;
}

std::string encode(const Samples& samples, bool isMp3) {
    SF_INFO format{.samplerate = sampleRate,
                   .channels = 1,
                   .format = isMp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // The encoder goes back to fill in its header, so it needs a file; this one lives in memory.
    const int memory = memfd_create("sound", MFD_CLOEXEC);
    Unique<SNDFILE, sf_close> file(sf_open_fd(memory, SFM_WRITE, &format, SF_FALSE));
    const auto count = static_cast<sf_count_t>(samples.size());
    const bool isWritten = file && sf_write_float(file.get(), samples.data(), count) == count;
    file.reset();
    std::string bytes = isWritten ? readFile(fmt::format("/proc/self/fd/{}", memory)) : "";
    close(memory);
    if (!isWritten) throw ArtError("cannot be encoded: {}", sf_strerror(nullptr));
    return bytes;
}

}  // namespace

std::string synthesise(const Json& line, std::string_view path) {
    const unsigned seed = g_str_hash(std::string(path).c_str()) * 31;
    const bool loops = line.flag("loop");
    Samples mix;
    playTrack(mix, line, line, seed);
    for (const Json& track : line.list("layers")) playTrack(mix, track, line, seed);
    if (loops) closeLoop(mix, std::max<std::size_t>(1, sampleAt(line.integer("steps") * stepSeconds(line))));
    setPeak(mix, line.number("peak", loops ? 0.22 : 0.35));
    return encode(mix, path.ends_with(".mp3"));
}

}  // namespace tavorin::art
