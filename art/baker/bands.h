#pragma once

#include <filesystem>

namespace tavorin::art {

/// Cuts a large PNG into the bands that the client decodes side by side, unless bands cut from this very file are
/// there already; removes them from a picture too small to need them. Only 8-bit RGB and RGBA files without
/// interlacing are cut, as those come back from the bands with the very same pixels.
void cutIntoBands(const std::filesystem::path& file);

}  // namespace tavorin::art
