/*
 * Builds the popup in which the player types a new name. Cancel just closes it; confirm checks the
 * name and either explains the fault with the box still open, or closes the box and reports the
 * name. The caller gets the box back already popping in and only has to add it to the display.
 */
#include "scene/home/props/renameBox.h"

#include "engine/input/keyboard.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::bag {

Ref<Group> newRenameBox(Callback<void(const std::string&)> onNewName) {
    const auto box = make<gUI::Popup>(0.8);
    const auto layout = box->panel().add(ui::load("assets/json/default/renameBox.json"), screen::center);
    const auto input = layout->f("gInput")->add(ui::newInputField({.width = 360,
                                                                   .height = 55,
                                                                   .text = userModel().data.nickName,
                                                                   .textColor = gColor::lightWhite,
                                                                   .holder = "請輸入昵稱",
                                                                   .size = 30}));
    const auto cancel = [box] {
        keyboard().setFocus();
        box->popOut();
    };
    const auto confirm = [box, input, onNewName] {
        keyboard().setFocus();
        const std::string nickName = input->text();
        // The check yields a message for a bad name and nothing for a good one. Returning before
        // `popOut` keeps the typed text, so it can be corrected.
        if (const auto fault = checkNickName(nickName)) {
            gUI::showTextOption({.texts = {*fault}, .showType = gUI::ShowType::okOnly});
            return;
        }
        box->popOut();
        // An unchanged name closes the box without a report. As the caller spends a card when it
        // hears of a name, this keeps one from being used for nothing.
        if (nickName != userModel().data.nickName) onNewName(nickName);
    };
    layout->f<ui::Button>("btnCancel")->onRelease = gUI::withClick({*box, cancel});
    layout->f<ui::Button>("btnOk")->onRelease = gUI::withClick({*box, confirm});
    box->popIn();
    return box;
}

}  // namespace tavorin::bag
