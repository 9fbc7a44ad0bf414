/*
 * Fills the panel shown while no affair is in hand. The countdown ends in the model's recover and
 * the prop in its reqUseProp, and both then run onAffair_, so the owner redraws from the model
 * either way.
 */
#include "scene/home/affairs/waitingPanel.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/countDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::affairs {

WaitingPanel::WaitingPanel(Ref<AffairsViewModel> model, Action onAffair)
    : model_(std::move(model)), onAffair_(std::move(onAffair)) {
    add(ui::newSprite9Image("assets/image/image9/image42.png", {730, 520}, 40), {375, 1058})->blockTouches();
    add(newText("暫時無政務需要處理", {.size = 34, .color = gColor::yellow}), {375, 885});
    const auto countdown = add(newText("", {.size = 26}), {375, 945});
    addPropPlate();
    // nextUnit wants a point in time, so the present is added back to the seconds left.
    gFunc::countRecovery(
        {.text = countdown,
         .nextUnit = [this] { return timelib::getCurTime() + model_->getAffairsCoolTime(); },
         .words = [](std::int64_t seconds) { return fmt::format("（距離下次政務：{}）", timelib::format(seconds)); },
         .onUnit = {*this, [this] {
                        // recover refuses when an affair is already in hand or the time has not
                        // come. The handler may discard this panel, as AffairsView does, so
                        // nothing follows it.
                        if (model_->recover()) onAffair_();
                    }}});
}

void WaitingPanel::addPropPlate() {
    add(ui::newSprite9Image("assets/image/image9/image24.png", {650, 170}, 20), {375, 1085});
    add(propIcon::createIcon(addTimesPropID), {135, 1085});
    const auto name =
        add(newText(PropModel::getPropName(addTimesPropID), {.size = 28, .color = gColor::orange}), {0, 1048});
    const auto held =
        add(newText(fmt::format("（數量：{}）", userModel().getPropNumber(addTimesPropID)), {.size = 24}), {0, 1048});
    layout::rightInX(215, {name, held});
    add(newText(PropModel::getPropEffect(addTimesPropID), {.size = 24, .width = 460}), {215, 1082}, anchor::topLeft);
    add(gUI::createCommonButton({.text = "使用", .onRelease = gUI::withClick({*this, [this] { offerProp(); }})}),
        {375, 1240});
}

void WaitingPanel::offerProp() {
    const Amount held = userModel().getPropNumber(addTimesPropID);
    if (held < 1) {
        gUI::toast("您沒有政務令");
    } else if (userModel().sceneData.oneKeySwitch.oneKeyRestoreAffairs) {
        // The dialog offers no more than the player holds or the slot's maximum: 30 held with a
        // maximum of 20 gives 20.
        add(make<gUI::CountDialog>(
            {.propID = addTimesPropID,
             .maximum = std::min<Amount>(held, userModel().getProducingMax(ProducingSlot::affairs)),
             .onUse = {*this, [this](int count) { use(count); }}}));
    } else {
        use(1);
    }
}

void WaitingPanel::use(int count) {
    // The model gets its own copy of the action and ties the request to itself, so the action does
    // not need the panel to last.
    model_->reqUseProp(count, onAffair_);
}

}  // namespace tavorin::affairs
