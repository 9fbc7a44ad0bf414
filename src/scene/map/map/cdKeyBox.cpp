/*
 * Sends the typed code to the model and celebrates the gift that comes back. The box stays open
 * afterwards, so the next code can be typed.
 */
#include "scene/map/map/cdKeyBox.h"

#include "engine/input/keyboard.h"
#include "gamelib/celebrations.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::cityMap {

CDKeyBox::CDKeyBox(Ref<MapViewModel> model) : Popup(0.7), model_(std::move(model)) {
    const auto layout = panel().add(ui::load("assets/json/common/cdKeyBox.json"), screen::center - Point(0, 40));
    input_ = layout->f<ui::InputField>("txtInput");
    layout->f<ui::Button>("btnBottom")->onRelease = gUI::withClick({*this, [this] { redeem(); }});
    gFunc::setTap(*layout->f<Node>("imgClose"), gUI::withClick({*this, [this] {
                                                                    // Takes the focus from the input field before the
                                                                    // box goes.
                                                                    keyboard().setFocus();
                                                                    popOut();
                                                                }}));
    popIn();
}

// An empty field is answered here and sends no request. Refusals are told by the model, so `show`
// runs only for a redeemed code.
void CDKeyBox::redeem() {
    keyboard().setFocus();
    if (input_->text().empty()) {
        gUI::toast("請輸入兌換碼");
        return;
    }
    model_->reqCDKey(input_->text(), {*this, [this](const Gift& gift) { show(gift); }});
}

// A gift with a wife gets the wedding, any other the unlock display; the awards follow in both
// cases.
void CDKeyBox::show(const Gift& gift) {
    if (gift.wifeID) {
        gUI::marryAnimations(*gift.wifeID);
    } else {
        gUI::showUnLockServant({.showTitle = true});
    }
    panel().add(gUI::createAwardFullEffect(gift.awards), screen::center);
}

}  // namespace tavorin::cityMap
