#include "sdks/sdkScreen.h"

#include "engine/display/stage.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/spinner.h"

namespace tavorin {

void SdkScreen::showLoading() {
    hideLoading();
    spinner_ = stage().add(gUI::createLoadingOverlay({.picture = "sdks/assets/loading.png"}));
}

void SdkScreen::hideLoading() {
    discard(spinner_);
}

void SdkScreen::showMessage(std::string_view text, Action onOk) {
    gUI::showTextOption(
        {.texts = {std::string(text)}, .showType = gUI::ShowType::okOnly, .okListener = std::move(onOk)});
}

void SdkScreen::showQuestion(std::string_view text, Action onOk, Action onCancel) {
    gUI::showTextOption(
        {.texts = {std::string(text)}, .okListener = std::move(onOk), .cancelListener = std::move(onCancel)});
}

void SdkScreen::showAlert(const AlertOptions& alert) {
    discard(alert_);
    alert_ = tavorin::showAlert(alert);
}

void SdkScreen::toast(std::string_view text) {
    gUI::toast(text);
}

bool SdkScreen::isCurrentScene(std::string_view name) const {
    return scenes().currentName() == name;
}

void SdkScreen::gotoLoginScene(bool isAutoLogin) {
    gFunc::gotoScene("default.loginView", {.isAutoLogin = isAutoLogin});
}

}  // namespace tavorin
