/*
 * Lets the player choose a figure from two tabs of ten and shows the choice in a large preview. A
 * tab leads to showSlots, which rebuilds the cells and draws one at random. That draw and a tap on
 * a cell both go through choose, which marks the frame, stores figureID_ and has showPreview bring
 * the new figure in. frames_ and slot_ belong to the tab now shown and start afresh with it.
 */
#include "gamelib/gUI/figurePicker.h"

#include <fmt/format.h>

#include <array>

#include "engine/system/random.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/tabs.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

struct FigureTab {
    const char* picture;
    int firstFigure;
};

constexpr int firstWoman = 1001;
constexpr std::array figureTabs{FigureTab{"assets/image/button/btn80_over.png", 1},
                                FigureTab{"assets/image/button/btn81_over.png", firstWoman}};
constexpr Point firstTab{-300, -100};
constexpr double tabPitch = 110;

constexpr int slotCount = 10;
constexpr int slotsInRow = 5;
constexpr double slotPitch = 150;
constexpr const char* framePath = "assets/image/image9/image84.png";

constexpr double slideDistance = 616;
constexpr Milliseconds slideTime = 100ms;

Ref<Group> newFigure(int figureID) {
    constexpr int highestOffice = 18;
    return playerFigure::createBody({.figureID = figureID, .officeLV = highestOffice});
}

Ref<Node> newThumbnail(int figureID) {
    const bool isWoman = figureID >= firstWoman;
    auto window = newContainer({120, 140});
    window->add(newFigure(figureID), {-5, isWoman ? 168 : 180})->setScale(isWoman ? 0.7 : 0.75);
    return window;
}

}  // namespace

FigureChooser::FigureChooser() {
    add(ui::newMaskLayer(0.5));
    layout_ = add(ui::load("assets/json/roleCreateView.json"), screen::center);
    // Added before the tabs, because picking a tab ends in showPreview, which fills this holder.
    previewHolder_ = layout_->f("gRole")->add(newGroup());
    createTab();
}

void FigureChooser::createTab() {
    const auto show = [this](int tab) { showSlots(figureTabs.at(tab - 1).firstFigure); };
    const auto tabs = layout_->f("gRole")->add(make<TabBar>({.listener = {*this, show}}));
    for (const FigureTab& look : figureTabs) {
        // The count is taken before the tab is added, so the tabs stand at y -100 and 10.
        const auto tab = tabs->add(newGroup(), firstTab + Point(0, tabPitch * tabs->count()));
        tab->insertWithTag("btn", ui::newButton({.image = look.picture}));
        tabs->addTab(
            *tab, {.onHover = {*tab, [tab] { tab->setScale(1); }}, .outHover = {*tab, [tab] { tab->setScale(0.8); }}});
    }
    tabs->check(1);
}

void FigureChooser::showSlots(int firstFigure) {
    layout_->f("gHead")->clear();
    frames_.clear();
    // With -1, choose cannot take the drawn slot for the one already chosen, and the preview
    // enters from the right.
    slot_ = -1;
    for (int slot = 0; slot < slotCount; ++slot) addSlot(slot, firstFigure + slot);
    // The cells come first, as choose walks through ten frames. Slot 3 of the second tab is figure
    // 1004.
    const int drawn = rng().between(0, slotCount - 1);
    choose(drawn, firstFigure + drawn);
}

void FigureChooser::addSlot(int slot, int figureID) {
    // Columns run from -2 to 2: slot 7 gives (0, 1), placed at (0, 150).
    const Point place(slot % slotsInRow - slotsInRow / 2, slot / slotsInRow);
    const auto cell =
        layout_->f("gHead")->insertWithTag(fmt::format("figure{}", figureID), newGroup(), place * slotPitch);
    const auto background = cell->add(newImage("assets/image/bg/bg166.png"));
    cell->add(newThumbnail(figureID));
    cell->add(ui::newButton({.image = newSensor(background->size()),
                             .over = framePath,
                             .onRelease = {*this, [this, slot, figureID] { choose(slot, figureID); }}}));
    frames_.push_back(cell->add(newImage(framePath)));
}

void FigureChooser::choose(int slot, int figureID) {
    if (slot == slot_) return;
    gMusic().playEffect("button");
    for (int each = 0; each < slotCount; ++each) frames_[each]->isVisible = each == slot;
    figureID_ = figureID;
    // Compares with the former slot, so slot_ must change after this call.
    showPreview(slot > slot_);
    slot_ = slot;
}

void FigureChooser::showPreview(bool isFromRight) {
    const Ref<Node> old = std::exchange(preview_, previewHolder_->add(newFigure(figureID_)));
    preview_->setScale(1.6);
    if (!old) return;

    const double entrance = isFromRight ? slideDistance : -slideDistance;
    // The old figure may still be sliding in, and that tween would pull it back towards 0.
    tween::cancel(*old);
    tween::to(*old, {.x = -entrance, .time = slideTime, .onComplete = {*old, [old] { old->remove(); }}});
    // Set at once, so the new figure waits outside during its delay, while the old one leaves on
    // the opposite side.
    preview_->x = entrance;
    tween::to(*preview_, {.x = 0, .time = slideTime, .delay = slideTime});
}

}  // namespace tavorin::gUI
