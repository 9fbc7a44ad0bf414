#include "scene/map/map/settingBox.h"

#include "data/runtimeData.h"
#include "gamelib/gDebug.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/contactBox.h"
#include "gamelib/gUI/switch.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/map/cdKeyBox.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

namespace tavorin::cityMap {
namespace {

void uploadDiagnostics() {
    gNet().upload({.filename = "output.txt"});
    // The local store leaves the device only enciphered.
    if (runtimeData().codec.encoding != Encoding::plain) gNet().upload({.filename = "data.json"});
    gNet().upload({.filename = "error.txt", .onComplete = {gDebug(), [] { gDebug().cleanError(); }}});
}

}  // namespace

SettingBox::SettingBox(Ref<MapViewModel> model, Skin skin)
    : Popup(0.6),
      model_(std::move(model)),
      skin_(skin),
      layout_(panel().add(ui::load("assets/json/default/setting.json"), screen::center)) {
    gFunc::setTap(*layout_->f<Node>("imgClose"), closeAction());
    layout_->f<ui::Button>("btnBottom")->onRelease =
        gUI::withClick({*this, [] { gFunc::gotoScene("default.routeView"); }});
    showIdentity();
    wireDiagnostics();
    wireUserCenter();
    wireContact();
    addSoundSwitch();
    if (userModel().data.isOpenCDKey) addCDKeyButton();
    popIn();
}

void SettingBox::showIdentity() {
    const PlayerData& player = userModel().data;
    const AreaEntry* area = runtimeData().getAreaConfig();
    layout_->f<Text>("txtNickName")->setText("昵稱：" + player.nickName);
    layout_->f<Text>("txtUserID")->setText(fmt::format("編號：{}", player.userID));
    layout_->f<Text>("txtAreaName")->setText("區服：" + (area ? area->name : ""));
    layout_->f<Text>("txtVersion")->setText(fmt::format("版本：{}", RuntimeData::sVersion));
}

void SettingBox::wireDiagnostics() {
    layout_->f("gBtn")->isVisible = runtimeData().isOperation == 1 || runtimeData().isTestAccount == 1;
    layout_->f<ui::Button>("gBtn/btn")->onRelease = {*this, uploadDiagnostics};
}

void SettingBox::wireUserCenter() {
    const auto button = layout_->f<ui::Button>("btnUserCenter");
    button->isVisible = layout_->f<Node>("btnUserCenterTip")->isVisible = sdk().isCanShowUserCenter();
    button->onRelease = {*this, [] {
                             if (nativeBridge().showUserCenter) nativeBridge().showUserCenter();
                         }};
}

void SettingBox::wireContact() {
    const auto button = layout_->f<ui::Button>("btnBottomServer");
    button->isVisible = layout_->f<Node>("txtBottomTipServer")->isVisible =
        runtimeData().getIsOpenContantUS() != 0 && runtimeData().getChannelOpen();
    button->onRelease = gUI::withClick({*this, [this] { createService(); }});
}

void SettingBox::createService() {
    std::vector<std::string>& lines = userModel().data.kefu;
    if (skin_ == Skin::normal) lines = gUI::contactLines();
    parent()->add(make<gUI::ServiceBox>(lines));
}

void SettingBox::addSoundSwitch() {
    const auto setSound = [this](bool isON) {
        const bool isForcedOff = sdk().isTiaoGuo() == 1 || (skin_ == Skin::normal && sdk().isOpenSound());
        runtimeData().setSoundOpen(isON && !isForcedOff);
    };
    layout_->insertWithTag("soundSwitch", gUI::createSwitch({runtimeData().soundOpen(), {*this, setSound}}), {170, 38});
}

void SettingBox::addCDKeyButton() {
    gUI::CommonButtonOptions button{
        .text = "兌換碼", .onRelease = gUI::withClick({*this, [this] { parent()->add(make<CDKeyBox>(model_)); }})};
    if (skin_ == Skin::normal) {
        button.btnType = 36;
    } else {
        button.width = 150;
        button.height = 64;
    }
    layout_->add(gUI::createCommonButton(button), {170, -60});
}

}  // namespace tavorin::cityMap
