#pragma once

#include <string>
#include <string_view>

#include "frame/server.h"

/// What the server offers as plain HTTP, outside the coded messages.
namespace tavorin::server {

constexpr std::string_view noticePath = "/notice";
constexpr std::string_view codeUpdatePath = "/update";

/// The notice, the list of code patches, the features' downloads and the files under "downloads" in the data folder.
Response servePage(const Server::Options& options, std::string_view pathAndQuery);

/// The version of the newest "downloads/patches/<version>.zip" in the data folder; empty without one.
std::string newestPatchVersion(const Server::Options& options);

}  // namespace tavorin::server
