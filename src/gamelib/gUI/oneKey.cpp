/*
 * Provides a labelled check box and a group that shows one of three buttons. Neither knows of the
 * other: the screen has to pass the box's state, together with its stock, to `choose` whenever
 * either changes.
 */
#include "gamelib/gUI/oneKey.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {

OneKeyBox::OneKeyBox(const Options& options) {
    // The state is read from the box when the action runs, not when it is made.
    const Action toggled{*this, [this, listener = options.listener] { listener(isChecked()); }};
    box_ = insertWithTag("chkOneKey", ui::newCheckBox({.image = "assets/image/checkBox/chk1.png",
                                                       .over = "assets/image/checkBox/chk1.png",
                                                       .check = "assets/image/checkBox/chk1_over.png",
                                                       .isChecked = options.isChecked,
                                                       .onRelease = withClick(toggled)}));
    add(ui::newStrokeText(options.text, {.size = 24, .color = gColor::lightWhite, .strokeColor = gColor::black}),
        {box_->width() / 2 + 6, 0}, anchor::left);
}

OneKeyButtons::OneKeyButtons(const Options& buttons) : buttons_(buttons) {
    for (const auto& button : {buttons.single, buttons.oneKey, buttons.restore}) add(button);
    choose(true, false);
}

void OneKeyButtons::choose(bool hasStock, bool isOneKey) {
    // The three conditions exclude each other and cover every case, so exactly one button shows.
    buttons_.single->isVisible = hasStock && !isOneKey;
    buttons_.oneKey->isVisible = hasStock && isOneKey;
    buttons_.restore->isVisible = !hasStock;
}

}  // namespace tavorin::gUI
