/*
 * Implements SdkView as a final class, so callers can work through sdkView() without naming this
 * type; two group references are its only own state and carry over from one call to the next.
 */
#pragma once

#include "engine/display/group.h"
#include "sdks/sdkView.h"

namespace tavorin {

/// The channel layer on the screen.
class SdkScreen final : public SdkView {
public:
    void showLoading() override;
    void hideLoading() override;
    void showMessage(std::string_view text, Action onOk) override;
    void showQuestion(std::string_view text, Action onOk, Action onCancel) override;
    void showAlert(const AlertOptions& alert) override;
    void toast(std::string_view text) override;
    bool isCurrentScene(std::string_view name) const override;
    void gotoLoginScene(bool isAutoLogin) override;

private:
    Ref<Group> spinner_;
    Ref<Group> alert_;
};

}  // namespace tavorin
