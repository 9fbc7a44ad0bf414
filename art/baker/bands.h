#pragma once

#include <filesystem>

namespace tavorin::art {

/// Cuts a large JPEG into the bands that the client decodes side by side, unless bands cut from this very file are
/// there already; removes them beside a picture too small to need them, and beside any other file. The bands are
/// decoded here as the client decodes them, and a JPEG whose rows would differ in any pixel from the whole file's
/// keeps only its stamp.
void cutIntoBands(const std::filesystem::path& file);

}  // namespace tavorin::art
