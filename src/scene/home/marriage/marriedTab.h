/*
 * Supplies the couple drawings for ChildrenTab's two hooks, and shows a single sentence when no
 * ids are given.
 */
#pragma once

#include "scene/home/marriage/childrenTab.h"

namespace tavorin::marriage {

class MarriedTab final : public ChildrenTab {
public:
    explicit MarriedTab(const std::vector<int>& childIDs);

private:
    void fillTop(Group& top, const ChildModel& child) override;
    void fillRow(Group& row, const ChildModel& child) override;
};

}  // namespace tavorin::marriage
