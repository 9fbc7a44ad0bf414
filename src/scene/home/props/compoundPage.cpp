/*
 * Lays out the recipes in a scrolling grid of three columns and hands the chosen one to onChoose.
 * While a cell is built, its glow is stored with a copy of its recipe, and refreshGlows later goes
 * through that list. The glows do not follow the player's goods by themselves, so refreshGlows has
 * to be called again after a change.
 */
#include "scene/home/props/compoundPage.h"

#include <fmt/format.h>

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

constexpr int columns = 3;
constexpr double cellHeight = 280;
constexpr double rowGap = 30;
constexpr Point buttonPlace{0, 96};

}  // namespace

CompoundPage::CompoundPage(Callback<void(const Recipe&)> onChoose)
    : ScrollView({.size = {710, 1060}, .padding = {.top = 40, .bottom = 40}}) {
    int index = 0;
    for (const Recipe& recipe : getCompoundConfig()) {
        // Callback and recipe are copied into the action, so it does not depend on the loop
        // variable. Index 4 is column 1 of row 1 and lands at 133 + 227 = 360 and 140 + 310 = 450.
        add(newCell(recipe, {*this, [onChoose, recipe] { onChoose(recipe); }}),
            Point(133, cellHeight / 2) + layout::gridOffset(index, columns, {227, cellHeight + rowGap}));
        ++index;
    }
    // Has to follow the loop, which fills the list of glows.
    refreshGlows();
}

Ref<Group> CompoundPage::newCell(const Recipe& recipe, Action onChoose) {
    auto cell = newGroup();
    const Bounds edge = cell->add(newImage("assets/image/bg/bg128.png"))->bounds();
    cell->add(newText(userModel().getFormatName(recipe.productFormat), {.size = 26}), {0, 41});
    if (recipe.isOpenLimit()) cell->add(newImage("assets/image/tip/tip79.png"), {edge.left, edge.top}, anchor::topLeft);
    const auto icon = cell->add(gUI::createIconWithNum(recipe.productFormat), {0, -44});
    // A product that comes singly shows no number.
    icon->txtNum->isVisible = recipe.productFormat.amount > 1;
    cell->insertWithTag(fmt::format("recipe{}", recipe.mixID),
                        gUI::createCommonButton({.text = "合成", .btnType = 36, .onRelease = gUI::withClick(onChoose)}),
                        buttonPlace);

    // Takes the same place as the button. The breathing animation works on alpha, so the glow is
    // switched through isVisible and the two do not disturb each other.
    const auto glow = cell->add(newImage("assets/image/box/box27.png"), buttonPlace);
    animations::breathingAlpha(*glow, {.showAlpha = 0.8, .hideAlpha = 0.1});
    glows_.emplace_back(recipe, glow);
    return cell;
}

void CompoundPage::refreshGlows() {
    for (const auto& [recipe, glow] : glows_) glow->isVisible = recipe.isCanCompound();
}

}  // namespace tavorin::bag
