/*
 * Draws the street of other players' feasts and lets the player walk into one. redraw clears the
 * group and rebuilds it from the model's feastList through drawPlace, which gives an occupied
 * place a tap handler that leads to enter. That sends the request, and its reply decides between
 * opening the house and redrawing the street. Where a place carries a replaced feast, drawPlace
 * also plays the change from the old building to the new one, with a mask over the scene's view
 * while the old one leaves.
 */
#include "scene/map/feast/feastStreet.h"

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "scene/map/feast/feastHouse.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr double leftX = 145;
constexpr double rightX = 615;
constexpr double firstY = 615;
constexpr double pitch = 255;
constexpr double slide = 500;

/// The building and, under it, the host's plate; nothing for an empty place.
Ref<Group> newBuilding(const StreetFeast& feast) {
    auto building = newGroup();
    if (feast.type <= 0) return building;
    building->add(newPicture(fmt::format("city/{}.png", feast.type)));
    const bool isFamily = feast.type == 1;
    building->add(newImage(isFamily ? "assets/image/box/box99.png" : "assets/image/box/box98.png"), {0, 65});
    const Color ink = !isFamily ? gColor::deepYellow : feast.isMarked ? gColor::blue1 : gColor::white;
    building->add(newText(feast.hostName, {.size = 20, .color = ink}), {0, 65});
    return building;
}

}  // namespace

FeastStreet::FeastStreet(FeastScene& scene) : scene_(scene) {
    redraw();
}

void FeastStreet::redraw() {
    clear();
    int position = 0;
    for (const StreetPlace& place : scene_.model.data().feastList) drawPlace(place, ++position);
}

void FeastStreet::drawPlace(const StreetPlace& place, int position) {
    const double x = position % 2 == 1 ? leftX : rightX;
    // Integer division puts two positions on a row: 1 and 2 share y 615, 3 and 4 share 615 + 255 =
    // 870.
    const auto group = add(newGroup(), {x, firstY + (position - 1) / 2 * pitch});
    // The direction follows the place's number, not its position in the list: even numbers leave
    // to the right, odd ones to the left.
    const double away = place.number % 2 == 0 ? slide : -slide;
    const auto current = group->add(newBuilding(place.current));
    if (place.current.type > 0) {
        // The handler holds its own copy of the place, because the reply to reqIntoFeast replaces
        // the feastList that this reference points into.
        gFunc::setTap(*current, gUI::withClick({*this, [this, place] { enter(place); }}));
    }
    if (place.replaced.type <= 0) return;

    gUI::toast("宴會正在刷新！");
    const auto mask = scene_.view.add(ui::newMaskLayer(0.01));
    const auto replaced = group->add(newBuilding(place.replaced));
    const bool hasCurrent = place.current.type > 0;
    current->isVisible = false;
    // Runs once the old building is out. The mask goes before the early return, so that a place
    // left without a new feast gives it up too.
    const Action slideIn{*current, [current, mask, hasCurrent, away] {
                             mask->remove();
                             if (!hasCurrent) return;
                             current->isVisible = true;
                             current->x = away;
                             tween::to(*current, {.x = 0, .time = 300ms});
                         }};
    // A street redrawn in the middle of the slide must not leave the mask behind.
    tween::to(*replaced, {.x = away,
                          .time = 300ms,
                          .delay = 200ms,
                          .onComplete = {*replaced,
                                         [replaced, slideIn] {
                                             replaced->isVisible = false;
                                             slideIn();
                                         }},
                          .onCancel = {*mask, [mask] { mask->remove(); }}});
}

void FeastStreet::enter(const StreetPlace& place) {
    // Judges the place by the list that came with the reply: a feast that ended in the meantime
    // has lost its host name there, and the street is redrawn instead of entered.
    const auto opened = [this, number = place.number] {
        if (scene_.model.getIsFeastOver(number)) return redraw();
        openFeastHouse(scene_);
    };
    scene_.model.reqIntoFeast(place.current.hostID, place.current.openTime, place.number, {*this, opened});
}

}  // namespace tavorin::feast
