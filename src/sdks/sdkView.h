#pragma once

#include <string_view>

#include "engine/core/module.h"
#include "engine/widgets/alert.h"

namespace tavorin {

/// What the channel layer shows, and where it leads the player.
class SdkView : public Module<SdkView> {
public:
    virtual ~SdkView() = default;

    /// The channel layer's own spinner. There is at most one.
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    /// The game's text dialog, with OK only.
    virtual void showMessage(std::string_view text, Action onOk) = 0;
    /// The game's text dialog, with OK and Cancel.
    virtual void showQuestion(std::string_view text, Action onOk, Action onCancel) = 0;
    /// The system's alert box. It replaces the one before, so a second press of the back key adds none.
    virtual void showAlert(const AlertOptions& alert) = 0;
    virtual void toast(std::string_view text) = 0;

    /// `name` is such as "default.loginView".
    virtual bool isCurrentScene(std::string_view name) const = 0;
    virtual void gotoLoginScene(bool isAutoLogin) = 0;
};

inline SdkView& sdkView() {
    return SdkView::instance();
}

}  // namespace tavorin
