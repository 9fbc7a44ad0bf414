/*
 * Carries out the screen changes that arenas have in common by handing each to the function or
 * view that draws it, with this object as the shared context.
 */
#include "gamelib/gMusic.h"
#include "scene/map/yamen/hallParts.h"

namespace tavorin::yamen {

void SharedArenaScreens::preFightView(std::optional<bool> showShop) {
    openPreFightBoard(*this, showShop);
}

void SharedArenaScreens::fightAnimations(bool isOver) {
    playDuel(*this, isOver);
}

void SharedArenaScreens::createRivalView(int servantID, bool isResult) {
    openRivalView(*this, servantID, isResult);
}

void SharedArenaScreens::createComboAwardView(int kills, Action done) {
    view().add(make<ComboAwardFlip>(model(), kills, std::move(done)));
}

void SharedArenaScreens::openHall() {
    gMusic().rePlayBGM("yamen");
    createMainView();
    const YamenData& data = model().data;
    const int combo = data.lastCombo;
    // The award is offered on entry only if the last streak stands exactly at a reward step and is
    // not yet collected: a streak of 5 passes when getCurNeedWinNum(5) returns 5, but not when it
    // returns 10.
    if (combo > 0 && combo == model().getCurNeedWinNum(combo) && data.haveReceive == 0) createComboAwardView(combo, {});
}

}  // namespace tavorin::yamen
