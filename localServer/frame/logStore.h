#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "frame/server.h"

/// The logs that players upload.
namespace tavorin::server {

constexpr std::string_view logUploadPath = "/FileUpload.aspx";

/// Who uploads a log, as its header "info" names them: "error;22;2290041" is the file, the area and the player.
struct Uploader {
    int areaType = 0;
    int userID = 0;

    static Uploader of(const Request& request);
    auto operator<=>(const Uploader&) const = default;
};

/// The logs that players upload, each kept under a name of its own under "uploads" in the data folder, within the
/// server's `UploadLimits`. Needs nothing of the world, and may be called from several threads at once.
class LogStore {
public:
    explicit LogStore(const Server::Options& options) : options_(options) {}

    /// Keeps the log of a player who is logged in.
    Response keep(const Request& request, const Uploader& uploader);

private:
    struct Usage {
        std::uintmax_t bytes = 0;
        std::size_t files = 0;
    };

    Usage measure() const;
    std::filesystem::path folder() const { return options_.dataFolder / "uploads"; }

    const Server::Options options_;
    std::mutex lock_;
    /// Of each player, when its uploads of the last minute came.
    std::map<Uploader, std::deque<Seconds>> recent_;
    /// What the store holds, once it has been measured.
    std::optional<Usage> used_;
};

}  // namespace tavorin::server
