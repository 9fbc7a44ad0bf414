/*
 * Fills a two-tab box from the event's view model, building each page when showPage asks for it.
 * Shop rows come from the prop config; a press either jumps to another scene or sends a purchase,
 * whose reply lowers a count shared with the row and then updates whatever is still on screen.
 * Storage rows come from the held props, and choosing one stores it in the model, removes the box
 * and passes the prop on. Both tabs use the same list builder, and the event's state is asked
 * again at each press.
 */
#include "scene/active/multiActive/propPanel.h"

#include <memory>

#include "data/clientData.h"
#include "engine/core/weak.h"
#include "gamelib/eventShop/awardFly.h"
#include "gamelib/eventShop/shopRow.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabbedBox.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/lookUp.h"
#include "util/numlib.h"

namespace tavorin::multiActive {
namespace {

constexpr Size listSize{650, 810};
// A plate is 170 high, so 15 of each row's 185 stays free between neighbours.
constexpr double rowHeight = 185;
constexpr double listY = 50;
constexpr Size plateSize{615, 170};
constexpr Color nameColor = Color::of(0xfee959);
constexpr Size buttonSize{155, 62};
constexpr const char* buttonColor = "e9fbff";
const TextStyle limitStyle{.size = 20, .color = gColor::purpleWhite};

class PropPanel final : public gUI::TabbedBox {
public:
    // The base class is built before nav_ and options_, so the close callback copies the model,
    // the id and the listener out of the parameters before these are moved from.
    PropPanel(MultiNav nav, PropPanelOptions options)
        : TabbedBox({.size = {710, 1000},
                     .title = "assets/image/title/title126.png",
                     .backing = "assets/image/image9/image47.png",
                     .backingSize = {660, 830},
                     .backingAt = {0, 40},
                     .tabs = {{"商城", {-110, -420}}, {"倉庫", {110, -420}}},
                     .onClosed = {*nav.root,
                                  [model = nav.model, id = nav.activeID, listener = options.listener] {
                                      if (!listener) return;
                                      // Closing hands over the prop already selected in the model;
                                      // with no selection the listener hears nothing.
                                      if (const auto prop = model->getSelectPropID(id)) listener(*prop);
                                  }}}),
          nav_(std::move(nav)),
          options_(std::move(options)) {
        // Stands in the body because the pages read nav_, which must be set before a tab is built.
        // Any index other than 2 opens the shop, so 0 or 7 gives tab 1.
        open(options_.openIndex == 2 ? 2 : 1);
    }

private:
    void showPage(int tab) override { tab == 1 ? showShop() : showStorage(); }

    // The shop.

    void showShop() {
        page().add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {220, 40}, 12), {0, -360});
        page().add(newImage("assets/image/res/4.png", {40, 40}), {-90, -360});
        // Kept as a member so that a purchase reply can refresh the amount without building the
        // page anew.
        gold_ = page().add(newText("", {.size = 24, .color = gColor::deepYellow}), {-62, -360}, anchor::left);
        showGold();
        const std::vector<ShopEntry> entries = nav_.model->getActivePropConfig(nav_.activeID);
        // The callback holds its own copy of the entries and so does not depend on this local. Row
        // numbers start at 1: row 1 reads entries[0].
        addList(static_cast<int>(entries.size()),
                [this, entries](Group& slot, int index) { addShopRow(slot, entries[index - 1]); });
    }

    void showGold() { gold_->setText(numlib::Y(static_cast<double>(userModel().data.gold))); }

    void addList(int rows, std::function<void(Group&, int)> fill) {
        page().add(gUI::createRowView({.width = listSize.width,
                                       .height = listSize.height,
                                       .rowHeight = rowHeight,
                                       .rowNum = rows,
                                       .topPadding = 15,
                                       .createItemFunc = {*this, std::move(fill)}}),
                   {0, listY});
    }

    void addShopRow(Group& slot, const ShopEntry& entry) {
        // sceneID decides the kind of row: 0 gives a price and a purchase limit, while 10 and 24
        // turn the button into a link handled by jump().
        const bool isBought = entry.sceneID == 0;
        const bool isJump = entry.sceneID == 10 || entry.sceneID == 24;
        // What may still be bought: a limit of 10 with 3 bought leaves 7. The count is shared so
        // that each reply lowers the same number that the next press checks.
        const auto left = std::make_shared<Amount>(entry.limitTimes - nav_.model->getBuyPropNum(entry.propID));
        // The press callback needs the row, and the row needs the callback to be built, so an
        // empty holder is captured now and filled once the row exists. It is weak because the row
        // owns the callback, and a strong reference would close a cycle.
        const auto held = std::make_shared<Weak<gUI::ShopRow>>();
        const Action press{*this,
                           [this, entry, left, held, isJump] { isJump ? jump(entry) : buy(entry, left, held->get()); }};
        const auto row =
            slot.add(make<gUI::ShopRow>(gUI::ShopRow::Options{.item = AwardTuple::prop(entry.propID),
                                                              .name = PropModel::getPropName(entry.propID),
                                                              .effect = PropModel::getPropEffect(entry.propID),
                                                              .left = *left,
                                                              .isLimited = isBought,
                                                              .onBuy = press,
                                                              .cost = isBought ? entry.costFormat : std::nullopt,
                                                              .priceNote = isJump ? "活動獲得" : "",
                                                              .scoreLine = "分數：" + std::to_string(entry.integral),
                                                              .buttonText = isJump ? "點擊前往" : "購買",
                                                              .buttonType = isJump ? 13 : 36,
                                                              .plateSize = plateSize,
                                                              .nameColor = nameColor,
                                                              .buttonSize = buttonSize,
                                                              .buttonColor = buttonColor,
                                                              .limitStyle = limitStyle}),
                     {0, rowHeight / 2});
        *held = Weak<gUI::ShopRow>(*row);
    }

    // Also tells the player, so a caller that gets true has nothing left to do but return.
    bool isOver() const {
        if (nav_.model->getTimeStatus(nav_.activeID).state != DailyStatus::State::over) return false;
        gUI::toast("活動已結束");
        return true;
    }

    void jump(const ShopEntry& entry) {
        if (isOver()) return;
        // A sceneID with no entry in the table leaves the press without effect.
        if (const JumpTarget* target = lookUp(clientData().data().gotoScene, entry.sceneID))
            gFunc::gotoScene(target->address);
    }

    /// `left` is shared with the row, whose reply may come after the tab has changed.
    void buy(const ShopEntry& entry, const std::shared_ptr<Amount>& left, Ref<gUI::ShopRow> row) {
        if (isOver()) return;
        if (*left <= 0) {
            gUI::toast("已達到購買上限");
            return;
        }
        // The count goes down in the reply and not on the press, so a purchase that is never
        // answered leaves it as it was. The entry is captured by value because the reply comes
        // after this call has returned.
        nav_.model->reqBuyItem(nav_.activeID, entry, {*this, [this, entry, left, row](const Json&) {
                                                          --*left;
                                                          bought(entry, *left, row);
                                                      }});
    }

    void bought(const ShopEntry& entry, Amount left, const Ref<gUI::ShopRow>& row) {
        // The gold text belongs to the shop page and may be gone when the reply arrives, for
        // instance after a change to the storage tab.
        if (gold_ && isExist(gold_)) showGold();
        gMusic().playEffect("get1");
        // Without the row there is no icon to start the flight from and no count to update, so
        // only the gold and the sound are left to do.
        if (!row || !isExist(row)) return;
        flyPropToBag(nav_, AwardTuple::prop(entry.propID), row->icon().localToContent());
        row->setLeft(left);
    }

    // The storage.

    void showStorage() {
        const std::vector<int> held = nav_.model->getStoragePorpList(nav_.activeID);
        // An empty storage shows a text where the list would stand, and no row view is made.
        if (held.empty()) {
            page().add(newText("無道具可供使用", {.size = 30, .color = gColor::lightWhite}), {0, listY},
                       anchor::center);
            return;
        }
        addList(static_cast<int>(held.size()),
                [this, held](Group& slot, int index) { addStorageRow(slot, held[index - 1]); });
    }

    void addStorageRow(Group& slot, int propID) {
        const PropModel* record = userModel().prop(propID);
        // A prop without a user record is shown with the amount 0, so the null pointer is never
        // read.
        slot.add(make<gUI::ShopRow>(gUI::ShopRow::Options{
                     .item = AwardTuple::prop(propID, record ? record->number : 0),
                     .name = PropModel::getPropName(propID),
                     .effect = PropModel::getPropEffect(propID),
                     .isLimited = false,
                     .onBuy = {*this, [this, propID] { choose(propID); }},
                     .hasPrice = false,
                     .scoreLine = "分數：" + std::to_string(nav_.model->getPropHurt(nav_.activeID, propID)),
                     .buttonText = "選擇",
                     .plateSize = plateSize,
                     .nameColor = nameColor,
                     .buttonSize = buttonSize,
                     .buttonColor = buttonColor}),
                 {0, rowHeight / 2});
    }

    void choose(int propID) {
        // Stricter than the shop: buying is refused only once the event is over, while choosing
        // needs it to be running.
        if (nav_.model->getTimeStatus(nav_.activeID).state != DailyStatus::State::running) {
            gUI::toast("不在活動時間內");
            return;
        }
        nav_.model->data.selectPropID = propID;
        // Copies are taken because remove() may end this panel's life; after it only these locals
        // and propID may be used, not the members.
        const MultiNav nav = nav_;
        const PropPanelOptions options = options_;
        remove();
        // Returns here, so with isChange 1 this method does not call the listener itself.
        if (options.isChange == 1) return activeView(nav, propID);
        if (options.listener) options.listener(propID);
    }

    MultiNav nav_;
    PropPanelOptions options_;
    Ref<Text> gold_;
};

}  // namespace

Ref<Group> showPropPanel(const MultiNav& nav, PropPanelOptions options) {
    return nav.root->add(make<PropPanel>(nav, std::move(options)));
}

Ref<Group> flyPropToBag(const MultiNav& nav, const AwardTuple& format, Point from) {
    return gUI::createAwardFly(*nav.root, format, from);
}

}  // namespace tavorin::multiActive
