#pragma once

#include <map>

#include "engine/display/group.h"
#include "model/childModel.h"

namespace tavorin::marriage {

/// What both tabs are: a list of children, and above it a panel for the selected one.
class ChildrenTab : public Group {
protected:
    static constexpr double rowWidth = 690;

    /// Builds the list, and selects its first row. There must be one.
    void showChildren(const std::vector<int>& childIDs, double rowHeight);
    /// Redraws the panel and the selected row.
    void refreshSelect();

    /// In screen coordinates.
    virtual void fillTop(Group& top, const ChildModel& child) = 0;
    /// Around the row's middle.
    virtual void fillRow(Group& row, const ChildModel& child) = 0;

    /// A speech bubble around those words, which pops in again at a tap.
    static Ref<Group> newBubble(const Ref<Node>& words, bool clicks);

private:
    struct ListRow {
        Ref<Group> content;
        Ref<Node> imgS;  ///< The highlight.
    };

    void addRow(Group& row, int childID, double height);
    void select(int childID);
    void refreshTop();

    Ref<Group> top_;
    std::map<int, ListRow> rows_;  // By child id.
    int selectedID_ = 0;
};

}  // namespace tavorin::marriage
