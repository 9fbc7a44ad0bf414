/*
 * Finds, shows and renews prop icons on the device. The constructor maps each prop to the file it
 * has; `load` shows the exact version if it opens, else the mapped older one or the placeholder,
 * and downloads the right one if there is a URL. When the download ends, `adopt` updates the map
 * before the waiting icon is told to show the new file.
 */
#include "gamelib/cache/propIcons.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/display/image.h"
#include "engine/draw/pictures.h"
#include "engine/io/folders.h"
#include "engine/loop/timers.h"
#include "gamelib/spinner.h"
#include "tools/downloadMod.h"

namespace tavorin {
namespace {

constexpr const char* iconFolder = "assets/image/props/";
constexpr Size iconSize{115, 115};
constexpr Milliseconds oneFrame = 16ms;

std::string locate(const std::string& path) {
    return folders().documents / path;
}

bool opens(const std::string& path) {
    return pictures().has(locate(path));
}

class PropIcon : public Container {
public:
    /// A file that does not open gives the placeholder.
    explicit PropIcon(const std::string& path) : Container(iconSize) { show(path); }

    void show(const std::string& path) {
        clear();
        add(newImage(opens(path) ? locate(path) : "assets/image/box/box7.png"));
    }

    DownloadListener awaitDownload(const std::string& path) {
        const Ref<Image> spinner = add(gUI::createLoading());
        return {*this, [this, spinner, path](const DownloadEvent& event) {
                    // Any event takes the spinner away, but only `ended` changes the picture;
                    // otherwise the older icon or the placeholder stays.
                    spinner->remove();
                    if (event.phase == DownloadPhase::ended) show(path);
                }};
    }
};

}  // namespace

PropIcons::PropIcons() {
    files::makeFolder(locate(iconFolder));
    for (const std::string& name : files::list(locate(iconFolder))) {
        // The first run of digits is the prop: "12_3.png" gives 12. A name without digits leaves
        // nothing to parse and is skipped.
        const std::size_t digits = std::min(name.find_first_of("0123456789"), name.size());
        int propID = 0;
        if (std::from_chars(name.data() + digits, name.data() + name.size(), propID).ec == std::errc())
            paths_[propID] = iconFolder + name;
    }
}

Ref<Group> PropIcons::load(const Prop& prop) {
    const std::string path = fmt::format("{}{}_{}.png", iconFolder, prop.propID, prop.propVer);
    if (opens(path)) return make<PropIcon>(path);

    // A mapped file that no longer opens is forgotten, so that the icon falls back to the
    // placeholder.
    if (paths_.contains(prop.propID) && !opens(paths_.at(prop.propID))) paths_.erase(prop.propID);
    const auto icon = make<PropIcon>(paths_.contains(prop.propID) ? paths_.at(prop.propID) : path);
    if (prop.propUrl.empty()) return icon;

    const auto onDownload = [this, propID = prop.propID, path,
                             tellIcon = icon->awaitDownload(path)](const DownloadEvent& event) {
        // First the reload, then the icon, which would otherwise look for the path before the
        // picture was refreshed.
        if (event.phase == DownloadPhase::ended) adopt(propID, path);
        tellIcon(event);
    };
    downloadMod().addDownloadTask(prop.propUrl, path, {*this, onDownload});
    return icon;
}

void PropIcons::adopt(int propID, const std::string& path) {
    pictures().reload(locate(path));
    // Empty when the prop had no icon before, as `[]` has then just made the entry.
    const std::string superseded = std::exchange(paths_[propID], path);
    if (superseded.empty() || superseded == path) return;
    // The icon still shows the old file at this point and switches only when `adopt` has returned,
    // so the deletion waits a frame.
    after(oneFrame, {*this, [superseded] { files::remove(locate(superseded)); }});
}

}  // namespace tavorin
