/*
 * Shows the energy for summons and wires up three buttons: a random summons, a summons of all, and
 * the restoring of energy. The energy label drives the choice between them: on its refresh it
 * hands the energy read from the view model to chooseButton, which passes it on together with the
 * one-key setting. Requests go to the view model and their results return through the callbacks in
 * Options, so the bar leaves any redrawing after a request to its owner.
 */
#include "scene/home/wife/summonsBar.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

constexpr double oneKeyY = 1292;

bool isOneKeyOffered() {
    return userModel().sceneData.oneKeySwitch.oneKeyWife;
}

}  // namespace

SummonsBar::SummonsBar(const Options& options) : options_(options) {
    // The energy comes last, because its refresh callback uses buttons_ and, through isOneKey(),
    // hasOneKeyBox_.
    addButtons();
    if (isOneKeyOffered()) addOneKeyBox();
    addEnergy();
}

void SummonsBar::addButtons() {
    // Turns a member function into a click handler that is tied to this bar, so the three buttons
    // share one wrapper.
    const auto click = [this](void (SummonsBar::*action)()) {
        return gUI::withClick({*this, [this, action] { (this->*action)(); }});
    };
    buttons_ =
        add(make<gUI::OneKeyButtons>(
                {.single = gUI::createCommonButton(
                     {.text = "隨機傳喚", .width = 190, .height = 69, .onRelease = click(&SummonsBar::summon)}),
                 .oneKey = gUI::createCommonButton(
                     {.text = "一鍵傳喚", .width = 190, .height = 69, .onRelease = click(&SummonsBar::summonAll)}),
                 .restore = gUI::createCommonButton({.text = "恢復精力",
                                                     .width = 190,
                                                     .height = 69,
                                                     .btnType = 13,
                                                     .onRelease = click(&SummonsBar::askToRestore)})}),
            {620, 1258});
    buttons_->name = "btnSummons";
}

void SummonsBar::addOneKeyBox() {
    // While this stays false, isOneKey() is false too, whatever choice the scene data still holds.
    hasOneKeyBox_ = checkLimit(OneKeyFeature::wife, userModel().data.vipLV);
    if (!hasOneKeyBox_) {
        add(newText("*VIP3解鎖一鍵傳喚", {.size = 24, .color = gColor::yellow}), {40, oneKeyY}, anchor::left);
        return;
    }
    // The choice is kept in the scene data and so outlasts the bar, which the screen builds anew
    // after a summons. energy_ is set only later, by addEnergy(), so this must not run before the
    // constructor is done.
    const auto toggled = [this](bool isChecked) {
        userModel().sceneData.isOneWife = isChecked;
        energy_->refresh();
    };
    add(make<gUI::OneKeyBox>({.text = "一鍵傳喚", .isChecked = isOneKey(), .listener = {*this, toggled}}),
        {64, oneKeyY});
}

void SummonsBar::addEnergy() {
    // Moves up by 20 when the box or its hint takes the line at 1292.
    const Point place(170, isOneKeyOffered() ? 1232 : 1252);
    const auto chooseButton = [this](const gUI::Stock& energy) { buttons_->choose(energy.points > 0, isOneKey()); };
    add(newImage("assets/image/bg/bg144.png"), place);
    energy_ = add(make<gUI::StockLabel>({.prefix = "精力：",
                                         .separator = " / ",
                                         .read = {*this, [this] { return options_.model->energy(); }},
                                         .onRefresh = {*this, chooseButton}}),
                  place);
}

bool SummonsBar::isOneKey() const {
    return hasOneKeyBox_ && userModel().sceneData.isOneWife;
}

void SummonsBar::summon() {
    if (options_.model->energy().points <= 0) {
        gUI::toast("精力不足！！");
        return;
    }
    options_.model->reqRandomSubpoena(options_.onSummoned);
}

void SummonsBar::summonAll() {
    options_.model->reqOnekeySubpoena(options_.onAllSummoned);
}

void SummonsBar::askToRestore() {
    // With the one-key box ticked the prop is spent without a question; otherwise the confirmation
    // leads to the same restore().
    if (isOneKey()) return restore();
    gUI::createItemFrame(
        {.prop = energyProp, .text1 = "是否消耗", .text2 = "恢復精力", .okListener = {*this, [this] { restore(); }}});
}

void SummonsBar::restore() {
    // Checked after any confirmation, so both ways into restore() pass it. The prop itself is
    // taken off only when the reply arrives, in reqRecoverEnergy().
    if (userModel().getPropNumber(energyProp) <= 0) {
        gUI::toast("道具不足！");
        return;
    }
    options_.model->reqRecoverEnergy(energyProp, options_.onRestored);
}

}  // namespace tavorin::wives
