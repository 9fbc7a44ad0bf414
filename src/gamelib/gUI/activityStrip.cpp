/*
 * Lays out a button for each open activity and leads a tap either into the activity or into
 * fetching its pictures first. `refresh` rebuilds the buttons from the fetched events and the
 * fixed rows. A tapped event passes through `enter`, `load`, `follow` and `endLoad`, with
 * `Event::load` telling how far it is. The events share one progress bar, whose maximum grows by
 * 100 for each download and which is reset when nothing is loading any more.
 */
#include "gamelib/gUI/activityStrip.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/pictures.h"
#include "gamelib/activities/activityButton.h"
#include "gamelib/cache/gFileCache.h"
#include "gamelib/downloadProgress.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::gUI {
namespace {

constexpr Point firstPlace{678, 250};
constexpr int spacing = 120;
constexpr int buttonsInRow = 6;
constexpr double progressPerDownload = 100;

}  // namespace

ActivityStrip::ActivityStrip(StripRows rows)
    : fixed_(std::move(rows.fixed)), buttons_(add(newGroup())), bar_(add(createDownloadProgress(), {375, 1330})) {
    bar_->name = "downloadBar";
    bar_->isVisible = false;
    bar_->setMaxProgress(0);
    for (FetchedActivity& row : rows.fetched) events_.push_back({.row = std::move(row)});
    refresh();
}

// The lists are walked backwards and the places fill from the right, so on screen the fixed
// activities precede the events and each list reads in its own order, as far as they fit one row.
void ActivityStrip::refresh() {
    buttons_->clear();
    for (Event& event : std::views::reverse(events_)) {
        // A closed event keeps no button, and `refreshIconAndTitle` relies on this null to skip
        // it.
        event.button = nullptr;
        if (!event.row.isOpen()) continue;
        event.button = make<ActivityButton>(
            {.icon = event.row.icon, .title = event.row.title, .onTap = {*this, [this, &event] { enter(event); }}});
        // Brings back the cover and spinner of an event that is still downloading while the strip
        // is rebuilt.
        refreshIconAndTitle(event);
        place(event.button);
    }
    const std::vector<FixedActivity> activities = fixed_();
    for (const FixedActivity& activity : std::views::reverse(activities)) {
        place(make<ActivityButton>({.icon = activity.icon,
                                    .title = activity.title,
                                    .isRed = activity.isRed,
                                    .onTap = {*this, [this, activity] { enter(activity); }}}));
    }
}

// The number of buttons already placed gives the next place. Index 0 stands at (678, 250), index 5
// at (78, 250), and index 6 starts the second row at (678, 370).
void ActivityStrip::place(const Ref<ActivityButton>& button) {
    const int index = buttons_->numChildren();
    buttons_->add(button, firstPlace + Point(-(index % buttonsInRow), index / buttonsInRow) * spacing);
}

void ActivityStrip::enter(const FixedActivity& activity) {
    if (activity.isStillOpen && !activity.isStillOpen()) return refuseClosed();
    if (userModel().data.officeLV < activity.officeLV) {
        toast("解鎖條件：官品達到" + UserModel::getOfficeName(activity.officeLV));
        return;
    }
    gFunc::gotoScene(activity.scene, activity.params);
    // Changing the scene can end the strip's life, so that is checked before it is touched again.
    if (!activity.isStillOpen && isAlive()) refresh();
}

void ActivityStrip::enter(Event& event) {
    const auto archive = event.row.archive();
    if (!event.row.isOpen() || !archive) return refuseClosed();

    if (event.load != Event::Load::none) {
        toast(event.row.name + " 正在加載資源！");
    } else if (gFileCache().isSame(archive->activeID, archive->activityVer)) {
        event.row.enter();
    } else {
        load(event, *archive);
    }
}

void ActivityStrip::refuseClosed() {
    toast("活動尚未開啟！");
    refresh();
}

void ActivityStrip::load(Event& event, const ActivityArchive& archive) {
    // Marked before the call, so that another tap gets the notice instead of a second load. If the
    // call returns false, the event stays in this state, without a bar, until `follow` ends it.
    event.load = Event::Load::unpacking;
    const DownloadListener listener{*this, [this, &event](const DownloadEvent& download) { follow(event, download); }};
    if (!gFileCache().loadActiveZip(archive.activityUrl, archive.activeID, archive.activityVer, listener)) return;

    event.load = Event::Load::downloading;
    toast(event.row.name + " 準備下載！");
    bar_->addMaxProgress(progressPerDownload);
    bar_->isVisible = true;
    refreshIconAndTitle(event);
}

void ActivityStrip::follow(Event& event, const DownloadEvent& download) {
    if (download.phase == DownloadPhase::failed) return endLoad(event);
    if (download.phase == DownloadPhase::complete) {
        toast(event.row.name + " 加載完成！");
        return endLoad(event);
    }
    if (download.bytesEstimated > 0) {
        const double share = static_cast<double>(download.bytesTransferred) / download.bytesEstimated;
        // After one finished download the sum is 100, so a second one at half its bytes shows 150.
        // The sum grows only below, so a last event at full share isn't counted twice.
        bar_->setCurProgress(share * progressPerDownload + sumCurProgress_);
    }
    if (download.phase == DownloadPhase::ended) {
        sumCurProgress_ += progressPerDownload;
        toast(event.row.name + " 下載完成！");
    }
}

void ActivityStrip::endLoad(Event& event) {
    event.load = Event::Load::none;
    refreshIconAndTitle(event);
    // Another event still loading keeps the bar and its sums.
    if (std::ranges::any_of(events_, [](const Event& each) { return each.load != Event::Load::none; })) return;
    bar_->isVisible = false;
    bar_->setMaxProgress(0);
    bar_->setCurProgress(0);
    sumCurProgress_ = 0;
}

void ActivityStrip::refreshIconAndTitle(const Event& event) {
    if (!event.button) return;
    const bool isDownloading = event.load == Event::Load::downloading;
    // The event's own picture is used once it is there and no download is running; otherwise the
    // one the client carries stands in.
    const auto ownPicture = [&](std::string_view file, const std::string& standIn) {
        const std::string path = gFileCache().activePicture(event.row.id, file);
        return !isDownloading && pictures().has(path) ? path : standIn;
    };
    event.button->setArt(ownPicture(event.row.ownIcon, event.row.icon),
                         ownPicture(event.row.ownTitle, event.row.title));
    event.button->setCovered(isDownloading);
    if (isDownloading) event.button->addSpinner();
}

Ref<ActivityStrip> createActiveButton(Group& parent, StripRows rows) {
    return parent.add(make<ActivityStrip>(std::move(rows)));
}

}  // namespace tavorin::gUI
