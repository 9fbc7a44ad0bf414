/*
 * Shows one city as a building over a name plate, in one of three states: plain, current or
 * passed. `makeCurrent` adds the highlight and the tap handlers, and `pass` later shuts those
 * handlers through a shared flag and stamps the plate. A marker may also be passed without ever
 * having been current.
 */
#include "scene/map/trade/cityMarker.h"

#include <fmt/format.h>

#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::trade {
namespace {

constexpr Size plateSize{160, 35};
/// The pictures up to this one are drawn larger than the rest.
constexpr int lastLargeImage = 3;

}  // namespace

CityMarker::CityMarker(const City& city)
    : building_(add(newOptionalImage(city.buildingPath()))), plate_(add(newGroup(), {0, 40})) {
    building_->setScale(city.imageID <= lastLargeImage ? 0.4 : 0.6);
    const auto label = newText(fmt::format("{}.{}", city.levelNum, city.levelName));
    // The plate grows for long names alone: a label 150 wide keeps the plate at 160, one 170 wide
    // makes it 190.
    const double width = label->width() > plateSize.width ? label->width() + 20 : plateSize.width;
    plate_->add(ui::newSprite9Image("assets/image/scene/trade/box/box1.png", {width, plateSize.height}, 12));
    plate_->add(label);
}

void CityMarker::makeCurrent(const Action& onTap) {
    building_->name = "currentCity";
    frame_ = add(newImage("assets/image/scene/trade/box/box7.png"), plate_->position());
    // The frame is stretched to the plate's width plus 3% of its own: with a plate of 190 and a
    // picture of 200 the scale is 0.98.
    frame_->xScale = plate_->width() / frame_->width() + 0.03;
    animations::breathingAlpha(*frame_, {.showAlpha = 1, .hideAlpha = 0});

    const auto pointer = add(newImage("assets/image/scene/trade/other/current.png"), {0, -60});
    pointer->setScale(0.8);
    animations::upDownAction(*pointer);

    // The lambda reads the flag when it is asked, so `pass` closes both tap targets without having
    // to unhook them.
    const Callback<bool()> isOpen{*this, [this] { return !isPassed_; }};
    gFunc::setTap(*building_, onTap, {.pressedScale = 0.35, .isEnabled = isOpen});
    gFunc::setTap(*plate_, onTap, {.pressedScale = 0.95, .isEnabled = isOpen});
}

void CityMarker::pass() {
    isPassed_ = true;
    // `frame_` is set by `makeCurrent` alone, so it is still unset for a city that is stamped
    // right after its creation.
    discard(frame_);
    add(newImage("assets/image/scene/trade/other/pass.png"), plate_->position() + Point(plate_->width() / 2 - 18, -24));
}

}  // namespace tavorin::trade
