/*
 * Builds a popup that shows a prop, lets the player choose a count and hands it to the caller. The
 * slider row holds the chosen number; its onChange keeps the count line above in step, and the use
 * button reads the row itself.
 */
#include "gamelib/gUI/countDialog.h"

#include <fmt/format.h>

#include <limits>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/countRow.h"
#include "model/propModel.h"
#include "tools/layout.h"

namespace tavorin::gUI {

CountDialog::CountDialog(const Options& options) : Popup(0.7) {
    // Clamped while still an Amount, before the narrowing to int. A maximum of 0 or less becomes
    // 1, so the range from 1 is not empty.
    const int maximum = static_cast<int>(std::clamp<Amount>(options.maximum, 1, std::numeric_limits<int>::max() - 1));
    const auto box = panel().add(createCommonBox(700, 500));
    box->addTitle("assets/image/title/title129.png");
    box->btnClose->onRelease = closeAction();
    addProp(*box, options.propID);
    addCountLine(*box, maximum);

    const auto row = box->add(
        make<CountRow>({.last = maximum, .onChange = {*this, [this](int count) { showCount(count); }}}), {0, 85});
    // The captured row outlives the removal, so its count can still be read once the dialog is
    // gone.
    const Action use{*this, [this, row, onUse = options.onUse] {
                         remove();
                         onUse(row->count());
                     }};
    box->add(createCommonButton({.text = "使用", .btnType = 36, .onRelease = withClick(use)}), {0, 180});
    popIn();
}

void CountDialog::addProp(Group& box, int propID) {
    const PropModel prop(propID);
    box.add(ui::newSprite9Image("assets/image/image9/image24.png", {620, 170}, 20), {0, -105});
    box.add(propIcon::createIconWithNum(propID), {-228, -105});
    box.add(newText(prop.name, {.size = 28, .color = gColor::orange}), {-150, -155}, anchor::left);
    box.add(newText("效果：" + prop.effect, {.size = 24, .width = 440}), {-150, -130}, anchor::topLeft);
}

void CountDialog::addCountLine(Group& box, int maximum) {
    countLine_ = box.add(newGroup(), {0, 25});
    countLine_->add(newText("數量：", {.size = 28}));
    count_ = countLine_->insertWithTag("txtCount", newText("", {.size = 28, .color = gColor::green}));
    countLine_->add(newText(fmt::format("  /  {}", maximum), {.size = 28}));
    // The row starts at 1 without calling onChange, so the first count is written here.
    showCount(1);
}

void CountDialog::showCount(int count) {
    count_->setText(std::to_string(count));
    // Going from 9 to 10 widens the number, so the parts are centred anew.
    layout::centerInX(0, countLine_->children());
}

}  // namespace tavorin::gUI
