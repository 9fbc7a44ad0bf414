#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/feature.h"

namespace tavorin::server {

/// The pictures that the server hands out, baked with the client's under `server/<family>/<id>/`, packed as one
/// archive: the files named, or every file of the folder when none is named. Nothing for an id that is not all digits,
/// so that no request can name another folder, nor for a folder that lacks a file named.
std::optional<std::string> packServedPictures(std::string_view family, std::string_view id,
                                              const std::vector<std::string>& names = {});

/// The id at the front of an archive's name, "12" of "12_3.zip".
std::string_view archiveID(std::string_view name);

/// The rows of a written table, each with its archive's address in `urlField`: the origin, `prefix`, then the row's id
/// and version as "12_3.zip".
Json withArchiveUrls(std::string_view table, const TableSetup& setup, std::string_view prefix,
                     std::string_view urlField, std::string_view idField, std::string_view versionField);

}  // namespace tavorin::server
