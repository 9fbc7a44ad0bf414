#pragma once

#include "data/tables/activeTime.h"
#include "gamelib/gUI/commonButton.h"
#include "scene/active/atlistRank/atlistRankViewModel.h"
#include "ui/ui.h"

namespace tavorin::atlistRank {

/// What the claim place of a panel shows; it is drawn anew only when this changes.
enum class ClaimPlace { running, notQualified, tally, claimable, claimed, pressed, over };

/// One sprint on the whole screen: its times, its tiers, the rank list and the claim.
class SprintPanel final : public Group {
public:
    struct Options {
        int type = 0;
        /// Runs as the close button removes the panel.
        Action onClosed;
        /// Runs as the end-of-claims box closes the panel.
        Action onEnded;
    };
    SprintPanel(AtlistRankViewModel& model, const ActiveWindow& window, Options options);

    ClaimPlace claimPlace() const { return shown_; }

private:
    void addHeader();
    void addTiers();
    void addClaimArea();
    /// Counts the status through the run; the ends of its phases redraw the claim place and end the claims.
    void countRun();
    /// Redraws the claim place from the end of the run on, when what it should show has changed.
    void refreshClaim();
    /// What the claim place should show now, from the end of the run on.
    ClaimPlace placeNow(const PhaseAt& phase);
    void drawClaimPlace(ClaimPlace place);
    void endClaims();
    void claim();
    void celebrate(const Awards& reward);
    void showRankList();
    void close();

    AtlistRankViewModel& model_;
    const ActiveWindow window_;
    const Options options_;
    const NumberOrText rank_;  ///< As it was when the panel opened: it decides the claim and is named in it.
    Timer timer_;
    ClaimPlace shown_ = ClaimPlace::running;
    Ref<Text> status_;
    Ref<Text> myRank_;
    Ref<Group> claimPlace_;
    Ref<Text> countdown_;
    Ref<gUI::CommonButton> claimButton_;
};

}  // namespace tavorin::atlistRank
