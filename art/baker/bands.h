#pragma once

#include <filesystem>

namespace tavorin::art {

/// Cuts a large PNG or JPEG into the bands that the client decodes side by side, unless bands cut from this very file
/// are there already; removes them from a picture too small to need them. Only 8-bit RGB and RGBA PNGs without
/// interlacing are cut, as those come back from the bands with the very same pixels; a JPEG's bands are decoded here
/// as the client decodes them, and one whose rows differ in any pixel from the whole file's keeps only its stamp.
void cutIntoBands(const std::filesystem::path& file);

}  // namespace tavorin::art
