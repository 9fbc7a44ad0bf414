#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/json.h"
#include "tools/downloadMod.h"

namespace tavorin {

/// The downloaded pictures of one family of pages, "active" or "welfare": which archives are on the device, and which
/// of them are unpacked. Ids and versions are numbers, so none can bend a path.
class ImageArchives : public Owner {
public:
    /// Looks which folders are unpacked.
    explicit ImageArchives(std::string family);

    /// Looks which archives are on the device, and deletes those of another version than the configured one.
    void scanArchives(const std::map<int, Amount>& configuredVersions);
    bool isSame(int id, Amount version) const;
    /// True when a download starts. The listener's last event is `complete` or `failed`.
    bool load(const std::string& url, int id, Amount version, DownloadListener listener);
    /// The absolute path by which an unpacked picture is shown.
    std::string picturePath(int id, std::string_view name) const;

private:
    struct Archive {
        int id;
        Amount version;

        auto operator<=>(const Archive&) const = default;
    };

    std::string archivePath(Archive archive) const;
    bool isOnDevice(Archive archive) const;
    void queueUnpack(Archive archive, DownloadListener listener);
    bool unpack(Archive archive);

    std::string family_;
    std::map<int, Amount> versionsOnDevice_;
    std::set<int> unpacked_;
    std::map<Archive, std::vector<DownloadListener>> waiting_;
};

}  // namespace tavorin
