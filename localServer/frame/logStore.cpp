/*
 * Stores uploaded logs as files and holds them to limits on size, frequency and total space.
 * `keep` runs its checks from the cheapest on, writes the file and only then counts it, so refused
 * or failed uploads use up nothing. One lock covers the times of recent uploads, the measured
 * usage and the choice of a file name.
 */
#include "frame/logStore.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/io/files.h"

namespace tavorin::server {
namespace {

constexpr std::size_t longestUploadName = 80;

}  // namespace

Uploader Uploader::of(const Request& request) {
    std::vector<std::string_view> parts;
    // Stops when a part reaches the end of the text, before the step past a separator that is not
    // there. Missing parts read as 0.
    for (std::string_view rest = request.info;; rest.remove_prefix(parts.back().size() + 1)) {
        parts.push_back(rest.substr(0, rest.find(';')));
        if (parts.back().size() == rest.size()) break;
    }
    const auto number = [&](std::size_t index) { return index < parts.size() ? Json(parts[index]).asInteger() : 0; };
    return {.areaType = number(1), .userID = number(2)};
}

Response LogStore::keep(const Request& request, const Uploader& uploader) {
    const Server::UploadLimits& limits = options_.uploadLimits;
    if (request.body.size() > limits.largestLog) return {.status = 413, .body = "the log is too large"};
    // Without a data folder the log is dropped, yet the player gets the ordinary reply.
    if (options_.dataFolder.empty()) return {};

    const std::scoped_lock lock(lock_);
    const Seconds now = options_.clock.unixTime();
    std::deque<Seconds>& recent = recent_[uploader];
    while (!recent.empty() && recent.front() <= now - 60s) recent.pop_front();
    if (recent.size() >= limits.uploadsPerMinute) return {.status = 429, .body = "too many logs in a minute"};
    // Files may have been taken out of the store meanwhile, so a store that looks full is measured again.
    const auto fits = [&] {
        return used_->bytes + request.body.size() <= limits.storeBytes && used_->files < limits.storeFiles;
    };
    // `!used_` must come first, since `fits` reads through the optional. The measurement at hand
    // is trusted until it says that the store is full.
    if (!used_ || !fits()) used_ = measure();
    if (!fits()) return {.status = 507, .body = "the store of logs is full"};

    // Only letters and digits remain, so the name cannot lead out of the folder:
    // "error;22;2290041" becomes "error-22-2290041.txt".
    std::string name = request.info.substr(0, longestUploadName);
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '-');
    // A log may hold the account's id, which alone logs its role in.
    const Path file = files::unusedName(folder() / (name + ".txt"));
    if (!files::replace(file, request.body, files::Access::ownerOnly)) return {.status = 500};
    recent.push_back(now);
    used_->bytes += request.body.size();
    ++used_->files;
    return {};
}

LogStore::Usage LogStore::measure() const {
    Usage usage;
    std::error_code fault;
    // With the error code, a folder that does not exist yet counts as empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder(), fault)) {
        usage.bytes += entry.is_regular_file(fault) ? entry.file_size(fault) : 0;
        ++usage.files;
    }
    return usage;
}

}  // namespace tavorin::server
