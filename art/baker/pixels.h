#pragma once

#include <filesystem>

namespace tavorin::art {

/// Keeps the pixels of a plain PNG, 8-bit RGB or RGBA without interlacing, in the file beside it that the client
/// decodes many times faster, unless one made from this very file is there already; removes it beside any other file.
void keepPixels(const std::filesystem::path& file);

}  // namespace tavorin::art
