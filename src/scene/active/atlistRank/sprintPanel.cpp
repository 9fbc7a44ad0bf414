/*
 * Shows one sprint with its times, prize tiers and claim area, and follows it from the run through
 * the tally to the end of the claims. The phase countdown calls `refreshClaim` at each change;
 * this asks `placeNow` what the claim area should show and redraws it on a difference. `shown_`
 * holds the current state and guards against late callbacks. A claim or a list request goes
 * through the view model, whose completion returns here.
 */
#include "scene/active/atlistRank/sprintPanel.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/textDialog.h"
#include "scene/active/atlistRank/sprintDialogs.h"
#include "scene/active/atlistRank/sprintLooks.h"
#include "scene/active/atlistRank/sprintTierCard.h"
#include "tools/animations.h"
#include "tools/timelib.h"

namespace tavorin::atlistRank {
namespace {

// The bands are stacked by hand: the head picture ends at 250, the header box at 440, the tiers
// run from 450 to 1090 and the claim area starts at 1104. Changing one means moving the others.
constexpr double headerTop = 250;
constexpr Size listSize{700, 640};
constexpr double listTop = 450;
constexpr double claimTop = 1104;
constexpr Point claimPlacePoint{560, 1230};
const Color grey = Color::of(0x909090);
const Color tallyColor = Color::of(0xfdd175);
const Color runningColor = gColor::hex("5eed12");
const Color endedColor = Color::of(0xf90202);

}  // namespace

// `rank_` reads `options_` because the parameter has already been moved from; members are
// initialised in declaration order, so `options_` has to stay declared before `rank_`.
SprintPanel::SprintPanel(AtlistRankViewModel& model, const ActiveWindow& window, Options options)
    : model_(model), window_(window), options_(std::move(options)), rank_(model.row(options_.type).rank) {
    add(ui::newMaskLayer(), screen::center);
    add(newRect(screen::size, Color::of(0x6d6e66)), {}, anchor::topLeft);
    const SprintLook& look = lookOf(options_.type);
    add(newImage(imagePath(look.head), {screen::width, headerTop}), {screen::width / 2, 0}, anchor::top);
    add(newImage(imagePath(look.title)), {screen::width / 2, 130});
    add(ui::newButton(
            {.image = "assets/image/button/btn40.png", .onRelease = gUI::withClick({*this, [this] { close(); }})}),
        {screen::width - 50, 50});
    // The order matters: `addHeader` creates `status_`, which `countRun` writes to, and
    // `addClaimArea` creates `claimPlace_`, which `refreshClaim` redraws.
    addHeader();
    addTiers();
    addClaimArea();
    refreshClaim();
    countRun();
}

// Ties the phases to the status text and to what happens when each one ends.
void SprintPanel::countRun() {
    const gFunc::CountdownWords ended = [](std::int64_t) { return std::string("活動已結束"); };
    const Action endRun{*this, [this] {
                            status_->setColor(endedColor);
                            refreshClaim();
                        }};
    // Claiming uses this twice, as its alarm with one second left and at its end; `endClaims`
    // ignores a second call.
    const Action endClaimsNow{*this, [this] { endClaims(); }};
    // The claims end on the second before their bound, as a count of their seconds from the panel's opening did.
    const std::vector<gFunc::PhaseWords> phases = {
        {.phase = ActivePhase::unlisted, .words = gFunc::labelled("活動開始倒計時：")},
        {.phase = ActivePhase::running, .words = gFunc::labelled("活動結束倒計時："), .onEnd = endRun},
        {.phase = ActivePhase::tallying, .words = ended, .onEnd = {*this, [this] { refreshClaim(); }}},
        {.phase = ActivePhase::claiming,
         .words = ended,
         .onEnd = endClaimsNow,
         .alarm = {.secondsLeft = 1, .action = endClaimsNow}}};
    // Sets the colour for the phase in which the panel opens; a run that ends while it is open is
    // recoloured by `endRun`. The comparison relies on the phases being ordered in time.
    status_->setColor(window_.phase() <= ActivePhase::running ? runningColor : endedColor);
    // Kept so that `claim` and `endClaims` can stop it.
    timer_ = gFunc::countDown({.text = status_, .stages = gFunc::phaseStages(window_, phases), .isCallback = true});
}

void SprintPanel::addHeader() {
    const SprintLook& look = lookOf(options_.type);
    add(newImage("assets/image/box/box24.png", {screen::width, 190}), {screen::width / 2, headerTop}, anchor::top);
    const auto tip = add(newImage(imagePath(look.tip)), {screen::width / 2, headerTop + 45});
    // The prize line goes into the gap that the tip leaves for it.
    const auto number = add(gUI::createNumImg(model_.prizeLine(options_.type), {.imgType = 22}));
    // The number is placed after it is built, because its width depends on its digits. For a tip
    // 600 wide centred at 320, with `prizeX` 415 and a number 30 wide, the left edge is 320 - 300
    // + 415 - 15 = 420, which centres the number at 435, 415 from the tip's left edge.
    number->setPosition({tip->x - tip->width() / 2 + look.prizeX - number->width() / 2, tip->y});
    const std::string times =
        fmt::format("活動時間：{} - {}", timelib::formatDayHour(window_.aStart), timelib::formatDayHour(window_.aEnd));
    add(newText(times, {.size = 24, .color = gColor::lightWhite}), {screen::width / 2, headerTop + 100});
    // Left blank here; `countRun` supplies the words.
    status_ = add(newText("", {.size = 24, .color = runningColor}), {screen::width / 2, headerTop + 145});
}

void SprintPanel::addTiers() {
    const std::vector<SprintTier>* tiers = model_.getRankActiveAwardConfig(options_.type);
    const auto list = add(newScrollView({.size = listSize}), {screen::width / 2, listTop}, anchor::top);
    double y = 0;
    // `i` counts from 1 because the card takes the tier's place, hence the `- 1` for the index.
    // Without tiers the loop does not run and the list stays empty.
    for (int i = 1; tiers && i <= std::ssize(*tiers); ++i) {
        const auto card =
            list->add(createSprintTierCard(options_.type, i, (*tiers)[i - 1], listSize.width), {listSize.width / 2, y});
        y += card->height() + 30;
    }
    // Takes back the gap after the last card: heights 200 and 260 bring `y` to 520 and the scroll
    // height to 490. The lower bound covers an empty list, where the result would be -30.
    list->setScrollSize({0, std::max(0.0, y - 30)});
}

void SprintPanel::addClaimArea() {
    add(newImage("assets/image/box/box12.png", {screen::width, screen::height - claimTop}), {0, claimTop},
        anchor::topLeft);
    myRank_ = add(newText("我的排名：" + rank_.text(), {.size = 26, .color = gColor::lightWhite}), {50, claimTop + 60},
                  anchor::left);
    add(gUI::createCommonButton({.text = "沖榜榜單", .onRelease = gUI::withClick({*this, [this] { showRankList(); }})}),
        {150, claimTop + 150});
    claimPlace_ = add(newGroup(), claimPlacePoint);
    // A starting state that gives `shown_` a value; the constructor's `refreshClaim` replaces it
    // if the run is already over.
    drawClaimPlace(ClaimPlace::running);
}

// May be called at any time and repeatedly: at phase ends, on opening and when a rank list
// arrives.
void SprintPanel::refreshClaim() {
    // After a press or the end of the claims the area is settled; a late call would otherwise
    // bring the button back.
    if (shown_ == ClaimPlace::pressed || shown_ == ClaimPlace::over) return;
    const GameTime now = timelib::getCurTime();
    const PhaseAt phase = window_.phaseAt(now);
    if (phase.phase <= ActivePhase::running) return;
    const bool isFirstSecondAfterRun = window_.phase(now - 1) == ActivePhase::running;
    // The stored state may date from the run, and without `claimable` `checkInRank` would turn
    // every alliance down. Limiting this to the first second keeps a later call from overwriting
    // `allianceClaimed`.
    if (options_.type == allianceType && isFirstSecondAfterRun) model_.setState(allianceType, claimable);
    const ClaimPlace place = placeNow(phase);
    // Redrawing an unchanged place would needlessly rebuild its nodes and start another countdown.
    if (place != shown_) drawClaimPlace(place);
}

// The tests run from rank to phase to state. With a prize line of 10, player rank 12 is not
// qualified; rank 8 sees the tally first, then the claim with state 0 or the stamp with state 1.
ClaimPlace SprintPanel::placeNow(const PhaseAt& phase) {
    if (!model_.checkInRank(rank_, model_.prizeLine(options_.type), options_.type)) return ClaimPlace::notQualified;
    if (phase.phase == ActivePhase::tallying) return ClaimPlace::tally;
    if (model_.rankState(options_.type)) return ClaimPlace::claimable;
    return ClaimPlace::claimed;
}

void SprintPanel::drawClaimPlace(ClaimPlace place) {
    shown_ = place;
    claimPlace_->clear();
    // The nodes have just been cleared, so the references are dropped too; `endClaims` takes a set
    // `claimButton_` for a button on show.
    countdown_ = {};
    claimButton_ = {};
    const auto addButton = [this](bool isAvailable) {
        claimButton_ = claimPlace_->add(gUI::createCommonButton({.text = "領取獎勵"}), {0, 50});
        claimButton_->setAvailable(isAvailable);
    };
    const auto addLine = [this](std::string_view text, Color color) {
        return claimPlace_->add(newText(text, {.size = 24, .color = color}), {0, -30});
    };
    const auto addCountdown = [this, &addLine](std::string_view label, Color color) {
        const auto line = addLine(label, color);
        countdown_ =
            claimPlace_->add(newText("", {.size = 24, .color = color}), {line->width() / 2, -30}, anchor::left);
        // The label is centred at 0 and the count starts at its right edge; moving both 60 left
        // roughly centres the pair. A label 144 wide then spans -132 to 12, and the count begins
        // at 12.
        line->x -= 60;
        countdown_->x -= 60;
        // Both count to their phase's end: the tally's, or the claims' at `iEnd`.
        gFunc::countDown({.text = countdown_, .stages = gFunc::phaseStages(window_, {{.phase = window_.phase()}})});
    };
    switch (place) {
        case ClaimPlace::running:
            claimPlace_->add(newImage("assets/image/tip/tip50.png"), {0, -30});
            addButton(false);
            break;
        case ClaimPlace::notQualified:
            addLine("未達到領獎要求", grey);
            addButton(false);
            break;
        case ClaimPlace::tally:
            addCountdown("統計倒計時：", tallyColor);
            addButton(false);
            break;
        case ClaimPlace::claimable:
            addCountdown("領獎倒計時：", tallyColor);
            addButton(true);
            // Of all the places, this is the one whose button gets an action; the others show it
            // greyed or not at all.
            claimButton_->btn->onRelease = {*claimButton_, [this] { claim(); }};
            break;
        case ClaimPlace::claimed: claimPlace_->add(newImage("assets/image/tip/tip22.png"), {0, 20}); break;
        // These two draw nothing here: `claim` and `endClaims` set them directly and arrange the
        // nodes themselves.
        case ClaimPlace::pressed:
        case ClaimPlace::over: break;
    }
}

void SprintPanel::endClaims() {
    if (shown_ == ClaimPlace::over) return;
    timer_.cancel();
    // What the claim place said gives way; a shown button stays, greyed.
    for (const Ref<Node>& each : std::vector(claimPlace_->children())) {
        if (each != claimButton_) each->remove();
    }
    countdown_ = {};
    if (claimButton_) claimButton_->setAvailable(false);
    claimPlace_->add(newText("領獎時間已過", {.size = 24, .color = grey}), {0, -30});
    shown_ = ClaimPlace::over;
    // The panel stays until the player confirms; then it goes and `onEnded` lets the list rebuild.
    // `onClosed` is not called on this path.
    gUI::showTextOption(
        {.texts = {"活動已結束"}, .showType = gUI::ShowType::okOnly, .okListener = {*this, [this] {
                                                                                        const Action ended =
                                                                                            options_.onEnded;
                                                                                        remove();
                                                                                        ended();
                                                                                    }}});
}

// Reached from the claimable place, which has set both `countdown_` and `claimButton_`; both are
// used without a test.
void SprintPanel::claim() {
    gMusic().playEffect("button");
    // Stopped first, so that the end of the claims cannot replace the area while the request is
    // under way.
    timer_.cancel();
    shown_ = ClaimPlace::pressed;
    countdown_->isVisible = false;
    // With the button gone, a second press cannot send the claim again.
    claimButton_->remove();
    claimButton_ = {};
    // A reply without its list of awards shows neither the stamp nor the celebration.
    const auto done = ReplyCallback{*this, [this](const Json& reply) {
                                        if (reply["reward"].isArray()) celebrate(parseAwards(reply.list("reward")));
                                    }};
    if (options_.type == allianceType) {
        model_.reqAllianceAward(options_.type, done);
    } else {
        model_.reqGetAtListAward(options_.type, done);
    }
}

// Clears the label left from the countdown, then stamps; the pop-up waits for the stamp's
// animation, so the awards are captured by value.
void SprintPanel::celebrate(const Awards& reward) {
    claimPlace_->clear();
    const auto stamp = claimPlace_->add(newImage("assets/image/tip/tip22.png"), {0, 20});
    animations::seal(*stamp, {.onComplete = {*this, [this, reward] { showSprintCelebration(reward, rank_.text()); }}});
}

// The dialog opens in the completion, once the model holds this type's list. The rank line under
// the tiers takes the fetched rank when the dialog closes.
void SprintPanel::showRankList() {
    const int type = options_.type;
    const auto open = ReplyCallback{
        *this, [this](const Json&) {
            // The list brings the alliance's rank, on which its claim depends.
            refreshClaim();
            add(newSprintRankDialog(
                model_, options_.type,
                {*this, [this] { myRank_->setText("我的排名：" + model_.row(options_.type).rank.text()); }}));
        }};
    if (type == allianceType) {
        model_.reqAllianceRank(type, open);
    } else {
        model_.reqPlayerData(type, open);
    }
}

void SprintPanel::close() {
    // Copied before `remove`, which may end the panel's life and its `options_` with it.
    const Action closed = options_.onClosed;
    remove();
    closed();
}

}  // namespace tavorin::atlistRank
