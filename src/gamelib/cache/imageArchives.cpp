/*
 * Follows each archive from download to unpacked folder. `load` clears the page's folder, then
 * either queues the archive at hand or downloads it first; `queueUnpack` gathers the listeners and
 * `unpack` does the work. A marker file in the folder records a finished unpacking across runs.
 * `scanArchives` has to run before `isSame` or `load` can recognise archives from earlier runs.
 */
#include "gamelib/cache/imageArchives.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/draw/pictures.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "engine/loop/timers.h"

namespace tavorin {
namespace {

constexpr std::string_view archiveFolder = "assets/zip/";
constexpr std::string_view markerPrefix = "VERSION_";

/// Takes `prefix` and the digits behind it off the front of `text`.
template <class Integer>
std::optional<Integer> takeNumber(std::string_view& text, std::string_view prefix) {
    // With the prefix "active", "active12_3.zip" gives 12 and leaves "_3.zip"; with "_" that gives
    // 3 and leaves ".zip". On failure `text` is left untouched.
    if (!text.starts_with(prefix)) return std::nullopt;
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
    // The error covers missing digits and a number too large for the type. A minus sign would be
    // parsed, hence the second test.
    if (error != std::errc() || number < 0) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

bool isMarker(std::string_view name) {
    // Without the prefix `find` gives `npos`, which is cut to the length here: the name becomes
    // empty and is no marker.
    name.remove_prefix(std::min(name.find(markerPrefix), name.size()));
    return takeNumber<Amount>(name, markerPrefix).has_value();
}

Path familyFolder(std::string_view family) {
    return folders().documents / "assets/image" / family;
}

Path pageFolder(std::string_view family, int id) {
    return familyFolder(family) / fmt::format("{}{}", family, id);
}

}  // namespace

ImageArchives::ImageArchives(std::string family) : family_(std::move(family)) {
    files::makeFolder(familyFolder(family_));
    for (std::string_view name : files::list(familyFolder(family_))) {
        const auto id = takeNumber<int>(name, family_);
        // A folder without a marker was not unpacked to the end and does not count.
        if (id && std::ranges::any_of(files::list(pageFolder(family_, *id)), isMarker)) unpacked_.insert(*id);
    }
}

void ImageArchives::scanArchives(const std::map<int, Amount>& configuredVersions) {
    const Path folder = folders().documents / archiveFolder;
    files::makeFolder(folder);
    versionsOnDevice_.clear();
    for (const std::string& name : files::list(folder)) {
        std::string_view rest = name;
        const auto id = takeNumber<int>(rest, family_);
        const auto version = takeNumber<Amount>(rest, "_");
        // Archives of the other family share this folder and fail at the prefix, so they are left
        // alone, as are ids that are not configured.
        if (!id || !version || !configuredVersions.contains(*id)) continue;
        if (*version != configuredVersions.at(*id)) {
            files::remove(folder / name);
        } else if (rest == ".zip") {
            // A name with the right version but another ending is neither counted nor deleted.
            versionsOnDevice_[*id] = *version;
        }
    }
}

bool ImageArchives::isSame(int id, Amount version) const {
    // Both are needed: an archive may be present but not unpacked, and `unpacked_` knows ids
    // without versions.
    return isOnDevice({id, version}) && unpacked_.contains(id);
}

bool ImageArchives::load(const std::string& url, int id, Amount version, DownloadListener listener) {
    const Archive archive{id, version};
    // The old pictures go at once, so `isSame` is false for this id until the unpacking has
    // succeeded.
    files::remove(pageFolder(family_, id));
    unpacked_.erase(id);
    if (isOnDevice(archive)) {
        queueUnpack(archive, std::move(listener));
        return false;
    }
    const auto onDownload = [this, archive, listener](const DownloadEvent& event) {
        // `ended` means only that the file has arrived. The outcome of the unpacking follows as a
        // separate event.
        if (event.phase == DownloadPhase::ended) queueUnpack(archive, listener);
        listener(event);
    };
    downloadMod().addDownloadTask(url, archivePath(archive), {*this, onDownload}, ProgressEvents::wanted);
    return true;
}

std::string ImageArchives::picturePath(int id, std::string_view name) const {
    return fmt::format("{}/{}", pageFolder(family_, id).string(), name);
}

std::string ImageArchives::archivePath(Archive archive) const {
    return fmt::format("{}{}{}_{}.zip", archiveFolder, family_, archive.id, archive.version);
}

bool ImageArchives::isOnDevice(Archive archive) const {
    const auto found = versionsOnDevice_.find(archive.id);
    return found != versionsOnDevice_.end() && found->second == archive.version;
}

void ImageArchives::queueUnpack(Archive archive, DownloadListener listener) {
    const auto [entry, isFirst] = waiting_.try_emplace(archive);
    entry->second.push_back(std::move(listener));
    // A request for an archive that is already waiting just joins its listeners, so it is unpacked
    // once for all of them.
    if (!isFirst) return;
    after(0ms, {*this, [this, archive] {
                    const DownloadPhase outcome = unpack(archive) ? DownloadPhase::complete : DownloadPhase::failed;
                    // The entry leaves the map before the listeners run, so one that calls `load`
                    // again starts a new wait.
                    notifyAll(std::move(waiting_.extract(archive).mapped()), {outcome});
                }});
}

bool ImageArchives::unpack(Archive archive) {
    const Path file = folders().documents / archivePath(archive);
    const Path folder = pageFolder(family_, archive.id);
    files::remove(folder);
    // Straight into the page's own folder, so that no entry can name any other file of the documents.
    const auto names = zip::extract(file, folder);
    // The marker is written last, after every entry is out. If either step fails, folder and
    // archive are both dropped, so that the next `load` downloads afresh.
    if (!names || !files::replace(folder / fmt::format("{}{}", markerPrefix, archive.version), "")) {
        logs::debug("cannot unpack " + archivePath(archive));
        files::remove(folder);
        files::remove(file);
        versionsOnDevice_.erase(archive.id);
        return false;
    }
    // The paths carry no version, so a picture of the previous one may still be loaded under the
    // same path.
    for (const std::string& name : *names) pictures().reload(picturePath(archive.id, name));
    versionsOnDevice_[archive.id] = archive.version;
    unpacked_.insert(archive.id);
    return true;
}

}  // namespace tavorin
