#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/server.h"

/// What the server offers as plain HTTP, outside the coded messages.
namespace tavorin::server {

constexpr std::string_view noticePath = "/notice";
constexpr std::string_view codeUpdatePath = "/update";
constexpr std::string_view logUploadPath = "/FileUpload.aspx";

/// The notice, the list of code patches, the features' downloads and the files under "downloads" in the data folder.
Response servePage(const Server::Options& options, std::string_view pathAndQuery);

/// Whether a player of that area and id is logged in.
using IsSignedIn = std::function<bool(int areaType, int userID)>;

/// Keeps the file of a logged-in player under "uploads" in the data folder, each under a name of its own.
Response receiveLog(const Server::Options& options, const Request& request, const IsSignedIn& isSignedIn);

/// The version of the newest "downloads/patches/<version>.zip" in the data folder; empty without one.
std::string newestPatchVersion(const Server::Options& options);

}  // namespace tavorin::server
