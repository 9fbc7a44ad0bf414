#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/claimStamp.h"
#include "scene/active/multiListRank/multiListRankViewModel.h"
#include "ui/ui.h"

namespace tavorin::multiUI {

/// The corner of an award tab where its award is claimed. It follows the model when made and as the claims open and
/// end, and redraws only when the state has changed, so that a press or a stamp under way is kept.
class AwardClaim : public Group {
public:
    AwardClaim(int type, multiRank::AwardKind kind);

    /// What the celebration shows: the configured list of my tier.
    Awards myAwards() const;
    /// The celebration's caption.
    std::string celebrationLine() const;

private:
    void refresh();
    /// Greys a claim button still shown.
    void endClaims();
    void draw(multiRank::ClaimState state);
    void claim();
    void landed();

    int type_;
    multiRank::AwardKind kind_;
    std::optional<ActiveWindow> window_;
    std::optional<multiRank::ClaimState> drawn_;
    Ref<Node> status_;
    Ref<ui::Button> grey_;
    Ref<ui::Button> live_;
    Ref<gUI::ClaimStamp> stamp_;
};

/// The celebration of a claimed contest award, above everything.
Ref<Group> showContestAwards(const Awards& awards, std::string caption);

}  // namespace tavorin::multiUI
