/*
 * Builds a scrolling column of cards, one for each goal of a ladder, and opens it at the first
 * goal still unclaimed. The constructor stacks the cards by the heights addCard returns, and each
 * card reads its state from the shared view model once, when it is built. A claim therefore
 * changes its own card in place, through the button, stamp and grid that addCard hands on, and the
 * column is not rebuilt. The rank dialog is filled from a fresh request at each tap.
 */
#include "scene/active/limitGoalPanel.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/rankDialog.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::active {
namespace {

constexpr Size boxSize{700, 1100};
constexpr Size listSize{660, 800};
constexpr double cardGap = 20;
constexpr double cardTop = 60;      // The position label.
constexpr double cardBottom = 140;  // The condition and the claim.
constexpr gUI::AwardGridOptions gridLook{.perRow = 4, .pitch = {140, 130}};
/// Where the condition wraps; the card's edges stay clear of it.
constexpr double conditionWidth = 640;

// Sets the position number between two images, as one line centred on x = 0.
Ref<Group> createPositionLabel(int i) {
    auto label = newGroup();
    layout::centerInX(0, {label->add(newImage("assets/image/num/8/di.png")),
                          label->add(gUI::createNumImg(i, {.imgType = 24}), {}, anchor::center),
                          label->add(newImage("assets/image/num/8/dang.png"))});
    return label;
}

}  // namespace

LimitGoalPanel::LimitGoalPanel(LimitAwardViewModel& model, const ActiveLimitRow& row, Action onClosed)
    : Popup(0.7), model_(model), row_(row) {
    const auto box = panel().add(gUI::createCommonBox(boxSize.width, boxSize.height), screen::center);
    box->addTitle(fmt::format("assets/image/title/limit_rank2/{}.png", row_.acitveType));
    box->btnClose->onRelease = closeAction(onClosed);
    box->add(newImage("assets/image/tip/tip81.png"), {0, -440});
    box->add(
        gUI::createCommonButton({.text = "玩家進度", .onRelease = gUI::withClick({*this, [this] { showRank(); }})}),
        {0, 480});

    list_ = box->add(newScrollView({.size = listSize}), {0, -400}, anchor::top);
    // `y` is the top of the next card. A card with one row of awards is 60 + 130 + 140 = 330 high,
    // so the one after it starts at 350.
    double y = 0;
    std::optional<double> firstUnclaimed;
    for (int i = 1; i <= std::ssize(row_.reward); ++i) {
        const auto card = list_->add(newGroup(), {listSize.width / 2, y});
        // Taken before addCard moves `y` on, so it holds this card's top, not its bottom.
        if (!firstUnclaimed && !model_.getIsGetAward(row_.acitveType, i)) firstUnclaimed = y;
        y += addCard(*card, i) + cardGap;
    }
    // The last gap is taken off again; with an empty ladder that would give -20, hence the floor
    // at 0.
    list_->setScrollSize({0, std::max(0.0, y - cardGap)});
    if (firstUnclaimed) {
        // How far the list can scroll; content shorter than the list gives 0. Three cards of 330
        // fill 1030, which leaves 230, so a first unclaimed card at 350 scrolls to -230 and the
        // list stops at its end.
        const double range = std::max(list_->contentSize().height - listSize.height, 0.0);
        const double top = -std::min(*firstUnclaimed, range);
        after(33ms, {*list_, [list = list_.get(), top] { list->scrollToPosition({.y = top, .time = 500ms}); }});
    }
    popIn();
}

// Lays the card out from its top edge downwards: label, award grid, condition, then claim. `i`
// counts from 1 and must lie within the ladder, as it is used as an index unchecked.
double LimitGoalPanel::addCard(Group& card, int i) {
    const ActiveLimitRow::Goal& goal = row_.reward[i - 1];
    const Amount progress = model_.progressOf(row_.acitveType).progress;
    const bool isClaimed = model_.getIsGetAward(row_.acitveType, i);
    const bool isReached = goal.goal <= progress;
    const int gridRows = gUI::AwardGrid::rowsFor(static_cast<int>(goal.rewardFormat.size()), gridLook.perRow);
    // The card grows with its awards: two grid rows give 60 + 260 + 140 = 460.
    const double height = cardTop + gridRows * gridLook.pitch.height + cardBottom;

    card.add(ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width, height}, 20), {0, 0}, anchor::top);
    card.add(createPositionLabel(i), {0, 32});
    const auto grid = card.add(gUI::createAwardGrid(goal.rewardFormat, gridLook), {0, cardTop});
    if (isClaimed) grid->putOutLights();

    const double textTop = cardTop + gridRows * gridLook.pitch.height + 10;
    // Green once the goal is reached, red before.
    const Color bracket = gColor::hex(isReached ? "91ed44" : "af4447");
    card.add(ui::newMultiText({.texts = {"領取條件：" + row_.content,
                                         {fmt::format(" ({} / {})", numlib::Y(static_cast<double>(progress)),
                                                      numlib::Y(static_cast<double>(goal.goal))),
                                          bracket}},
                               .size = 22,
                               .width = conditionWidth,
                               .defaultColor = gColor::hex("f7f8f2")}),
             {-conditionWidth / 2, textTop});

    const Point buttonPlace{200, textTop + 50};
    // The stamp is made for an unclaimed goal too, since claim() needs it to land the awards on.
    // It shares its place with the button, which a claimed card does not get.
    const auto stamp = card.add(gUI::newClaimStamp(isClaimed, 0.8), buttonPlace);
    if (isClaimed) return height;
    const auto button = card.add(gUI::createCommonButton({.text = "領取", .width = 160, .height = 60}), buttonPlace);
    button->setAvailable(isReached);
    // The handler is stored on the button itself, so it takes a plain pointer; an owning capture
    // would make the button hold itself.
    button->btn->onRelease = {card, [this, i, stamp, grid, button = button.get()] { claim(i, *button, stamp, grid); }};
    return height;
}

// The button goes when the reply arrives, and the grid's lights go out when the stamp has landed.
// By then the model has recorded the claim.
void LimitGoalPanel::claim(int i, Node& button, const Ref<gUI::ClaimStamp>& stamp, const Ref<gUI::AwardGrid>& grid) {
    gMusic().playEffect("button");
    list_->stopFling();
    const ActiveLimitRow::Goal goal = row_.reward[i - 1];
    model_.reqGetLimitAward(
        {.limitType = row_.acitveType, .goal = goal.goal},
        {button, [&button, stamp, grid](const Awards& reward) {
             button.isVisible = false;
             stamp->stampWithAwards(reward, {.hold = 200ms, .onLanded = {*grid, [grid] { grid->putOutLights(); }}});
         }});
}

void LimitGoalPanel::showRank() {
    model_.reqGetLimitRank(
        row_.acitveType,
        {*this, [this] {
             std::vector<gUI::RankEntry> entries;
             for (const auto& each : model_.data.limitRank) {
                 // A progress that is text rather than a number is shown as 0.
                 const double value = each.progress.number().value_or(0);
                 entries.push_back({.name = each.name, .score = numlib::Y(value)});
             }
             gUI::RankLook look;
             look.rowHeight = 70;
             look.badge.imgType = 10;
             look.colors.podium = {Color::of(0xff0000), Color::of(0xffff00), Color::of(0x00ff00)};
             add(make<gUI::RankDialog>(gUI::RankDialog::Options{
                 .titlePath = "assets/image/title/title52.png",
                 .scoreName = row_.name,
                 .entries = std::move(entries),
                 .ownPlace = model_.data.limitInfo.text(),
                 .ownScore = numlib::Y(static_cast<double>(model_.progressOf(row_.acitveType).progress)),
                 .look = look,
                 .boxSize = {706, 1090},
                 .ownScoreName = row_.content,
                 .ownPlaceName = "排名: "}));
         }});
}

}  // namespace tavorin::active
