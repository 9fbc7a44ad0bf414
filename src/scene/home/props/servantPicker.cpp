/*
 * Lists the player's servants so that a prop can be given to one of them. Each row's button calls
 * `give_` with the servant and an effect; the owner sends the use, and the effect then updates the
 * stock line and the row. The picker is not closed by a gift, so several can follow one another.
 */
#include "scene/home/props/servantPicker.h"

#include <fmt/format.h>

#include "gamelib/gUI/awardEffect.h"
#include "model/userModel.h"
#include "scene/home/props/propsViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

struct RaisedValue {
    std::string_view label;
    Amount amount = 0;
};

// Picks the value that the prop is shown to raise: skill experience for 27, book experience for
// 28, the total of the attributes for an id in neither list. The row's first text and its later
// change both come from here, so they show the same value.
RaisedValue valueRaisedBy(int propID, const ServantModel& servant) {
    constexpr std::array skillBooks{27, 237, 239};
    constexpr std::array studyBooks{28, 236, 238};
    if (std::ranges::count(skillBooks, propID) > 0) return {"技能經驗：", servant.skillExp};
    if (std::ranges::count(studyBooks, propID) > 0) return {"書籍經驗：", servant.bookExp};
    return {"屬性：", servant.getTotalAttr()};
}

}  // namespace

ServantPicker::ServantPicker(int propID, Give give)
    : Popup(0.7),
      propID_(propID),
      give_(std::move(give)),
      layout_(panel().add(ui::load("assets/json/common/listBox.json"), screen::center)) {
    layout_->f<Node>("imgClose")->onTap(closeAction());
    layout_->f<Text>("txtPropEffect")->setText(PropModel::getPropEffect(propID));
    // Needs `layout_` and `propID_`, which the initialisers above have set.
    showStock();
    const auto fill = [this](gUI::ServantListRow& row, const ServantModel& servant) { fillRow(row, servant); };
    layout_->f("gList")->add(gUI::createServantList({.servants = getUnLockServantsBySort(), .fillRow = {*this, fill}}));
    popIn();
}

void ServantPicker::showStock() {
    layout_->f<Text>("txtPropName")
        ->setText(fmt::format("{}x{}", PropModel::getPropName(propID_), userModel().getPropNumber(propID_)));
}

void ServantPicker::fillRow(gUI::ServantListRow& row, const ServantModel& servant) {
    const RaisedValue raised = valueRaisedBy(propID_, servant);
    row.addLine("等級：", std::to_string(servant.lv));
    const Ref<Text> value = row.addLine(raised.label, std::to_string(raised.amount));

    // The servant's id is captured, not the reference, and the servant is looked up again when the
    // awards arrive.
    const auto showGain = [this, value, servantID = servant.servantID](const Awards& awards) {
        // The stock line belongs to the picker, not to the row, so it is updated before the row is
        // checked.
        showStock();
        const ServantModel* given = userModel().servant(servantID);
        // The row's text may be gone by the time the answer comes, and without it there is no
        // place for the effect and nothing to animate.
        if (!given || !isExist(value)) return;
        // Centred across the screen, at the height of the row that received the gift.
        add(gUI::createAwardFullEffectFast(awards), {screen::center.x, value->localToContent().y});
        // The target is computed from the servant as it is after the gift.
        animations::changeTextValue(*value, {.toValue = static_cast<double>(valueRaisedBy(propID_, *given).amount)});
    };
    const auto give = [this, showGain, servantID = servant.servantID] { give_(servantID, {*this, showGain}); };
    row.addButton("使用", {row, give})->name = "btnGive";
}

}  // namespace tavorin::bag
