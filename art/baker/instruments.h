#pragma once

#include <string_view>
#include <vector>

namespace tavorin::art {

inline constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

/// One note, from its attack until it has died away. Instruments that ring ignore how long it is `held`.
Samples playNote(std::string_view instrument, double hertz, double heldSeconds);

}  // namespace tavorin::art
