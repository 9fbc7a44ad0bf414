/*
 * Builds the popup in which a title's declaration is edited. The field starts with the present
 * words; confirming sends its text through the view model, and the popup goes away when the
 * callback arrives. The popup is returned without having been added to a parent, which is left to
 * the caller.
 */
#include "scene/home/props/declarationEditor.h"

#include "engine/input/keyboard.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"

namespace tavorin::bag {

Ref<Group> newDeclarationEditor(const Ref<PropsViewModel>& model, int titleID) {
    // Shared by the frame and the field so that they stay centred on each other. The field is 480
    // by 160 in a frame of 560 by 200, which leaves margins of 40 and 20.
    constexpr Point fieldPlace{0, 0};
    const auto editor = make<gUI::Popup>(0.7);
    const auto box = editor->panel().add(gUI::createCommonBox(600, 400));
    box->addTitle("assets/image/title/title147.png");
    box->add(newText("請輸入王爺宣言", {.size = 26}), {0, -128});
    box->add(ui::newSprite9Image("assets/image/box/box92.png", {560, 200}, 20), fieldPlace);
    const auto input = box->add(ui::newInputField({.width = 480,
                                                   .height = 160,
                                                   .text = declarationOf(titleID),
                                                   .textColor = gColor::white,
                                                   .holder = "點擊編輯本文，40字以內",
                                                   .size = 26,
                                                   .align = Align::center,
                                                   .isMultiText = true}),
                                fieldPlace);

    // Passed to the request as its callback, so the popup and the typed text stay until the edit
    // has gone through.
    const auto finish = [editor] {
        editor->remove();
        gUI::toast("宣言編輯成功！");
    };
    // Captures by value, which copies the Ref behind the model parameter as well. The lambda runs
    // after this function has returned, when a captured reference could be dangling.
    const auto confirm = [=] {
        keyboard().setFocus();
        model->reqEditDeclare(titleID, input->text(), gUI::withClick({*editor, finish}));
    };
    // Closes without a request, so whatever was typed is dropped.
    const auto close = [editor] {
        keyboard().setFocus();
        editor->popOut();
    };
    box->add(gUI::createCommonButton({.text = "確定", .onRelease = gUI::withClick({*editor, confirm})}), {0, 146});
    box->btnClose->onRelease = gUI::withClick({*editor, close});
    editor->popIn();
    return editor;
}

}  // namespace tavorin::bag
