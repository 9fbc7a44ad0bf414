/*
 * Draws the frame that the home screen and the city map of this skin share: portrait, name,
 * influence, resources and the row of bottom buttons. The constructor builds each part once, in
 * drawing order from the background up, and keeps the texts and red dots that can change. The two
 * refresh methods then rewrite just those, without adding nodes. Navigation goes through one
 * helper that opens a scene by name.
 */
#include "scene/scene_1/commonBox.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::alternateSkin {
namespace {

constexpr Size portraitSize{103, 130};
constexpr Point portraitPlace{76, 86};
/// In two rows of two.
constexpr Amount PlayerData::*shownValues[] = {&PlayerData::money, &PlayerData::soldier, &PlayerData::food,
                                               &PlayerData::gold};

// Captures the view itself, not a copy of the text, so the characters behind the name must outlive
// the returned action.
Action opening(const Node& owner, std::string_view scene) {
    return {owner, [scene] { gFunc::gotoScene(scene); }};
}

}  // namespace

std::string barPicture(std::string_view name) {
    return fmt::format("scene/scene_1/image/commonBox/{}.png", name);
}

CommonBox::CommonBox(CloseButton closeButton) {
    add(newImage(barPicture("imgBg"), screen::size), screen::center);
    addPortrait();
    gFunc::setTap(*insertWithTag("btnAdd", newImage(barPicture("btnAdd")), {640, 134}),
                  opening(*this, "scene_1.scene.rechargeView"));
    addValues();
    if (closeButton == CloseButton::present) {
        insertWithTag("btnClose",
                      ui::newButton({.image = barPicture("btnClose"), .onRelease = opening(*this, "map.mapView")}),
                      {705, 45});
    }
    addBottomRow();
    // The refreshes come last because they write into the texts and dots created by the steps
    // above.
    refreshTopMsg();
    refreshRed();
}

void CommonBox::addPortrait() {
    if (userModel().getIsCanUp()) {
        const auto glow =
            add(gUI::createEffectSprite({.name = "box_light", .time = 1500ms, .loop = endless}), portraitPlace);
        glow->setColor({1, 1, 0});
        glow->setScale(1.1);
    }
    const auto portrait = insertWithTag("head", newContainer(portraitSize), portraitPlace);
    portrait->add(newSensor(portraitSize));
    const double scale = userModel().data.figureID > 1000 ? 0.81 : 0.9;
    // The offset grows with the scale, 174.15 at 0.81 and 193.5 at 0.9, so the point 215 units
    // above the body's origin lands on the same spot for both kinds of figure.
    portrait->add(playerFigure::createBody(), {0, 215 * scale})->setScale(scale);
    Mask& mask = portrait->setMask("assets/image/other/mask5.jpg");
    // This replaces the whole mask, so the picture just loaded has to be carried over by hand.
    mask = {.picture = mask.picture, .x = 5, .y = 60, .xScale = 0.48, .yScale = 1.2};
    gFunc::setTap(*portrait, gUI::withClick(opening(*this, "home.userView")));
}

void CommonBox::addValues() {
    nickName_ = add(newText("", {.size = 30}), {screen::center.x, 24});
    add(playerFigure::createOfficeNameImg(), {160, 64}, anchor::left);
    influence_ = add(newGroup(), {450, 64});
    influence_->setScale(0.9);
    // The column is index % 2 and the row index / 2: gold, index 3, lands at x 204 + 230 = 434 and
    // y 102 + 36 = 138.
    for (int index = 0; index < std::ssize(shownValues); ++index)
        values_.push_back(add(newText("", {.size = 24}), {204 + index % 2 * 230, 102 + index / 2 * 36}, anchor::left));
}

void CommonBox::addBottomRow() {
    constexpr double overlap = 9;
    double x = 70;
    for (const gUI::BottomButton& entry : gUI::bottomButtons()) {
        const auto button = insertWithTag(entry.node, newGroup(), {x, 1275});
        // The picture's number is taken before this button's dot is stored, so the first button
        // gets btn1. Each next button starts a picture's width less 9 further right.
        x += button->add(newImage(barPicture(fmt::format("btn{}", dots_.size() + 1))))->width() - overlap;
        dots_.push_back(button->insertWithTag("imgRed", newImage(barPicture("red")), {40, -32}));
        gFunc::setTap(*button, gUI::withClick(opening(*this, entry.scene)));
    }
    gUI::spreadBottomButtons(*this);
}

void CommonBox::refreshTopMsg() {
    const PlayerData& player = userModel().data;
    nickName_->setText(player.nickName);
    gUI::showInfluence(*influence_);
    for (std::size_t index = 0; index < values_.size(); ++index)
        values_[index]->setText(numlib::Y(player.*shownValues[index]));
}

void CommonBox::refreshRed() {
    // Dots and entries are paired by position, so the list must keep the order and length it had
    // when the row was built.
    const std::vector<gUI::BottomButton> buttons = gUI::bottomButtons();
    for (std::size_t index = 0; index < dots_.size(); ++index) dots_[index]->isVisible = buttons[index].isRed;
}

}  // namespace tavorin::alternateSkin
