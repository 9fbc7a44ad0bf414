#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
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

/// The running line of notices along the bottom edge, which nothing but its timer scrolls.
class NoticeLine : public Group {
public:
    explicit NoticeLine(MultiNav nav);

    /// Appends the notices of the last board after those already on the line.
    void refreshNotice();

private:
    MultiNav nav_;
    Ref<Group> content_;
    /// Where the next text goes, and the sum of the texts' widths.
    double end_ = 0;
    double width_ = 0;
    Timer tmr;
};

}  // namespace tavorin::multiActive
