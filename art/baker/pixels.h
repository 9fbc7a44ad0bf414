#pragma once

#include <filesystem>

namespace tavorin::art {

/// Keeps a picture's pixels as the client's own decoder gives them, in the file beside it that the client decodes many
/// times faster, unless one made from this very file is there already: of every PNG, and of a JPEG where they take no
/// more room than it, as of a mask's flat shapes. Removes it beside any other file. Whether they are kept.
bool keepPixels(const std::filesystem::path& file);

}  // namespace tavorin::art
