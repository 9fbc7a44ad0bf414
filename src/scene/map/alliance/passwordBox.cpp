/*
 * Builds a pop-up with a secure password field, an optional note and one or two buttons, and hands
 * the typed text to the caller's action.
 */
#include "scene/map/alliance/passwordBox.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "scene/map/alliance/allianceViewModel.h"
#include "scene/map/alliance/formFields.h"
#include "ui/ui.h"

namespace tavorin::alliance {

PasswordBox::PasswordBox(const Options& options) : Popup(options.shade) {
    const auto box = panel().add(gUI::createCommonBox(580, 320));
    box->addTitle(options.titlePath);
    box->btnClose->isVisible = options.hasClose;
    box->btnClose->onRelease = closeAction();
    // A field 450 wide leaves no room for the label beside it in this box, so the label stands above it.
    constexpr double y = 585;
    // Everything hangs from y: the label at 585, the field at 610, the note at 690 and the buttons
    // at 745.
    constexpr double left = 150;
    panel().add(newText("聯盟密碼：", {.size = 30}), {left, y}, anchor::left);
    field_ = addFormField(panel(), {left, y + 25}, {.holder = options.holder, .size = {450, 50}, .isSecure = true});
    if (!options.note.empty()) {
        panel().add(newText(options.note, {.size = 24, .color = gColor::yellow2}), {left, y + 105}, anchor::left);
    }
    // The action is copied out of the options, which are a reference that may not outlive the
    // constructor. The keyboard is dismissed first, and the text is passed on as typed, with no
    // check for an empty one.
    const Action confirm{*this, [this, onConfirm = options.onConfirm] {
                             AllianceViewModel::keyBoardNil();
                             onConfirm(*this, field_->text());
                         }};
    const double buttonY = y + 160;
    // A lone button is centred at x 375; with a cancel button beside it, it moves left to 250.
    const auto ok = panel().insertWithTag(
        "btnPwdOk", gUI::createCommonButton({.text = "確定", .onRelease = gUI::withClick(confirm)}),
        {options.hasCancel ? 250.0 : 375.0, buttonY});
    (void)ok;
    if (options.hasCancel) {
        panel().insertWithTag("btnPwdCancel", gUI::createCommonButton({.text = "取消", .onRelease = closeAction()}),
                              {500, buttonY});
    }
    popIn();
}

}  // namespace tavorin::alliance
