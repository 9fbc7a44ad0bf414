#pragma once

#include <string>

#include "engine/core/module.h"

namespace tavorin {

/// What a code update shows.
class UpdateView : public Module<UpdateView> {
public:
    struct Progress {
        std::string countText;
        std::string sizeText;
        double percent = 0;
    };

    struct Alert {
        std::string title;
        std::string message;
        Action onOk;
        Action onCancel;  ///< Without one the alert has only "確定".
    };

    virtual ~UpdateView() = default;

    /// Replaces a box that is still shown.
    virtual void showBox(Action onConfirm) = 0;
    virtual void removeBox() = 0;
    virtual void showProgress(const Progress& progress) = 0;
    /// A layer that blocks every touch.
    virtual void showMask() = 0;
    virtual void hideMask() = 0;
    virtual void showAlert(const Alert& alert) = 0;
    /// The game's OK-only dialog.
    virtual void showNotice(std::string_view text, Action onOk) = 0;
};

}  // namespace tavorin
