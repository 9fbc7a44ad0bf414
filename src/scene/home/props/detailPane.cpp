/*
 * Fills a pane of the layout with the prop that was chosen last. showDetail is the way in: it
 * remembers the ID, clears what the previous prop left behind, and then shows either an empty note
 * or the texts, expiry and buttons. The texts are shared between these states, so whatever one
 * state changes in them the other has to set again. The buttons look the prop up by the remembered
 * ID when they are tapped.
 */
#include "scene/home/props/detailPane.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/home/props/propsViewModel.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

/// Empty for a prop with which nothing can be done now.
std::string_view actionCaption(const PropModel& prop) {
    switch (prop.status) {
        case PropStatus::usable: return bringsOwnedServant(prop.propID) ? "" : "使用";
        case PropStatus::specialHead: return prop.number > 0 ? "使用" : "";
        // A value of isPast below 0 means that the costume's time has run out, so it can be
        // neither put on nor taken off.
        case PropStatus::costume: return isPast(prop) < 0 ? "" : isWorn(prop) ? "卸下" : "穿戴";
        // Relies on the order of the enum: statuses above inert that have no case of their own can
        // be sold.
        default: return prop.status > PropStatus::inert ? "出售" : "";
    }
}

}  // namespace

DetailPane::DetailPane(const Options& options) : options_(options) {
    // Set once for all props, as the listener finds the current one by itself.
    options_.pane->f<ui::Button>("btnUse/btn")->onRelease = withProp(options.onUse);
}

Action DetailPane::withProp(Callback<void(const PropModel&)> listener) {
    const auto tell = [this, listener] {
        // The lookup happens at the tap, not when the button is made, so no pointer to a prop is
        // kept. If the prop is gone by then, nothing happens.
        if (const PropModel* prop = userModel().prop(propID_)) listener(*prop);
    };
    return gUI::withClick({*this, tell});
}

void DetailPane::showDetail(int propID) {
    propID_ = propID;
    // The countdown writes into txtTime, which the next prop uses too, so it has to stop before
    // that text is filled anew.
    expiry_.cancel();
    discard(icon_);
    discard(declarationButton_);
    const PropModel* prop = userModel().prop(propID);
    if (!prop) return showNothing();

    const bool isApparel = prop->status == PropStatus::costume || prop->status == PropStatus::specialHead;
    icon_ = options_.pane->f("gPropImg")->add(propIcon::createIcon(propID));
    text("txtPropName")->setText(fmt::format("《{}》", prop->name));
    text("txtPropNum")->setText(isApparel ? "" : fmt::format("(數量：{})", prop->number));
    text("txtPropTip1")->setText("效果：");
    text("txtEffect")->setText(prop->effect);
    text("txtTimeTip")->setText("剩餘時間：");
    // This and the next two steps undo what showNothing does to txtTime. The position is read from
    // the right edge of the label, so the label's text has to be set first.
    text("txtTime")->setColor(gColor::green);
    text("txtTime")->setAnchor(anchor::left);
    text("txtTime")->setPosition({text("txtTimeTip")->bounds().right, text("txtTimeTip")->y});
    showExpiry(*prop);
    showButtons(*prop);
}

void DetailPane::showNothing() {
    for (const auto name : {"txtPropTip1", "txtEffect", "txtTimeTip"}) text(name)->setText("");
    options_.pane->f("btnUse")->isVisible = false;
    const auto note = text("txtTime");
    // The note borrows txtTime, which showExpiry may have hidden for the prop before.
    note->isVisible = true;
    note->setText("暫時無可使用道具");
    note->setColor(gColor::lightWhite);
    note->setAnchor(anchor::center);
    note->setPosition({});
}

void DetailPane::showExpiry(const PropModel& prop) {
    // A prop that expires but is no longer held shows no time.
    const bool isTimed = prop.isExpired && prop.number > 0;
    text("txtTimeTip")->isVisible = text("txtTime")->isVisible = isTimed;
    if (!isTimed) return;
    const auto time = text("txtTime");
    // The end callback is bound to icon_, so the icon has to be created before this is called.
    expiry_ = gFunc::countDown(
        {.text = time,
         .stages = {{.end = prop.getEndTime(), .onEnd = {*icon_, [time] { time->setText("已過期"); }}}},
         .isCallback = true});
}

void DetailPane::showButtons(const PropModel& prop) {
    const auto button = options_.pane->f("btnUse");
    const std::string_view caption = actionCaption(prop);
    button->isVisible = !caption.empty();
    button->f<Text>("btnTip")->setText(caption);
    // An earlier costume may have moved the button aside to make room for a second one.
    button->x = 0;

    // Just a costume that carries a declaration and has not run out gets the second button.
    if (prop.status != PropStatus::costume || !UserModel::isHonorSay(prop.propID) || isPast(prop) < 0) return;
    declarationButton_ = add(
        gUI::createCommonButton({.text = "編輯宣言", .btnType = 13, .onRelease = withProp(options_.onEditDeclaration)}),
        button->position());
    // Needs both buttons in place, since it centres them as a pair around 0 with a gap of 60.
    layout::centerInX(0, {button, declarationButton_}, 60);
}

}  // namespace tavorin::bag
