/*
 * Runs the claiming corner of an award tab as a small state machine over the contest model. The
 * constructor draws a waiting text over a greyed button and refreshes once, then a countdown calls
 * `refresh` when the awards open and `endClaims` as the claims run out. `refresh` asks the model
 * for the claim state and passes a changed one to `draw`, with `drawn_` remembering what is on
 * screen. A press goes through `claim` to the model's request, whose success leads to `landed`,
 * the stamp and finally the celebration pop-up.
 */
#include "scene/active/multiUI/awardClaim.h"

#include <fmt/format.h>

#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/awardPopup.h"
#include "gamelib/gUI/popup.h"
#include "scene/active/multiUI/multiUI.h"

namespace tavorin::multiUI {

using multiRank::AwardKind;
using multiRank::ClaimState;
using multiRank::MultiListRankViewModel;

namespace {

constexpr Point statusPlace{0, -60};

Ref<ui::Button> newClaimButton() {
    return ui::newButton({.image = "assets/image/scene/multiListRank/button/button1.png",
                          .over = "assets/image/scene/multiListRank/button/button1_over.png",
                          .text = "領取獎勵",
                          .size = 26});
}

// An area rank other than 1 counts as the losing area, including the model's initial 0, so the
// rank must be set on the model before this is read.
int myAreaTier(const MultiListRankViewModel& contest) {
    return contest.iAreaRank == 1 ? 1 : 2;
}

}  // namespace

Ref<Group> showContestAwards(const Awards& awards, std::string caption) {
    return gUI::showAwardPopup({.awards = awards,
                                .line = std::move(caption),
                                .plate = "assets/image/bg/bg57.png",
                                .banner = "assets/image/box/box18.png"});
}

AwardClaim::AwardClaim(int type, AwardKind kind) : type_(type), kind_(kind) {
    if (const ActiveWindow* window = MultiListRankViewModel::getRankActiveConfig(type)) window_ = *window;
    status_ = add(newText("尚未到達領獎時間", {.size = 22}), statusPlace);
    grey_ = add(newClaimButton());
    grey_->setEnabled(false);
    grey_->setGray();
    stamp_ = add(gUI::newClaimStamp());
    refresh();
    // The refresh above may just have drawn a live button, so claims that are already over still
    // need the greying here. Without a window there are no phases to count.
    if (!window_ || window_->claimsHaveEnded()) {
        endClaims();
        return;
    }
    // The awards open on the run's last second, and the claims end on the second before their bound, as a count of
    // their seconds from the tab's making did.
    const Action open{*this, [this] { refresh(); }};
    // `refresh` may put up a new, enabled button, so the greying has to come second.
    const Action end{*this, [this] {
                         refresh();
                         endClaims();
                     }};
    // The words are empty and no text node is passed, so the countdown serves for its two alarms.
    const std::vector<gFunc::PhaseWords> phases = {
        {.phase = ActivePhase::unlisted, .words = {}},
        {.phase = ActivePhase::announced, .words = {}},
        {.phase = ActivePhase::running, .words = {}, .alarm = {.action = open}},
        {.phase = ActivePhase::claiming, .words = {}, .alarm = {.secondsLeft = 1, .action = end}}};
    gFunc::countDown({.stages = gFunc::phaseStages(*window_, phases), .owner = this});
}

Awards AwardClaim::myAwards() const {
    const MultiListRankViewModel* contest = model();
    if (!contest) return {};
    if (kind_ == AwardKind::area) return MultiListRankViewModel::getAreaAwards(type_, myAreaTier(*contest));
    // Tiers count from 1, with 0 for none: of five configured tiers, tier 5 reads index 4, while 0
    // or 6 gives an empty list.
    const int tier = contest->getMyRankType(type_);
    const auto tiers = MultiListRankViewModel::getRankActiveAwardConfig(type_);
    return tier >= 1 && tier <= std::ssize(tiers) ? tiers[static_cast<std::size_t>(tier - 1)].rewards : Awards{};
}

std::string AwardClaim::celebrationLine() const {
    const MultiListRankViewModel* contest = model();
    if (!contest) return "";
    if (kind_ == AwardKind::personal) return "恭喜大人獲得第" + contest->perRankPlace().text() + "名";
    return myAreaTier(*contest) == 1 ? "獲勝區獎勵" : "戰敗區獎勵";
}

void AwardClaim::refresh() {
    const MultiListRankViewModel* contest = model();
    // Before the awards open this returns early, which keeps the waiting text on screen.
    if (!contest || !window_ || !window_->awardsOpen()) return;
    const ClaimState state = contest->rankState(type_, kind_);
    // `drawn_` is empty at first, so the first state read is drawn whatever it is.
    if (drawn_ != state) draw(state);
}

void AwardClaim::endClaims() {
    // `landed` hides the live button without removing it, hence the test for visibility.
    if (live_ && live_->isVisible) {
        live_->setEnabled(false);
        live_->setGray();
    }
}

void AwardClaim::draw(ClaimState state) {
    drawn_ = state;
    // The waiting text, or "沒有領獎資格" of a state that has changed since.
    if (status_) {
        status_->remove();
        status_ = {};
    }
    if (live_) {
        live_->remove();
        live_ = {};
    }
    switch (state) {
        case ClaimState::claimable:
            // The new button is added at the same place as the grey one and covers it, so the grey
            // one can stay.
            live_ = add(newClaimButton());
            live_->onRelease = gUI::withClick({*this, [this] { claim(); }});
            break;
        case ClaimState::claimed:
            stamp_->isVisible = true;
            if (grey_) grey_->isVisible = false;
            break;
        case ClaimState::notEntitled: status_ = add(newText("沒有領獎資格", {.size = 22}), statusPlace); break;
    }
}

void AwardClaim::claim() {
    MultiListRankViewModel* contest = model();
    // A refused or lost claim changes nothing: the button stays for another try.
    if (contest) contest->reqGetAtListAward(type_, kind_, {*this, [this](const Awards&) { landed(); }});
}

void AwardClaim::landed() {
    // Set here without going through `draw`, so a later refresh that reads "claimed" finds no
    // change and leaves the running stamp alone.
    drawn_ = ClaimState::claimed;
    if (live_) live_->isVisible = false;
    if (grey_) grey_->isVisible = false;
    // The pop-up waits for the stamp to finish. It lists the configured awards of the player's
    // tier, not those in the reply.
    stamp_->stamp({*this, [this] { showContestAwards(myAwards(), celebrationLine()); }});
}

}  // namespace tavorin::multiUI
