#pragma once

#include "engine/core/json.h"

namespace tavorin::art {

/// Plays a sound line of the catalogue into the bytes of a WAV or MP3 file, as its path asks.
std::string synthesise(const Json& line, std::string_view path);

}  // namespace tavorin::art
