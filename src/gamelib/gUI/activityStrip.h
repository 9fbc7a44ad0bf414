#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "gamelib/activities/activityModels.h"
#include "gamelib/activities/fixedActivities.h"

namespace tavorin {

class ActivityButton;
class DownloadProgress;
struct DownloadEvent;

namespace gUI {

/// An activity whose pictures, its own icon and title among them, are fetched at its first tap.
struct FetchedActivity {
    /// Its key in the file cache.
    int id = 0;
    /// In the notices of the download.
    std::string name;
    /// Those the client carries, shown until its own are there.
    std::string icon;
    std::string title;
    /// Its own, by their names in its archive.
    std::string ownIcon;
    std::string ownTitle;
    std::function<bool()> isOpen;
    /// Where its pictures are to be had; none while it may not be entered.
    std::function<std::optional<ActivityArchive>()> archive;
    /// Once its pictures are there.
    std::function<void()> enter;
};

/// What the strip offers, from the activities.
struct StripRows {
    /// Asked anew at each refresh.
    std::function<std::vector<FixedActivity>()> fixed;
    /// Fixed when the strip is made; each shown while it is open.
    std::vector<FetchedActivity> fetched;
};

/// The home's block of buttons, one for each activity that is running.
class ActivityStrip : public Group {
public:
    explicit ActivityStrip(StripRows rows);

    /// Decides anew on every button.
    void refresh();

private:
    struct Event {
        enum class Load { none, unpacking, downloading };

        FetchedActivity row;
        Load load = Load::none;
        Ref<ActivityButton> button;
    };

    void place(const Ref<ActivityButton>& button);
    void enter(const FixedActivity& activity);
    void enter(Event& event);
    void refuseClosed();
    void load(Event& event, const ActivityArchive& archive);
    void follow(Event& event, const DownloadEvent& download);
    void endLoad(Event& event);
    void refreshIconAndTitle(const Event& event);

    std::function<std::vector<FixedActivity>()> fixed_;
    Ref<Group> buttons_;
    Ref<DownloadProgress> bar_;
    double sumCurProgress_ = 0;
    std::vector<Event> events_;  // Never resized, so callbacks may refer to its elements.
};

/// Builds the strip into the parent, whose coordinates are the screen's.
Ref<ActivityStrip> createActiveButton(Group& parent, StripRows rows);

}  // namespace gUI
}  // namespace tavorin
