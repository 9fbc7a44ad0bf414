#pragma once

#include "engine/display/text.h"
#include "scene/home/marriage/childrenTab.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// The unmarried children, with the making and withdrawing of their proposals.
class SingleTab final : public ChildrenTab {
public:
    /// Dialogs go into `root`. `rebuild` empties that and builds the screen anew, on this tab.
    SingleTab(Ref<MarriageViewModel> model, const std::vector<int>& childIDs, Group& root, Action rebuild);

private:
    void showNobody();
    void fillTop(Group& top, const ChildModel& child) override;
    void fillRow(Group& row, const ChildModel& child) override;
    void addParticulars(Group& top, const ChildModel& child);
    void addStatus(Group& top, const ChildModel& child);
    Action redraw();

    void rename(int childID);
    void askToStop(int childID);
    void tellStop(int childID, StopResult result, const Awards& returned);

    Ref<MarriageViewModel> model_;
    Group& root_;
    Action rebuild_;
    Ref<Group> renameDialog_;
};

}  // namespace tavorin::marriage
