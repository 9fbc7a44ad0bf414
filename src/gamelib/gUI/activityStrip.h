#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"

namespace tavorin {

class ActivityButton;
class DownloadProgress;
struct ActivityArchive;
struct DownloadEvent;
struct FixedActivity;

namespace gUI {

/// The home's block of buttons, one for each activity that is running. It finds the activities' view-models by their
/// scene names; see gamelib/activities/activityModels.h.
class ActivityStrip : public Group {
public:
    ActivityStrip();

    /// Decides anew on every button. The list of boss events stays as it was when the strip was made.
    void refresh();

private:
    /// A boss event, whose pictures are fetched at its first tap.
    struct Event {
        enum class Load { none, unpacking, downloading };

        int id = 0;
        std::string name;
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

    Ref<Group> buttons_;
    Ref<DownloadProgress> bar_;
    double sumCurProgress_ = 0;
    std::vector<Event> events_;  // Never resized, so callbacks may refer to its elements.
};

/// Builds the strip into the parent, whose coordinates are the screen's.
Ref<ActivityStrip> createActiveButton(Group& parent);

}  // namespace gUI
}  // namespace tavorin
