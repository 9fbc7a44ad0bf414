/*
 * Lists servants for a strike and acts on the row whose button is tapped. The constructor lays out
 * the fixed frame once; refresh fills contents_ anew, from order_ if given or else from the
 * roster, and the row view calls fillRow for its rows. fillRow records each row in rows_, so that
 * a restore can redraw one row without rebuilding the list. The sort order is held by source_, so
 * flipping it means writing it there and refreshing. Picking removes the picker, while restoring
 * leaves it open.
 */
#include "gamelib/battle/servantPicker.h"

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/servantList.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {
namespace {

constexpr Size listSize{670, 780};
constexpr double listBottom = 370;
constexpr double noticeHeight = 40;
constexpr double rowHeight = 180;
constexpr Point rowButtonPlace{230, 0};

const gUI::ServantRowLook rowLook{.plateSize = Size{listSize.width - 10, rowHeight - 8},
                                  .figurePlace = Point{-245, 2},
                                  .figureScale = 0.9,
                                  .textLeft = -150,
                                  .name = {.size = 28, .color = gColor::orange},
                                  .labelColor = gColor::pinkGray,
                                  .nameGap = 37,
                                  .linePitch = 35,
                                  .nameY = -55,
                                  .buttonX = rowButtonPlace.x};

}  // namespace

ServantPicker::ServantPicker(const Options& options)
    : Popup(0.6),
      source_(options.source),
      listener_(options.listener),
      order_(options.order),
      rowAction_(options.rowAction),
      listHeight_(listSize.height - (options.notice ? noticeHeight : 0)) {
    const auto box = panel().add(gUI::createCommonBox(706, 1020));
    box->addTitle("assets/image/title/title62.png");
    box->btnClose->onRelease = closeAction();
    // The bottom edge is fixed at 370 and a notice takes its height from the top: without one the
    // list runs from -410 to 370, with one from -370 to 370.
    box->add(ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width + 6, listHeight_ + 16}, 20),
             {0, listBottom - listHeight_ / 2});
    if (options.notice) box->add(options.notice, {0, listBottom - listSize.height}, anchor::center);
    contents_ = box->add(newGroup());
    refresh();
    popIn();
}

// Also runs from the constructor, so opening the picker plays the button sound too.
void ServantPicker::refresh() {
    gMusic().playEffect("button");
    contents_->clear();
    std::vector<int> servantIDs;
    if (order_) {
        servantIDs = order_(source_.upDown());
    } else {
        for (const ServantModel* servant : source_.roster.getServantOrder(source_.upDown()))
            servantIDs.push_back(servant->servantID);
    }

    // Row indexes start at 1. The ids are captured by copy because rows may be asked for after
    // this method has returned.
    const auto createRow = [this, servantIDs](Group& row, int index) { fillRow(row, servantIDs[index - 1]); };
    contents_->add(gUI::createRowView({.width = listSize.width,
                                       .height = listHeight_,
                                       .rowHeight = rowHeight,
                                       .rowNum = static_cast<int>(servantIDs.size()),
                                       .isTableView = true,
                                       .createItemFunc = {*this, createRow}}),
                   {0, listBottom - listHeight_ / 2});
    // The button names the order in force, not the one a tap leads to.
    const bool isDescending = source_.upDown() == StrikeOrder::strongestFirst;
    contents_->add(gUI::createCommonButton(
                       {.text = isDescending ? "戰力降序" : "戰力升序", .onRelease = {*this, [this] { flipOrder(); }}}),
                   {0, listBottom + 68});
}

void ServantPicker::fillRow(Group& row, int servantID) {
    const ServantModel* servant = userModel().servant(servantID);
    if (!servant) return;
    rows_[servantID] = &row;
    // A restore fills a row that already has its contents, so the old plate has to go first.
    row.clear();
    const auto plate = row.add(make<gUI::ServantListRow>(*servant, listSize.width, rowLook));
    plate->addLine("等級：", std::to_string(servant->lv));
    plate->addLine("武力資質：", std::to_string(servant->getBookAttr(Attribute::force)));
    plate->addLine("戰斗力：", numlib::Y(source_.shownFightValue(servant->getFightValue())));
    addRowButton(*plate, servantID);
}

// A free servant gets a button to strike, a restorable one a button to restore, and any other
// status none. A rowAction_ replaces all of this, and the status is then not asked for.
void ServantPicker::addRowButton(gUI::ServantListRow& row, int servantID) {
    if (rowAction_) return rowAction_(row, servantID, rowButtonPlace, {*this, [this] { remove(); }});
    const StrikeStatus status = source_.getServantStatus(servantID);
    if (status == StrikeStatus::free) {
        // The listener is copied into the lambda so that it need not be read through this once
        // remove() has run.
        const Action pick{*this, [this, servantID, listener = listener_] {
                              remove();
                              listener(servantID);
                          }};
        row.addButton(gUI::createCommonButton({.text = "出戰", .btnType = 36, .onRelease = gUI::withClick(pick)}));
    } else if (status == StrikeStatus::restorable) {
        const Action ask{*this, [this, servantID] { askToRestore(servantID); }};
        row.addButton(gUI::createCommonButton({.text = "恢復", .onRelease = gUI::withClick(ask)}));
    }
}

void ServantPicker::askToRestore(int servantID) {
    add(gUI::createItemFrame({.prop = propIDs::servantRestoreToken,
                              .text1 = "是否消耗",
                              .text2 = "恢復門客",
                              .okListener = {*this, [this, servantID] { restore(servantID); }}}));
}

// The token count is read when the player confirms, not when the question opens. Without a token
// no request goes out.
void ServantPicker::restore(int servantID) {
    if (userModel().getPropNumber(propIDs::servantRestoreToken) <= 0) {
        gUI::toast("道具不足！！");
        return;
    }
    // The roster changes only when the request calls back, and before the row is redrawn, since
    // addRowButton asks source_ for the status again.
    const Action showRestored{*this, [this, servantID] {
                                  source_.roster.restore(servantID);
                                  gUI::toast("恢復成功！");
                                  // The row may have gone in the meantime, as after a flip of the
                                  // order; then there is nothing to redraw.
                                  if (const auto row = valueOr(rows_, servantID); isExist(row))
                                      fillRow(*row, servantID);
                              }};
    gReq().reqRestoreServant({.servantID = servantID, .attackType = source_.attackType()}, showRestored);
}

void ServantPicker::flipOrder() {
    const bool isDescending = source_.upDown() == StrikeOrder::strongestFirst;
    source_.setUpDown(isDescending ? StrikeOrder::weakestFirst : StrikeOrder::strongestFirst);
    refresh();
}

}  // namespace tavorin
