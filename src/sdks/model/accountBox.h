#pragma once

#include "gamelib/gUI/popup.h"
#include "sdks/model/sdkui.h"
#include "ui/loader.h"
#include "ui/module/inputField.h"

namespace tavorin::sdkui {

/// Registers an account or logs one in. Only success closes it.
class AccountBox final : public gUI::Popup {
public:
    explicit AccountBox(Mode mode);

private:
    Ref<ui::InputField> addInput(std::string_view name, Point position, bool isSecure);
    void switchTo(Mode mode);
    void fill(const StoredAccount& account);
    void toggleHistory();
    void showHistory();
    void hideHistory();
    void submit();
    void send();

    Ref<ui::Layout> layout_;
    Ref<ui::InputField> name_;
    Ref<ui::InputField> password_;
    Mode mode_;
};

}  // namespace tavorin::sdkui
