#include "scene/map/prisoner/arrivalPopup.h"

#include <fmt/format.h>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/gColor.h"
#include "ui/ui.h"

namespace tavorin::prison {

ArrivalPopup::ArrivalPopup(const Prisoner& prisoner) : Popup(0.5) {
    const auto cell = panel().add(newGroup(), screen::center - Point(0, 50));
    cell->add(ui::newSprite9Image("assets/image/map/fightFrame.png", {680, 740}, 48), {0, 50});
    cell->add(newImage("assets/image/bg/bg138.jpg"));
    cell->add(npcFigure::createBody(prisoner.imageID), {0, 300}, anchor::bottom);
    cell->add(newImage("assets/image/title/title81.png"), {0, -318});
    cell->add(newOptionalImage(fmt::format("assets/image/num/23/{}.png", prisoner.prisonerID)), {-32, -318});
    cell->add(
        ui::newMultiText({.texts = {"啟稟大人，犯人", {prisoner.name + " ", gColor::yellow}, "已押到！聽候大人發落"},
                          .size = 26,
                          .width = 620}),
        {0, 352}, anchor::center);
    tween::from(*cell, {.y = cell->y - 100, .alpha = 0, .time = 700ms, .onComplete = {*this, [this] {
                                                                                          shade().onTap(closeAction());
                                                                                      }}});
}

}  // namespace tavorin::prison
