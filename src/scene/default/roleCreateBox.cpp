#include "scene/default/roleCreateBox.h"

#include "gamelib/gColor.h"
#include "gamelib/gFunc/randomNames.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "ui/ui.h"

namespace tavorin::login {

RoleCreateBox::RoleCreateBox(Ref<RouteViewModel> model, Options options)
    : model_(std::move(model)), options_(std::move(options)) {
    addNameField();
    layout().f<ui::Button>("gCreateBtn/btnRandomName")->onRelease = {*this, [this] { drawName(); }};
    layout().f<ui::Button>("btnCreate")->onRelease = {*this, [this] { submit(); }};
}

void RoleCreateBox::addNameField() {
    const auto group = layout().f("gCreateBtn");
    // While it is edited, the field makes way for an on-screen keyboard.
    const auto makeWay = [group, restingY = group->y](EditPhase phase) {
        if (phase == EditPhase::editing) return;
        tween::cancel(*group);
        tween::to(*group, {.y = phase == EditPhase::began ? restingY * 0.8 : restingY, .time = 100ms});
    };
    name_ = group->insertWithTag("inputName", ui::newInputField({.width = 360,
                                                                 .height = 55,
                                                                 .text = gFunc::getName(),
                                                                 .textColor = gColor::lightWhite,
                                                                 .holder = "請輸入昵稱",
                                                                 .size = 30,
                                                                 .align = Align::center,
                                                                 .inputListener = {*this, makeWay}}));
}

void RoleCreateBox::drawName() {
    keyboard().setFocus();
    name_->setText(gFunc::getName());
}

void RoleCreateBox::submit() {
    keyboard().setFocus();
    if (const auto fault = checkNickName(name_->text())) {
        gUI::toast(*fault);
        return;
    }
    model_->reqRoleReg({.nickName = name_->text(), .figureID = figureID(), .onStart = options_.onStart},
                       options_.onComplete);
}

}  // namespace tavorin::login
