#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/widgets/scrollView.h"
#include "scene/map/allianceFight/fightRecords.h"

namespace tavorin::allianceFight {

/// A side's roster over the arena: its area, name, how many are still to fight, and the list of its fighters with
/// the one fighting now marked. The left panel's origin is its top right corner, the right one's its top left.
class RosterPanel final : public Group {
public:
    RosterPanel(int side, const TeamRecord& team);

    struct ScrollOptions {
        Amount rollID = 0;
        bool isSkip = false;
        /// 1 once the side has lost: nobody is left to fight.
        int isOver = 0;
        Action listener;
    };
    /// Brings the player's row to the top of the list and marks it; the listener runs at once in skip mode.
    void scrollToUserID(const ScrollOptions& options);

    /// "3/5"
    std::string countText() const { return countText_->text(); }

private:
    int side_;
    std::vector<Amount> userIDs_;
    std::vector<Ref<Text>> rows_;
    Ref<ScrollView> list_;
    Ref<Text> countText_;
};

Ref<RosterPanel> createRosterPanel(int side, const TeamRecord& team);

}  // namespace tavorin::allianceFight
