/*
 * Holds what tells the two sides of the fight apart and builds the small plates that show it.
 * `SideStyle::of` keeps one constant record for each side, and both plate makers take their
 * pictures and colours from it, so the layout code needs no tests of its own for them. The plates
 * come back as groups that have not been placed; the caller adds them where it wants them.
 */
#include "scene/map/allianceFight/sidePlates.h"

#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/numImg.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {

// Both records are function statics: they are built on the first call and live until the program
// ends, so a caller may keep the reference.
const SideStyle& SideStyle::of(int side) {
    static const SideStyle left{.areaPlate = "assets/image/image9/image140.png",
                                .areaDigits = 44,
                                .namePlate = "assets/image/bg/bg219.png",
                                .nameColor = gColor::blue5,
                                .base = "assets/image/scene/alliance/bg/bg15.png",
                                .rosterBacking = "assets/image/scene/alliance/bg/bg17.png",
                                .rosterFrame = "assets/image/image9/image158.png",
                                .memberRow = "assets/image/image9/image131.png",
                                .memberColor = gColor::blue5,
                                .markColor = gColor::blue1};
    // `memberColor` is left out here and stays unset, so the right side's rows use the game's own
    // text colour.
    static const SideStyle right{.areaPlate = "assets/image/image9/image141.png",
                                 .areaDigits = 43,
                                 .namePlate = "assets/image/bg/bg218.png",
                                 .nameColor = gColor::color3,
                                 .base = "assets/image/scene/alliance/bg/bg16.png",
                                 .rosterBacking = "assets/image/scene/alliance/bg/bg18.png",
                                 .rosterFrame = "assets/image/image9/image157.png",
                                 .memberRow = "assets/image/image9/image130.png",
                                 .markColor = gColor::deepYellow};
    // There is no range check: a side of 0 or 3 also gets the right style.
    return side == 1 ? left : right;
}

Ref<Group> createAreaPlate(int side, int areaType) {
    const SideStyle& style = SideStyle::of(side);
    const auto plate = newGroup();
    plate->add(ui::newSprite9Image(style.areaPlate, {130, 46}));
    const auto digits =
        plate->add(gUI::createNumImg(std::to_string(gFunc::getPlat(areaType)) + "q", {.imgType = style.areaDigits}));
    // The width depends on the number shown, so the shift is worked out after the digits are
    // built: digits 60 wide start at x = -30.
    digits->x = -digits->width() / 2;
    return plate;
}

Ref<Group> createNamePlate(int side, const std::string& allianceName) {
    const SideStyle& style = SideStyle::of(side);
    const auto plate = newGroup();
    plate->add(newImage(style.namePlate));
    plate->add(newText(allianceName, {.size = 24, .color = style.nameColor}), {0, 0}, anchor::center);
    return plate;
}

// An unknown position gives an empty string, so a caller that puts the label before a nickname is
// left with the nickname alone.
std::string positionLabel(int position) {
    switch (position) {
        case 1: return "【盟   主】";
        case 2: return "【副盟主】";
        case 3: return "【精   英】";
        case 4: return "【成   員】";
        default: return "";
    }
}

}  // namespace tavorin::allianceFight
