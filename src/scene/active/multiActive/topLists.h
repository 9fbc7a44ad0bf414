#pragma once

#include "engine/display/group.h"
#include "engine/loop/timers.h"
#include "scene/active/multiActive/multiActiveNav.h"

namespace tavorin::multiActive {

/// The boss screen's two top lists, personal and alliance, under two picture tabs, each with the own line.
class TopLists : public Group {
public:
    explicit TopLists(MultiNav nav);

    /// Builds the shown tab's list anew from the last board.
    void rebuild();

private:
    void singleRank();
    void allianceRank();
    void showRows(const std::vector<RankRow>& rows, int ownRank, const std::string& ownText);

    MultiNav nav_;
    int tab_ = 1;
    Ref<Group> area_;
    Timer pin_;
};

}  // namespace tavorin::multiActive
