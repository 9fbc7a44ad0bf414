/*
 * Synthesises single notes from a fixed table of instruments. playNote looks up the recipe,
 * settles the length of the note, and then builds each sample from sine partials that share one
 * running phase, plus smoothed noise, shaped by a decay and a gate. Nothing is carried from one
 * call to the next, so the same arguments give the same samples.
 */
#include "baker/instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "baker/support.h"

namespace tavorin::art {
namespace {

constexpr double turn = 2 * std::numbers::pi;

struct Partial {
    // A multiple of the note's pitch; it need not be whole, as in the 2.76 of "bell".
    double ratio;
    double level;
};

/// A sum of sine waves and filtered noise under one envelope.
struct Instrument {
    std::vector<Partial> partials = {};
    double noise = 0;
    // Must be above 0, as the gate divides by it.
    double attackSeconds = 0.003;
    /// Seconds to fall to a third; 0 for a tone that lasts while it is held.
    double decaySeconds = 0;
    /// How far above its pitch the note starts, as a share of the pitch.
    double bend = 0;
    // The swing to either side as a share of the pitch: 0.006 at 440 Hz is 2.64 Hz.
    double vibrato = 0;
};

const Instrument& findInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> instruments = {
        {"pluck",
         {.partials = {{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.14}, {5, 0.08}},
          .decaySeconds = 0.42,
          .bend = 0.01,
          .vibrato = 0.002}},
        {"bell", {.partials = {{1, 1}, {2.76, 0.3}, {5.4, 0.1}}, .decaySeconds = 0.3}},
        {"gong",
         {.partials = {{1, 1}, {1.48, 0.6}, {2.09, 0.5}, {2.97, 0.3}, {4.2, 0.2}},
          .noise = 0.05,
          .attackSeconds = 0.01,
          .decaySeconds = 0.6,
          .bend = 0.03}},
        {"wood", {.partials = {{1, 1}, {2.4, 0.4}}, .noise = 0.2, .attackSeconds = 0.001, .decaySeconds = 0.025}},
        {"drum", {.partials = {{1, 1}, {1.6, 0.3}}, .noise = 0.5, .decaySeconds = 0.11, .bend = 0.9}},
        {"clash",
         {.partials = {{1, 0.5}, {1.73, 0.4}, {2.61, 0.3}},
          .noise = 1.2,
          .attackSeconds = 0.001,
          .decaySeconds = 0.08}},
        {"flute",
         {.partials = {{1, 1}, {2, 0.2}, {3, 0.07}},
          .noise = 0.04,
          .attackSeconds = 0.07,
          .bend = -0.03,
          .vibrato = 0.006}},
        {"hum",
         {.partials = {{1, 0.8}, {2, 0.6}, {3, 0.4}, {4, 0.2}, {6, 0.06}},
          .attackSeconds = 0.05,
          .bend = -0.08,
          .vibrato = 0.009}},
        {"wind", {.noise = 1.5, .attackSeconds = 0.14}},
    };
    const auto found = instruments.find(name);
    if (found == instruments.end()) throw ArtError("there is no sound \"{}\"", name);
    return found->second;
}

}  // namespace

Samples playNote(std::string_view name, double hertz, double heldSeconds) {
    constexpr double decaysUntilSilent = 5;
    constexpr double releaseSeconds = 0.12;
    constexpr double bendSeconds = 0.04;
    constexpr double vibratoHertz = 5.2;

    const Instrument& instrument = findInstrument(name);
    const bool rings = instrument.decaySeconds > 0;
    // "pluck" lasts 0.42 * 5 = 2.1 s however long it is held, by when it has decayed to under 1%;
    // "flute" held for 0.5 s lasts 0.62 s.
    const double seconds = rings ? instrument.decaySeconds * decaysUntilSilent : heldSeconds + releaseSeconds;
    // The weight of each new random value in the low-pass filter below, about 0.063 at 440 Hz, so
    // higher notes hiss more brightly. Above 1 the filter would overshoot.
    const double noiseBrightness = std::min(1.0, turn * hertz / sampleRate);
    // Starts from the default seed in every call, which makes the noise repeatable.
    std::minstd_rand random;
    Samples samples(static_cast<std::size_t>(seconds * sampleRate));
    double phase = 0;
    double noise = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / sampleRate;
        const double wobble =
            instrument.bend * std::exp(-time / bendSeconds) + instrument.vibrato * std::sin(turn * vibratoHertz * time);
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the time would make the wave jump ahead or back.
        phase += turn * hertz * (1 + wobble) / sampleRate;
        noise = std::lerp(noise, 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1, noiseBrightness);

        // Partials above ratio 2 get this factor twice, in the loop and in the final product:
        // after one decay time they are at 0.14, the others at 0.37.
        const double decay = rings ? std::exp(-time / instrument.decaySeconds) : 1;
        double value = noise * instrument.noise;
        for (const Partial& partial : instrument.partials) {
            // Overtones die sooner, and those that the sample rate cannot carry are left out.
            if (hertz * partial.ratio < sampleRate / 2.0)
                value += partial.level * (partial.ratio > 2 ? decay : 1) * std::sin(phase * partial.ratio);
        }
        // Rises from 0 and falls back towards it, so that the note starts and ends without a
        // click. The fall takes at most half of a short note: 0.0625 s for "wood", which lasts
        // 0.125 s.
        const double gate =
            std::min({1.0, time / instrument.attackSeconds, (seconds - time) / std::min(releaseSeconds, seconds / 2)});
        samples[index] = static_cast<float>(value * decay * gate);
    }
    return samples;
}

}  // namespace tavorin::art
