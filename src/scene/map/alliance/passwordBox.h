#pragma once

#include "gamelib/gUI/popup.h"
#include "ui/module/inputField.h"

namespace tavorin::alliance {

/// The small box that asks for the alliance's password, in a secure field.
class PasswordBox final : public gUI::Popup {
public:
    struct Options {
        std::string titlePath;
        std::string holder = "請輸入聯盟密碼";
        double shade = 0.5;
        /// A note under the field.
        std::string note;
        /// Without it the box has "確定" alone and no way out; with it, "確定" and "取消".
        bool hasCancel = false;
        bool hasClose = true;
        /// Given the box, which stays open until it is closed.
        Callback<void(PasswordBox& box, const std::string& pwd)> onConfirm;
    };

    explicit PasswordBox(const Options& options);

    void close() { popOut(); }

private:
    Ref<ui::InputField> field_;
};

}  // namespace tavorin::alliance
