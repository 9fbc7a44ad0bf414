/*
 * Builds the card shown after a fight or a boss strike, with its look and contents chosen from the
 * outcome. A win lists the awards, a win that clears the map adds a line on prestige, and a loss
 * gives encouragement and hints. The player's state must already be updated, because the prestige
 * line compares the map the player now stands on with the one before it.
 */
#include "scene/map/campaign/fightResult.h"

#include <fmt/format.h>

#include "gamelib/battle/resultCard.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/warmHint.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

ResultCard::Options lookOf(FightKind kind, const FightOutcome& outcome) {
    constexpr double winHeight = 280;
    // Tested before isWin, since clearing the map is also a win. The prestige line takes extra
    // room, so this card is 300 high instead of 280.
    if (outcome.isAllGo())
        return {.title = "assets/image/tip/tip26.png", .particles = "assets/particle/3.json", .height = winHeight + 20};
    if (outcome.isWin()) return {.particles = "assets/particle/4.json", .height = winHeight};
    if (kind == FightKind::army) return {.isWin = false};
    return {.isWin = false, .background = "assets/image/bg/bg57.png", .title = "assets/image/tip/tip67.png"};
}

void addPrestigeLine(Group& body) {
    const MapRow* current = userModel().getCurMapConfig();
    const MapRow* cleared = userModel().getPreMapConfig();
    // A missing row counts as 0. With 30 for the current map and 20 for the one before, the gain
    // is 10.
    const double gain = (current ? current->prestige * 1.0 : 0) - (cleared ? cleared->prestige : 0);
    const ui::TextPiece amount(fmt::format("+{}", gain), gColor::green);
    body.add(ui::newMultiText({.texts = {"名望", amount, ",每日名望產出", amount}, .size = 28, .width = 550}), {0, 116},
             anchor::center);
}

void addWin(ResultCard& card, const FightOutcome& outcome) {
    card.title().y += 30;
    if (outcome.isAllGo()) addPrestigeLine(card.body());
    layout::Nodes icons;
    // Icons move down from 180 to 212 when the prestige line sits above them. They are all placed
    // at x 0 first and then spread around the centre with gaps of 30.
    for (const AwardTuple& award : outcome.awards)
        icons.push_back(card.body().add(gUI::createIconWithNumNotTap(award), {0, outcome.isAllGo() ? 212 : 180}));
    layout::centerInX(0, icons, 30);
}

void addLoss(ResultCard& card) {
    card.body().add(newText("戰斗失敗", {.size = 30}), {0, 100});
    card.body().add(newText("請官老爺再接再厲哦！", {.size = 26}), {0, 156});
    card.add(gUI::showWarmHint(FightViewModel::getWarmHintText()));
}

}  // namespace

Ref<Group> createFightResult(FightKind kind, const FightOutcome& outcome, Action onComplete) {
    const auto card = make<ResultCard>(lookOf(kind, outcome));
    if (outcome.isWin()) {
        addWin(*card, outcome);
    } else {
        addLoss(*card);
    }
    card->show(gUI::withClick({*card, [card, onComplete] {
                                   card->remove();
                                   onComplete();
                               }}));
    return card;
}

}  // namespace tavorin::campaign
