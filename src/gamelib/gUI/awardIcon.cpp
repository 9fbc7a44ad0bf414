/*
 * Turns an award tuple into something to show, choosing by the tuple's kind and falling back to
 * the blank box or, in the compact form, to a name. The square icon is the base: the numbered icon
 * wraps it and adds the amount, and the tappable one adds a press handler to that. The compact
 * icon takes its own path through the kinds and scales pictures to the wanted size.
 */
#include "gamelib/gUI/awardIcon.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "engine/draw/pictures.h"
#include "engine/input/press.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/propIcon.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardDetail.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::gUI {
namespace {

constexpr std::string_view blankBox = "assets/image/box/box7.png";

Ref<Node> newResourceIcon(int id) {
    const std::string path = fmt::format("assets/image/props/res/{}.png", id);
    auto icon = newGroup();
    icon->add(newImage(pictures().has(path) ? path : blankBox));
    propIcon::addLight(*icon);
    return icon;
}

Ref<Node> newName(std::string_view name) {
    return ui::newStrokeText(name, {.size = 40, .color = gColor::lightWhite, .strokeColor = gColor::black});
}

Ref<Node> fitted(Ref<Node> icon, double size) {
    icon->setScale(size / std::max({icon->width(), icon->height(), 1.0}));
    return icon;
}

// A servant's award reads as its name and then the number, unless the name holds the total
// already. For other kinds the name stays empty, so the number stands alone.
std::string amountText(const AwardTuple& tuple) {
    if (tuple == AwardTuple{}) return "";
    const std::string name = tuple.kind == AwardKind::servant ? userModel().getFormatName(tuple) : "";
    return nameHoldsAmount(tuple) ? name : name + numlib::YW(static_cast<double>(tuple.amount));
}

}  // namespace

void addBoxLight(Group& icon) {
    icon.add(createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}));
}

bool nameHoldsAmount(const AwardTuple& tuple) {
    return tuple.kind == AwardKind::servant && clientData().data().servantPropsIndex.contains(tuple.sub);
}

// The test for a servant with an `id` comes before the two experience awards, so a servant tuple
// reaches their pictures only with an `id` of 0.
Ref<Node> createIcon(const AwardTuple& tuple) {
    if (tuple.kind == AwardKind::player) return newResourceIcon(tuple.id);
    if (tuple.kind == AwardKind::prop) return propIcon::createIcon(tuple.id);
    if (tuple.kind == AwardKind::servant && tuple.id != 0) return servantFigure::createHeadIcon(tuple.id);
    if (tuple.kind == AwardKind::wife && tuple.id != 0) return wifeFigure::createHeadIcon(tuple.id);
    if (tuple.is(ServantAward::bookExp) || tuple.is(ServantAward::skillExp)) {
        return newImage(fmt::format("assets/image/props/servant_prop/{}.png", tuple.sub));
    }
    return newImage(blankBox);
}

IconWithNum::IconWithNum(const AwardTuple& tuple) : icon(add(createIcon(tuple))) {
    const auto [width, height] = icon->size();
    if (tuple.kind == AwardKind::servant) {
        imgBgRect = add(newRect({width - 10, height * 0.2}, gColor::black), {0, height / 2 - 3}, anchor::bottom);
        imgBgRect->alpha = 0.9;
    }
    txtNum = add(
        ui::newStrokeText(amountText(tuple), {.size = 26, .color = gColor::lightWhite, .strokeColor = gColor::black}),
        {width / 2 - 6, height / 2 - 4}, anchor::bottomRight);
    // On an icon 100 wide, a text of 160 is scaled by 0.5 to 80. It hangs by its bottom right
    // corner and so shrinks towards that corner.
    if (txtNum->width() > width) txtNum->setScale((width - 20) / txtNum->width());
}

Ref<IconWithNum> createIconWithNumNotTap(const AwardTuple& tuple) {
    return make<IconWithNum>(tuple);
}

Ref<IconWithNum> createIconWithNum(const AwardTuple& tuple) {
    auto icon = createIconWithNumNotTap(tuple);
    if (tuple == AwardTuple{}) return icon;
    // Captured by plain reference, so that the handler does not count as an owner of the icon it
    // serves.
    const auto takesTap = [&icon = *icon] {
        if (!icon.isEnabled) gMusic().playEffect("button");
        return icon.isEnabled;
    };
    trackPress(*icon,
               {.isEnabled = {*icon, takesTap}, .onRelease = withClick({*icon, [tuple] { showAwardDetail(tuple); }})});
    return icon;
}

Ref<Node> createAwardIcon(const AwardTuple& tuple, double size) {
    if (tuple.kind == AwardKind::prop) return fitted(propIcon::createIcon(tuple.id), size);
    if (tuple.kind == AwardKind::servant) return newName(userModel().getFormatName(tuple));
    if (tuple.kind != AwardKind::player) return fitted(newImage(blankBox), size);

    const std::string path = fmt::format("assets/image/res/{}.png", tuple.id);
    if (pictures().has(path)) return fitted(newImage(path), size);
    // Without a picture the attribute's name stands in, unscaled, so `size` does not apply to it.
    // An id that the table lacks as well ends as the blank box.
    const BaseAttr* attribute = lookUp(clientData().data().baseAttr, tuple.id);
    return attribute ? newName(attribute->name) : fitted(newImage(blankBox), size);
}

}  // namespace tavorin::gUI
