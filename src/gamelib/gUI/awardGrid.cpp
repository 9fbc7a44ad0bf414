/*
 * Lays awards out as a grid of icons, with optional lights over them that can be put out later.
 * The constructor does all the placing; `lights_` keeps the lights apart so that `putOutLights`
 * can remove them and leave the icons.
 */
#include "gamelib/gUI/awardGrid.h"

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/sprites.h"
#include "tools/grid.h"

namespace tavorin::gUI {

AwardGrid::AwardGrid(const Awards& awards, AwardGridOptions options)
    : options_(options), rows_(rowsFor(static_cast<int>(awards.size()), options.perRow)) {
    // With two rows of five, seven awards get ten cells; indexes 7 to 9 hold empty icons that take
    // no tap and no light.
    const int cells = options.fillsLastRow ? rows_ * options.perRow : static_cast<int>(awards.size());
    for (int index = 0; index < cells; ++index) {
        const Point place = layout::gridCentre(index, options.perRow, options.pitch);
        const bool isAward = index < std::ssize(awards);
        add(isAward && options.isTappable ? createIconWithNum(awards[index])
                                          : createIconWithNumNotTap(isAward ? awards[index] : AwardTuple{}),
            place)
            ->setScale(options.iconScale);
        if (isAward && options.glow)
            lights_.push_back(add(createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}), place));
    }
}

void AwardGrid::putOutLights() {
    for (Ref<Node>& light : lights_) discard(light);
    lights_.clear();
}

Ref<AwardGrid> createAwardGrid(const Awards& awards, AwardGridOptions options) {
    return make<AwardGrid>(awards, options);
}

}  // namespace tavorin::gUI
