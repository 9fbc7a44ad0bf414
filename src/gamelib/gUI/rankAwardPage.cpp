/*
 * Lays out a page of award cards under tabs and keeps a bottom bar in step with the event.
 * Choosing a tab runs `showKind`, which rebuilds the cards and then calls `refreshButtom` for the
 * own rank and claim state. The bar holds one countdown at a time, in `tick_`; when a run or a
 * tally ends, the bar is built again from the window's new phase. A successful claim changes the
 * bar in place and reports back through `onClaimed` after the seal's animation.
 */
#include "gamelib/gUI/rankAwardPage.h"

#include <fmt/format.h>

#include "engine/display/shapes.h"
#include "engine/loop/timers.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/tabs.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double plateWidth = 683;
constexpr Size listSize{690, 990};
constexpr double listTop = 190;
constexpr double tierGap = 20;
constexpr AwardGridOptions gridLook{.perRow = 4, .pitch = {155, 140}};
constexpr Point claimPlace{585, 1290};
constexpr Point statePlace{585, 1228};

}  // namespace

Ref<Node> createTierBadge(int tier, int minRank, int maxRank, bool showsBothEnds) {
    constexpr std::array medals = {"assets/image/other/first.png", "assets/image/other/second.png",
                                   "assets/image/other/third.png"};
    // Tiers count from 1 and the array from 0; a tier outside 1 to 3 gets the badge built below.
    if (tier >= 1 && tier <= 3) return newImage(medals[tier - 1]);
    const auto badge = newGroup();
    const auto before = badge->add(newImage("assets/image/other/theword.png"));
    const auto digits =
        badge->add(createNumImg(RankAwardPage::rankSpan(minRank, maxRank, showsBothEnds), {.imgType = 9}));
    const auto after = badge->add(newImage("assets/image/other/nameword.png"));
    // The three in a row, centred together; the digits' origin is their left middle.
    double x = -(before->width() + digits->width() + after->width() + 20) / 2;
    before->setPosition({x + before->width() / 2, 0});
    x += before->width() + 10;
    digits->setPosition({x, 0});
    x += digits->width() + 10;
    after->setPosition({x + after->width() / 2, 0});
    return badge;
}

namespace {

Ref<Text> newLabel(std::string_view text, Color color) {
    return newText(text, {.size = 26, .color = color});
}

}  // namespace

std::string RankAwardPage::rankSpan(int minRank, int maxRank, bool showsBothEnds) {
    return minRank == maxRank && !showsBothEnds ? std::to_string(minRank) : fmt::format("{}~{}", minRank, maxRank);
}

RankAwardPage::RankAwardPage(Options options) : options_(std::move(options)) {
    add(newRect(screen::size, gColor::hex("64503f")), {}, anchor::topLeft);
    add(ui::newMaskLayer());
    if (options_.background.empty()) {
        add(newImage("assets/image/bg/bg193.png"), {screen::center.x, listTop - 10}, anchor::top);
        add(newImage("assets/image/bg/bg194.jpg"), {screen::center.x, 0}, anchor::top);
        add(newImage("assets/image/bg/bg195.jpg"), {screen::center.x, screen::size.height}, anchor::bottom);
    } else {
        add(newImage(options_.background), {}, anchor::topLeft);
    }
    if (!options_.barImage.empty()) {
        // Stays null when no picture is given, which `showKind` tests before it shows or hides it.
        barImage_ = add(newImage(options_.barImage), {screen::center.x, screen::size.height}, anchor::bottom);
    }
    add(newImage(options_.titlePath), {screen::center.x, 62});
    content_ = add(newGroup());
    bar_ = add(newGroup());

    const auto tabs = add(make<TabBar>(TabBar::Options{.listener = {*this, [this](int kind) { showKind(kind); }}}));
    for (int index = 0; index < std::ssize(options_.kinds); ++index) {
        tabs->addTab(options_.kinds[index].tabName, {120 + index * options_.tabPitch, 145},
                     {.defaultColor = gColor::blueGray, .overColor = gColor::lightWhite});
    }
    const auto close =
        add(ui::newButton({.image = "assets/image/button/btn46.png", .over = "assets/image/button/btn46_over.png"}),
            {700, 55});
    close->onRelease = withClick({*this, [this] { remove(); }});
    // The first tab fills the page through the listener, so this comes after `content_` and `bar_`
    // exist and the tabs are added. `kinds` needs at least one entry.
    tabs->check(1);
}

void RankAwardPage::showKind(int kind) {
    // Set before the bar is refreshed, because `refreshButtom` ignores a kind that is not the one
    // shown.
    kind_ = kind;
    content_->clear();
    const RankAwardKind& shown = options_.kinds[kind - 1];
    // Without a bar the list reaches down to where the bar would be.
    const Size size{listSize.width, shown.hasBar ? listSize.height : listSize.height + 130};
    if (!options_.frame.empty()) {
        content_->add(ui::newSprite9Image(options_.frame, {708, size.height + 4}, 10), {screen::center.x, listTop - 2},
                      anchor::top);
    }
    if (barImage_) barImage_->isVisible = shown.hasBar;
    const auto list = content_->add(newScrollView({.size = size}), {screen::center.x, listTop}, anchor::top);
    double y = tierGap;
    for (const RankAwardTier& tier : shown.tiers) {
        const auto plate = list->add(newTier(tier, shown), {size.width / 2, y}, anchor::top);
        y += plate->height() + tierGap;
    }
    // Called for a tab without a bar too: it stops the countdown and clears the bar that the
    // previous tab left.
    refreshButtom(kind);
}

Ref<Group> RankAwardPage::newTier(const RankAwardTier& tier, const RankAwardKind& kind) const {
    const auto plate = newGroup();
    // A list that the tier does not have counts as empty, so `lists` may be shorter than the kind
    // calls for.
    const auto count = [&tier](std::size_t list) {
        return list < tier.lists.size() ? static_cast<int>(tier.lists[list].size()) : 0;
    };
    // The height must follow the layout below. Five awards in one list take two rows: 265 + 142 =
    // 407. Lists of 3 and 5 awards take one and two rows: 380 + 2 * 145 = 670.
    const double height = kind.paysTwoLists ? alliancePlateHeight(count(0), count(1)) : personalPlateHeight(count(0));
    plate->add(ui::newSprite9Image(options_.cardImage, {plateWidth, height}, options_.cardEdge), {0, height / 2});
    plate->add(newImage("assets/image/box/box93.png"), {0, 45});
    // The tier's first place stands in for its number, so a card starting at place 1, 2 or 3 gets
    // a medal and one starting at 4 gets the badge with digits.
    plate->add(
        tier.headImage.empty() ? createTierBadge(tier.minRank, tier.minRank, tier.maxRank) : newImage(tier.headImage),
        {0, 45});
    if (!kind.paysTwoLists) {
        plate->add(createAwardGrid(count(0) ? tier.lists[0] : Awards{}, gridLook), {0, 120});
        return plate;
    }
    // With one row and then two, the sections start at 110 and 305 and y ends at 645, within the
    // plate's 670. An empty list that is kept still takes one row.
    double y = 110;
    for (std::size_t list = 0; list < 2; ++list) {
        if (kind.dropsEmptyLists && count(list) == 0) continue;
        const int rows = rowsOf(count(list));
        plate->add(newImage("assets/image/other/topLine.png"), {0, y});
        plate->add(newImage(kind.groupHeads[list]), {0, y});
        plate->add(
            ui::newSprite9Image("assets/image/image9/image99.png", {plateWidth - 40, 142.0 + (rows - 1) * 142}, 20),
            {0, y + 30}, anchor::top);
        plate->add(createAwardGrid(count(list) ? tier.lists[list] : Awards{}, gridLook), {0, y + 31});
        y += rows * 145 + 50;
    }
    return plate;
}

void RankAwardPage::refreshButtom(int kind) {
    // A list opened from one tab may close after another tab was chosen; its refresh must not put
    // the wrong kind's bar on the page.
    if (kind != kind_) return;
    // Stopped before the bar is cleared, since the countdown writes into a label of that bar.
    tick_.cancel();
    bar_->clear();
    if (!options_.kinds[kind - 1].hasBar) return;
    const auto [rank, claim] = options_.ownState(kind);
    const auto mine = bar_->add(newLabel("我的排名：", gColor::hex("fee959")), {30, 1228}, anchor::left);
    bar_->add(newLabel(rank, gColor::hex("fffcb2")), {30 + mine->width(), 1228}, anchor::left);
    bar_->add(createCommonButton(
                  {.text = options_.kinds[kind - 1].listName,
                   .onRelease = withClick({*this,
                                           [this, kind] {
                                               options_.openList(kind, {*this, [this, kind] { refreshButtom(kind); }});
                                           }})}),
              {190, 1290});
    addState(*bar_, kind);
}

void RankAwardPage::addState(Group& bar, int kind) {
    const auto [rank, claim] = options_.ownState(kind);
    const auto button = bar.add(createCommonButton({.text = "領取獎勵"}), claimPlace);
    const auto state = bar.add(newGroup());
    button->setAvailable(true);
    // Comes before the phases, so an award already claimed shows its seal whatever the event is
    // doing.
    if (claim == RankClaim::claimed) {
        button->isVisible = false;
        bar.add(newImage("assets/image/tip/tip22.png"), claimPlace);
        return;
    }
    const PhaseAt phase = options_.window.phaseAt();
    const auto grey = [&](std::string_view text) {
        button->setAvailable(false);
        if (!text.empty()) state->add(newLabel(text, gColor::gray), statePlace, anchor::center);
    };
    // Relies on the order of the phases: those before the run are handled like the run itself,
    // counting down to `phase.until`.
    if (phase.phase <= ActivePhase::running) {
        grey("");
        return countDown(*state, ActivePhase::running, phase.until, kind, *button);
    }
    if (phase.phase == ActivePhase::tallying) {
        grey("");
        return countDown(*state, ActivePhase::tallying, phase.until, kind, *button);
    }
    // An ended claim time outranks an unreached award, so the player is told that it is over and
    // not that the requirement is unmet.
    if (phase.phase == ActivePhase::over) return grey("領獎時間已結束");
    if (claim == RankClaim::unreached) return grey("尚未達到領獎要求");
    if (claim == RankClaim::claimable) countDown(*state, ActivePhase::claiming, phase.until, kind, *button);

    // Only a claimable award gets here, because the other two claim states and the earlier phases
    // have returned. The button is still available and gets its action now.
    button->btn->onRelease = withClick(
        {*this, [this, kind, button, state] {
             options_.claim(
                 kind,
                 {*this, [this, kind, button, state] {
                      // The countdown ends first, as its label goes away with `state` and its end
                      // would otherwise act on a button that has served its purpose.
                      tick_.cancel();
                      button->isVisible = false;
                      state->remove();
                      const auto seal = bar_->add(newImage("assets/image/tip/tip22.png"), claimPlace);
                      animations::seal(*seal, {.onComplete = {*this, [this, kind] { options_.onClaimed(kind); }}});
                  }});
         }});
}

void RankAwardPage::countDown(Group& state, ActivePhase phase, GameTime end, int kind, CommonButton& button) {
    const bool isClaimTime = phase == ActivePhase::claiming;
    const bool isTallyTime = phase == ActivePhase::tallying;
    const std::string_view label = isClaimTime ? "領獎時間：" : isTallyTime ? "統計倒計時：" : "活動倒計時：";
    const Color timeColor = isClaimTime                               ? gColor::green
                            : isTallyTime && options_.isTallyTimeGrey ? gColor::gray
                                                                      : gColor::hex("0fce00");
    // The label ends and the time begins at the same point, x 585, so the two meet whatever their
    // widths.
    const auto text =
        state.add(newLabel(label, isClaimTime ? gColor::hex("fee959") : gColor::gray), statePlace, anchor::right);
    const auto left = state.add(newLabel("", timeColor), statePlace, anchor::left);
    const auto ended = [this, text, left, kind, isClaimTime, button = Ref<CommonButton>(&button)] {
        // The rebuilt bar asks the window for its phase again, which moves an open page on from
        // the run to the tally or the claim.
        if (!isClaimTime) return refreshButtom(kind);
        // The claim time has run out with the page open.
        text->setText("領獎時間已結束");
        text->setColor(gColor::gray);
        left->isVisible = false;
        button->setAvailable(false);
    };
    // Keeping the timer in `tick_` lets the next refresh or a claim stop it. `showsZero` is off
    // only for a claim time with `claimEndsAtZero`; a run or a tally has it on.
    tick_ = gFunc::countDown(
        {.text = left,
         .stages = {{.end = end, .onEnd = {*left, ended}, .showsZero = !(isClaimTime && options_.claimEndsAtZero)}},
         .isCallback = true});
}

}  // namespace tavorin::gUI
