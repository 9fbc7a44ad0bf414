#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::server {

/// The pictures that the server hands out, baked with the client's under `server/<family>/<id>/`, packed as one
/// archive: the files named, or every file of the folder when none is named. Nothing for an id that is not all digits,
/// so that no request can name another folder, nor for a folder that lacks a file named.
std::optional<std::string> packServedPictures(std::string_view family, std::string_view id,
                                              const std::vector<std::string>& names = {});

/// The id at the front of an archive's name, "12" of "12_3.zip".
std::string_view archiveID(std::string_view name);

}  // namespace tavorin::server
