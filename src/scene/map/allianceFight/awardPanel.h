#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"

namespace tavorin::allianceFight {

/// One of the award screen's two panels: a heading, the awards five to a row, and the claim with its stamp. The
/// status line under the button is the screen's to write.
class AwardPanel final : public Group {
public:
    AwardPanel(Ref<Node> heading, const Awards& awards, Action onClaim);

    static double heightFor(int awardCount);
    double panelHeight() const { return height_; }

    Ref<gUI::AwardGrid> grid;
    Ref<gUI::CommonButton> button;
    Ref<gUI::ClaimStamp> stamp;
    /// Where a status line goes, under the button.
    Ref<Group> status;

    /// The claim has been answered: the stamp lands, then the lights go out and `onLanded` runs.
    void showClaimed(Action onLanded);

private:
    double height_;
};

}  // namespace tavorin::allianceFight
