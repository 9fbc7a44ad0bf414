/*
 * Gives the shared store this skin's look. The store asks for the skin once its own work needs it
 * drawn here: drawSkin adds the fixed pictures and returns the nodes and measures to work with,
 * and newProductCard builds a card for one product.
 */
#include <fmt/format.h>

#include "scene/home/recharge/store.h"
#include "ui/ui.h"

namespace tavorin::alternateSkin {
namespace {

constexpr Point barPlace{375, 278};
// Applied to the bar and to its background alike, so that the two stay aligned: the bar's 672
// becomes about 618.
constexpr double barNarrowing = 0.92;

std::string storePicture(std::string_view file) {
    return fmt::format("scene/scene_1/image/recharge/{}", file);
}

class RechargeView final : public recharge::Store {
    Skin drawSkin() override {
        add(newImage(storePicture("bg1.jpg"), screen::size), screen::center);
        add(newImage(storePicture("tip1.png")), {300, 212});
        add(newImage(storePicture("progress1_bg.png")), barPlace)->xScale = barNarrowing;
        const auto bar = add(ui::newSprite9Image(storePicture("progress1.png"), {672, 19}), barPlace);
        bar->xScale = barNarrowing;
        // Braced members are evaluated in the order written, so this list also sets the drawing
        // order: the progress text is added after the bar and lies over it.
        return {.btnClose = insertWithTag("btnClose", ui::newButton({.image = storePicture("btn1.png")}), {695, 55}),
                .txtGold = add(newText("", {.size = 26}), {110, 140}, anchor::left),
                .txtProgress = add(newText("", {.size = 26}), barPlace),
                .bar = gUI::pakProgress(bar, 100),
                .badge = add(newGroup(), {450, 212}),
                .nextLevelLine = add(newGroup(), {375, 332}),
                .page = add(newGroup(), {375, 468}),
                .productsTab = addTabGroup("充值", 135),
                .privilegesTab = addTabGroup("VIP特權", 315),
                .tabLook = {.defaultColor = gColor::lightWhite,
                            .overColor = gColor::deepCoffee,
                            .overStrokeColor = gColor::color3,
                            .defaultNameY = 0,
                            .overNameY = 0},
                .productPitch = {325, 270},
                .privileges = {.size = {640, 790},
                               .cardPath = "scene/scene_1/image/recharge/image1.png",
                               .litInk = gColor::rgb(74, 44, 0),
                               .greyInk = gColor::rgb(116, 103, 101)}};
    }

    // The caption is added after the button, so it is drawn on top of it.
    Ref<Group> addTabGroup(std::string_view caption, double x) {
        auto tab = add(newGroup(), {x, 420});
        tab->insertWithTag("btn", ui::newButton({.image = storePicture("tab1.png")}));
        tab->insertWithTag("btnName", ui::newStrokeText(caption, {.size = 28}));
        return tab;
    }

    Ref<Group> newProductCard(int index) const override {
        auto cell = newGroup();
        // The index is the file name, so each index that is passed in needs its own picture: 3
        // shows 3.png.
        const auto picture = cell->add(newImage(storePicture(fmt::format("{}.png", index))));
        const Bounds edge = picture->bounds();
        // The corner is read from the picture's bounds, so the badge keeps to it whatever the
        // picture's size. The name is given to the badge, not to the cell.
        cell->add(newImage(storePicture("first.png")), {edge.left, edge.top}, anchor::topLeft)->name = "double";
        return cell;
    }
};

// Reached both through the redirect of "home.rechargeView" and directly from the common box's add
// button.
const SceneEntry<RechargeView> entry{"scene_1.scene.rechargeView"};

}  // namespace
}  // namespace tavorin::alternateSkin
