/*
 * Sets up the battle board inside a popup for a fight whose result is already known, and lets the
 * board play towards that result. Playback begins once the popup has popped in, and `onFought` is
 * handed to the board for the end.
 */
#include "scene/map/crusade/fightPanel.h"

#include <fmt/format.h>

#include "gamelib/battle/armyBoard.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::crusade {

Ref<Group> createFightPanel(const Fight& fight, Action onFought) {
    const auto popup = make<gUI::Popup>(0.7);
    const auto board = popup->panel().add(make<ArmyBoard>(1));
    // These parts are hidden and not removed, so `gBack/topBg` can still be looked up below to
    // place the crusade's own header.
    for (const char* unused : {"imgClose", "gRole/btnStart", "gChat", "gBack/topBg", "gBack/txtStrongholdName"})
        board->f<Node>(unused)->isVisible = false;
    const Point header = board->f<Node>("gBack/topBg")->position();
    board->add(newImage("assets/image/image9/image5.png"), header);
    board->add(newImage("assets/image/title/title145.png"), header);

    const MapNpcRow npc = TaofaViewModel::getNpcConfig(fight.enemy.npcID);
    board->muster({.own = {.name = userModel().data.nickName, .force = fight.myPower, .soldiers = fight.mySoldier},
                   .enemy = {.name = npc.name,
                             .office = fmt::format("第{}波", fight.wave),
                             .force = fight.enemy.npcPower,
                             .soldiers = fight.enemy.soldier},
                   .npcID = npc.npcID,
                   .fullSoldiers = fight.enemy.soldier,
                   .pace = crusadePace});
    const ArmyBoard::Outcome outcome{.isWon = fight.isWon, .survivors = fight.survivors};
    popup->popIn({*board, [board, outcome, onFought] { board->fight(outcome, onFought); }});
    return popup;
}

}  // namespace tavorin::crusade
