/*
 * Lays out the player's head, influence, office and four resource labels, with a button that leads
 * to the recharge screen; only the labels are kept for later redrawing.
 */
#include "scene/map/find/playerCard.h"

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::visits {

PlayerCard::PlayerCard() {
    add(newImage("assets/image/find/card.png"), {0, 120}, anchor::topLeft);
    add(newImage("assets/image/hub/headGround.png"), {97, 212});
    gUI::addOwnHead(*add(newGroup(), {100, 266}), 2.2);
    add(newText("勢力", {.size = 26, .color = gColor::deepYellow}), {205, 160}, anchor::left);
    gUI::showInfluence(*add(newGroup(), {270, 161}));
    add(playerFigure::createOfficeNameImg(), {525, 160}, anchor::left);

    using enum PlayerValue;
    for (const PlayerValue resource : {money, soldier, food, gold}) {
        // Taken before the label is pushed, so the cells run from 0 for money to 3 for gold; read
        // afterwards, it would leave the first cell empty.
        const auto index = amounts_.size();
        amounts_.push_back(
            add(make<gUI::ResourceLabel>(resource), Point(300, 212) + layout::gridOffset(index, 2, {240, 50})));
    }
    const Action recharge{*this, [] { gFunc::gotoScene("home.rechargeView"); }};
    insertWithTag("btnRecharge",
                  ui::newButton({.image = "assets/image/hub/recharge.png", .onRelease = gUI::withClick(recharge)}),
                  {668, 262});
}

void PlayerCard::refresh() {
    // Influence and office name are not touched here.
    for (const auto& amount : amounts_) amount->refresh();
}

}  // namespace tavorin::visits
