#include "sdks/model/agreementBox.h"

#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::sdkui {

AgreementBox::AgreementBox(Action onAgreed) : Popup(0.6), onAgreed_(std::move(onAgreed)) {
    const auto layout = panel().add(ui::load("assets/json/default/gameProtocol.json"), screen::center);
    checkBox_ = layout->f("gCheckBox");
    checkBox_->onTap({*this, [this] { setTicked(!isTicked_); }});
    setTicked(true);

    gFunc::setTap(*layout->f<Node>("imgClose"), closeAction());
    layout->f<ui::Button>("btnBack")->onRelease = closeAction();
    layout->f<ui::Button>("btnOk")->onRelease = gUI::withClick({*this, [this] { confirm(); }});
    popIn();
}

void AgreementBox::setTicked(bool isTicked) {
    isTicked_ = isTicked;
    checkBox_->f<Node>("default")->isVisible = !isTicked;
    checkBox_->f<Node>("over")->isVisible = isTicked;
}

void AgreementBox::confirm() {
    if (isTicked_) {
        popOut(onAgreed_);
    } else {
        gUI::toast("請先同意該協議！");
    }
}

}  // namespace tavorin::sdkui
