#pragma once

#include "gamelib/cache/imageArchives.h"
#include "gamelib/cache/propIcons.h"

namespace tavorin {

/// The pictures that the client does not carry: newer props' icons, and the art of activities and welfare pages.
class FileCache : public Module<FileCache> {
public:
    /// A 115 × 115 container.
    Ref<Group> loadPropIcon(const PropIcons::Prop& prop) { return propIcons_.load(prop); }

    // For each login, once the rule tables are built.
    void initActiveZipPathCache();
    void initWelfareZipPathCache();

    // True when the archive of that version is on the device and unpacked.
    bool isSame(int activeID, Amount ver) const { return activities_.isSame(activeID, ver); }
    bool isWelfareSame(int welfareID, Amount ver) const { return welfarePages_.isSame(welfareID, ver); }

    // Fetch the archive if need be, and unpack it. True when a download starts. The listener's last event is
    // `complete` or `failed`.
    bool loadActiveZip(const std::string& url, int activeID, Amount ver, DownloadListener listener) {
        return activities_.load(url, activeID, ver, std::move(listener));
    }
    bool loadWelfareZip(const std::string& url, int welfareID, Amount ver, DownloadListener listener) {
        return welfarePages_.load(url, welfareID, ver, std::move(listener));
    }

    // What to give `newImage` for a picture of an unpacked archive.
    std::string activePicture(int activeID, std::string_view name) const {
        return activities_.picturePath(activeID, name);
    }
    std::string welfarePicture(int welfareID, std::string_view name) const {
        return welfarePages_.picturePath(welfareID, name);
    }

private:
    PropIcons propIcons_;
    ImageArchives activities_{"active"};
    ImageArchives welfarePages_{"welfare"};
};

inline FileCache& gFileCache() {
    return FileCache::instance();
}

}  // namespace tavorin
