#include "baker/sound.h"

#include <glib.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

/// A tune in phrases of eight steps, each ending on a long note of the key's chord. The phrases make sections of four,
/// in the order A B A C: a section A comes back with its last phrase changed and, the second time, an octave higher
/// in its middle, so that a long loop keeps its theme without repeating itself.
std::vector<Note> improvise(int length, unsigned seed) {
    constexpr int phraseSteps = 8;
    constexpr int sectionPhrases = 4;
    constexpr std::array moves{-2, -1, -1, 1, 1, 2};
    constexpr std::array restingDegrees{3, 2, 3, 0, 3, 5, 3, 0};
    std::vector<Note> notes;
    for (int phrase = 0; phrase * phraseSteps < length; ++phrase) {
        const int section = phrase / sectionPhrases;
        const int within = phrase % sectionPhrases;
        const bool isTheme = section % 2 == 0;
        const int themeTimes = section / 2;
        // A theme's phrases are the same each time it comes, save its last, which answers anew.
        const unsigned phraseSeed = isTheme && within < sectionPhrases - 1
                                        ? seed + within
                                        : seed + 1000 * (section + 1) + within * 7 + (isTheme ? themeTimes : 0);
        std::mt19937 random(phraseSeed);
        const int lift = isTheme && themeTimes % 2 == 1 && (within == 1 || within == 2) ? 5 : 0;
        const int end = std::min(length, (phrase + 1) * phraseSteps);
        int degree = static_cast<int>(random() % 5) + 1;
        int step = phrase * phraseSteps;
        for (; step < end - 2; step += notes.back().steps) {
            degree = std::clamp(degree + moves[random() % moves.size()], -1, 7);
            notes.push_back({.start = step, .steps = random() % 3 == 0 ? 2 : 1, .degree = degree + lift});
        }
        notes.push_back({.start = step, .steps = end - step, .degree = restingDegrees[phrase % restingDegrees.size()]});
    }
    return notes;
}

/// Two channels; a sound that is not music plays the left one only, as mono.
struct Mix {
    Samples left, right;
};

void mixIn(Samples& mix, const Samples& samples, std::size_t start, double level) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t index = 0; index < samples.size(); ++index)
        mix[start + index] += static_cast<float>(samples[index] * level);
}

/// `pan` from -1, the left, to 1, the right, at the same loudness throughout.
void mixIn(Mix& mix, const Samples& samples, std::size_t start, double level, double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    mixIn(mix.left, samples, start, level * std::cos(angle) * std::numbers::sqrt2);
    mixIn(mix.right, samples, start, level * std::sin(angle) * std::numbers::sqrt2);
}

std::size_t sampleAt(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
}

double stepSeconds(const Json& line) {
    return line.number("step", 0.1);
}

void playTrack(Mix& mix, const Json& track, const Json& line, unsigned seed, double pan) {
    const auto score = words(track.text("notes"));
    const int length = line.integer("steps", static_cast<int>(score.size()));
    if (length < 1) throw ArtError("a sound needs notes or steps");
    const double key = line.number("key") + 12 * track.number("octave");
    std::map<std::pair<int, int>, Samples> played;
    for (const Note& note : score.empty() ? improvise(length, seed) : readNotes(score, length)) {
        Samples& samples = played[{note.degree, note.steps}];
        if (samples.empty())
            samples = playNote(track.text("sound"), pitchOf(note.degree, key), note.steps * stepSeconds(line));
        mixIn(mix, samples, sampleAt(note.start * stepSeconds(line)), track.number("level", 1), pan);
    }
}

/// Gives music a room, whose echoes come back a little apart on the two sides, and lets what rings past its end sound
/// at its start.
void closeLoop(Mix& mix, std::size_t length) {
    using Echoes = std::array<std::pair<double, double>, 3>;
    constexpr Echoes leftEchoes{{{0.083, 0.2}, {0.19, 0.16}, {0.37, 0.1}}};
    constexpr Echoes rightEchoes{{{0.097, 0.2}, {0.23, 0.16}, {0.34, 0.1}}};
    const Mix dry = mix;
    for (const auto& [delay, level] : leftEchoes) {
        mixIn(mix.left, dry.left, sampleAt(delay), level * 0.7);
        mixIn(mix.left, dry.right, sampleAt(delay), level * 0.3);
    }
    for (const auto& [delay, level] : rightEchoes) {
        mixIn(mix.right, dry.right, sampleAt(delay), level * 0.7);
        mixIn(mix.right, dry.left, sampleAt(delay), level * 0.3);
    }
    for (Samples* side : {&mix.left, &mix.right}) {
        side->resize(std::max(side->size(), length));
        for (std::size_t index = length; index < side->size(); ++index) (*side)[index % length] += (*side)[index];
        side->resize(length);
    }
}

void setPeak(Mix& mix, double peak) {
    float loudest = 1e-6F;
    for (const Samples* side : {&mix.left, &mix.right}) {
        for (const float sample : *side) loudest = std::max(loudest, std::abs(sample));
    }
    for (Samples* side : {&mix.left, &mix.right}) {
        for (float& sample : *side) sample *= static_cast<float>(peak) / loudest;
    }
}

std::string encode(const Mix& mix, bool isStereo, bool isMp3) {
    const int channels = isStereo ? 2 : 1;
    SF_INFO format{.samplerate = sampleRate,
                   .channels = channels,
                   .format = isMp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    Samples frames(mix.left.size() * channels);
    for (std::size_t index = 0; index < mix.left.size(); ++index) {
        frames[index * channels] = mix.left[index];
        if (isStereo) frames[index * channels + 1] = index < mix.right.size() ? mix.right[index] : 0;
    }
    // The encoder goes back to fill in its header, so it needs a file; this one lives in memory.
    const int memory = memfd_create("sound", MFD_CLOEXEC);
    Unique<SNDFILE, sf_close> file(sf_open_fd(memory, SFM_WRITE, &format, SF_FALSE));
    if (file && isMp3) {
        // About 160 kbit/s for music, at a steady rate.
        int mode = SF_BITRATE_MODE_CONSTANT;
        double compression = isStereo ? 0.5 : 0.7;
        sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }
    const auto count = static_cast<sf_count_t>(mix.left.size());
    const bool isWritten = file && sf_writef_float(file.get(), frames.data(), count) == count;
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
    // Music spreads its layers from one side to the other; any other sound stays in the middle.
    constexpr std::array layerPans{0.45, -0.45, 0.25, -0.25};
    Mix mix;
    playTrack(mix, line, line, seed, loops ? -0.1 : 0);
    std::size_t layer = 0;
    for (const Json& track : line.list("layers")) {
        playTrack(mix, track, line, seed, loops ? layerPans[layer++ % layerPans.size()] : 0);
    }
    if (loops) closeLoop(mix, std::max<std::size_t>(1, sampleAt(line.integer("steps") * stepSeconds(line))));
    setPeak(mix, line.number("peak", loops ? 0.22 : 0.35));
    return encode(mix, loops, path.ends_with(".mp3"));
}

}  // namespace tavorin::art
