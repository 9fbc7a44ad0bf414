/*
 * Runs the event's shop box, with goods for gold in one tab and awards for activity points in the
 * other. Each tab builds its header and a row view from the server's tables. A press on a row or
 * cell checks the limits known here, sends the request through the view model, and the handler of
 * the reply then updates the header and the pressed widget in place. Handlers look the table row
 * up again by id and test whether the widget still exists, because the page may have changed
 * during the wait. Gold goods keep their remaining counts in the box, while exchanges read theirs
 * from the model.
 */
#include "scene/map/rootDemon/shopView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "data/clientData.h"
#include "engine/core/weak.h"
#include "gamelib/eventShop/awardFly.h"
#include "gamelib/eventShop/shopRow.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/exchangeCell.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabbedBox.h"
#include "gamelib/gUI/toast.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/demonTables.h"
#include "ui/ui.h"
#include "util/lookUp.h"
#include "util/numlib.h"

namespace tavorin::rootDemon {
namespace {

constexpr Size listSize{640, 780};
constexpr double cellRowHeight = 290;
constexpr int cellsInLine = 3;
constexpr int tokenAttr = 18;
constexpr double exchangeRise = 1.05;

// The day's strengthen token is recognised by its first award, a player attribute, and not by its
// `buyID`. The empty test must come first, as front() needs an element.
bool isToken(const DemonShopRow& row) {
    return !row.rewardFormat.empty() && row.rewardFormat.front().kind == AwardKind::player &&
           row.rewardFormat.front().id == tokenAttr;
}

/// What a limit leaves, from counts that the server sent: taken wide, and never below nothing.
int leftOf(int limit, int used) {
    // A limit of 5 with 7 used gives 0, not -2. A limit of -1, which the gold shop treats as
    // unlimited, also gives 0, so callers there have to test for -1 themselves.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{limit} - used, 0, std::numeric_limits<int>::max()));
}

/// The base price raised by 5 % for every exchange made, rounded up.
Amount exchangePrice(const DemonExchangeRow& row, int made) {
    // A count beyond reason from the server must not make a price that no whole number holds.
    constexpr double dearest = 1e15;
    // A base of 100 after two exchanges is 100 * 1.1025 = 110.25, so 111. The tiny subtraction
    // keeps a product that should be a whole 21, but comes out a hair above it, from being rounded
    // up to 22.
    const double price = std::ceil(static_cast<double>(row.integral) * std::pow(exchangeRise, made) - 1e-9);
    // Clamped while still a double, since converting a value that the whole-number type cannot
    // hold is undefined.
    return static_cast<Amount>(std::clamp(price, -dearest, dearest));
}

class ShopBox final : public gUI::TabbedBox {
public:
    ShopBox(DemonNav nav, Action onComplete)
        : TabbedBox({.size = {700, 1060},
                     .title = "assets/image/title/title189.png",
                     .backing = "assets/image/image9/image28.png",
                     .backingSize = {listSize.width + 16, listSize.height + 16},
                     .backingAt = {0, 60},
                     .tabs = {{"活動商城", {-110, -450}}, {"積分兌換", {110, -450}}},
                     .onClosed = onComplete}),
          nav_(std::move(nav)),
          model_(nav_.model) {
        // Called from this body and not left to the base constructor: showPage needs `model_`, and
        // its override cannot be reached while the base is still being built.
        open();
    }

private:
    void showPage(int tab) override { tab == 1 ? showShop() : showExchange(); }

    // The gold purchases.

    void showShop() {
        // Both tabs share `header_`, so it must point to this page's new group before showGold
        // clears and fills it.
        header_ = page().add(newGroup(), {0, -370});
        showGold(std::to_string(userModel().data.gold));
        // Pointers into the server's table, which the row maker keeps; the table's rows have to
        // stay in place while the page is shown.
        std::vector<const DemonShopRow*> rows;
        for (const DemonShopRow& row : serverData().table<DemonShopRow>()) rows.push_back(&row);
        page().add(gUI::createRowView(
                       {.width = listSize.width,
                        .height = listSize.height,
                        .rowHeight = gUI::ShopRow::size.height,
                        .rowNum = static_cast<int>(rows.size()),
                        .createItemFunc = {*this, [this, rows](Group& slot,
                                                               int index) { addShopRow(slot, *rows[index - 1]); }}}),
                   {0, 60});
    }

    void showGold(const std::string& gold) {
        header_->clear();
        header_->add(newImage("assets/image/res/4.png", {36, 36}), {-40, 0});
        header_->add(newText(gold, {.size = 26, .color = gColor::deepYellow}), {-16, 0}, anchor::left);
    }

    // Rises by one base price for each token already bought: at 10 gold the first costs 10 and the
    // fourth 40.
    Amount tokenPrice(const DemonShopRow& row) const { return row.gold * (model_->qiangHuaTimes + 1); }

    void addShopRow(Group& slot, const DemonShopRow& row) {
        const AwardTuple item = row.rewardFormat.empty() ? AwardTuple{} : row.rewardFormat.front();
        const bool token = isToken(row);
        std::string name;
        std::string effect;
        if (token) {
            // The attribute may be missing from the client's data; the row then has an empty name.
            const BaseAttr* attribute = lookUp(clientData().data().baseAttr, tokenAttr);
            name = attribute ? attribute->name : "";
            effect = "提高副本門客戰斗力" + std::to_string(model_->strikes.tokenPercent) + "%(當天有效)";
        } else {
            name = PropModel::getPropName(item.id);
            effect = PropModel::getPropEffect(item.id);
        }
        const int left = leftOf(row.limitTimes, model_->getBuyPropNum(row.buyID));
        const int buyID = row.buyID;
        // The row's button needs the row, which exists only once it is made.
        const auto held = std::make_shared<Weak<gUI::ShopRow>>();
        // The handler is stored in the row itself, so it holds the row weakly; a strong reference
        // would keep the row alive through its own button.
        const auto shopRow = slot.add(make<gUI::ShopRow>(gUI::ShopRow::Options{
                                          .item = item,
                                          .name = name,
                                          .price = token ? tokenPrice(row) : row.gold,
                                          .effect = effect,
                                          .left = left,
                                          .isLimited = row.limitTimes != -1,
                                          .onBuy = {*this, [this, held, buyID] { buy(held->get(), buyID); }}}),
                                      {0, gUI::ShopRow::size.height / 2});
        *held = Weak<gUI::ShopRow>(*shopRow);
        // Buying checks this number and counts it down, so it is set anew from the model whenever
        // the row is built.
        lefts_[buyID] = left;
    }

    // The checks run from the event's time to the limit, and the first that fails shows its toast
    // and sends nothing. `row` is held until the reply, so bought can still ask whether it exists.
    void buy(Ref<gUI::ShopRow> row, int buyID) {
        const DemonShopRow* shop = serverData().table<DemonShopRow>().find(buyID);
        if (!shop) return;
        if (model_->getTimeStatus().state != DailyStatus::State::running) {
            gUI::toast("不在活動時間內無法購買");
            return;
        }
        if (shop->limitTimes != -1 && lefts_[buyID] <= 0) {
            gUI::toast("已達到購買上限");
            return;
        }
        model_->reqShopBuy(buyID, {*this, [this, row, buyID] { bought(row, buyID); }});
    }

    void bought(const Ref<gUI::ShopRow>& row, int buyID) {
        const DemonShopRow* shop = serverData().table<DemonShopRow>().find(buyID);
        if (!shop) return;
        gMusic().playEffect("get1");
        const bool token = isToken(*shop);
        // What is left of the token is worked out from `qiangHuaTimes`, which also sets its price;
        // other goods lose one from the number kept here, stopping at 0.
        lefts_[buyID] =
            token ? leftOf(shop->limitTimes, model_->qiangHuaTimes) : std::max<Amount>(lefts_[buyID] - 1, 0);
        showGold(numlib::Y(static_cast<double>(userModel().data.gold)));
        // The count and the gold above are brought up to date even if the row has gone; from here
        // on the row itself is needed.
        if (!isExist(row)) return;
        // The award flies across the parent view, which may have gone by now; the row is updated
        // either way.
        if (Group* root = nav_.parent.get())
            gUI::createAwardFly(*root, shop->rewardFormat.empty() ? AwardTuple{} : shop->rewardFormat.front(),
                                row->icon().localToContent());
        row->setLeft(lefts_[buyID]);
        // The token alone changes price with a purchase, as the next one costs another base price
        // more.
        if (token) row->setPrice(tokenPrice(*shop));
    }

    // The points exchange.

    void showExchange() {
        header_ = page().add(newGroup(), {0, -370});
        showPoints();
        std::vector<const DemonExchangeRow*> rows;
        for (const DemonExchangeRow& row : serverData().table<DemonExchangeRow>()) rows.push_back(&row);
        // Rounds up to whole lines: 7 exchanges give (7 + 2) / 3 = 3 lines.
        const int lines = (static_cast<int>(rows.size()) + cellsInLine - 1) / cellsInLine;
        page().add(gUI::createRowView({.width = listSize.width,
                                       .height = listSize.height,
                                       .rowHeight = cellRowHeight,
                                       .rowNum = lines,
                                       .createItemFunc = {*this,
                                                          [this, rows](Group& line, int index) {
                                                              for (int k = 0; k < cellsInLine; ++k) {
                                                                  const std::size_t at = (index - 1) * cellsInLine + k;
                                                                  if (at < rows.size()) addCell(line, *rows[at], k);
                                                              }
                                                          }}}),
                   {0, 60});
    }

    void showPoints() {
        header_->clear();
        header_->add(
            newText("活動積分：" + std::to_string(model_->surplusIntegral), {.size = 26, .color = gColor::deepYellow}),
            {0, 0}, anchor::center);
    }

    void addCell(Group& line, const DemonExchangeRow& row, int column) {
        const AwardTuple item = row.rewardFormat.empty() ? AwardTuple{} : row.rewardFormat.front();
        const int made = model_->getExchangeNum(row.exchangeID);
        const int left = leftOf(row.limitTimes, made);
        const int exchangeID = row.exchangeID;
        const auto held = std::make_shared<Weak<gUI::ExchangeCell>>();
        // Like a shop row, the cell is made with a handler that knows it weakly through `held`,
        // filled in just after. Columns 0, 1 and 2 stand at -210, 0 and 210.
        const auto cell =
            line.add(make<gUI::ExchangeCell>(gUI::ExchangeCell::Options{
                         .item = item,
                         .price = std::to_string(exchangePrice(row, made)),
                         .badgeCount = left,
                         .isBought = left <= 0,
                         .onExchange = {*this, [this, held, exchangeID] { exchange(held->get(), exchangeID); }}}),
                     {(column - 1) * 210.0, cellRowHeight / 2});
        *held = Weak<gUI::ExchangeCell>(*cell);
    }

    void exchange(Ref<gUI::ExchangeCell> cell, int exchangeID) {
        const DemonExchangeRow* row = serverData().table<DemonExchangeRow>().find(exchangeID);
        if (!row) return;
        // Read from the model at each press, since the count captured when the cell was built
        // would be out of date after an exchange.
        const int made = model_->getExchangeNum(exchangeID);
        if (leftOf(row->limitTimes, made) == 0) {
            gUI::toast("已無可兌換次數！");
            return;
        }
        // Compared with the price at the present count: a base of 100 exchanged once costs 105, so
        // 104 points are not enough.
        if (model_->surplusIntegral < exchangePrice(*row, made)) {
            gUI::toast("積分不足");
            return;
        }
        model_->reqShopOfExchange(exchangeID, {*this, [this, cell, exchangeID] { exchanged(cell, exchangeID); }});
    }

    // Points and count are read from the model after the reply, so the price shown is that of the
    // next exchange. A cell with nothing left turns to its bought look and gets no new price.
    void exchanged(const Ref<gUI::ExchangeCell>& cell, int exchangeID) {
        const DemonExchangeRow* row = serverData().table<DemonExchangeRow>().find(exchangeID);
        if (!row) return;
        showPoints();
        const int made = model_->getExchangeNum(exchangeID);
        const int left = leftOf(row->limitTimes, made);
        // The award rises from the cell's button, or from the box's middle once the cell is gone.
        Point from = screen::center;
        if (isExist(cell)) {
            if (left > 0) {
                cell->setBadgeCount(left);
                cell->setPrice(std::to_string(exchangePrice(*row, made)));
            } else {
                cell->setBought();
            }
            from = cell->localToContent({0, gUI::ExchangeCell::buttonY});
        }
        gMusic().playEffect("get1");
        // Added to the box and not to the page, so the effect does not depend on the cell or its
        // line.
        const auto holder = add(newGroup(), from);
        holder->add(
            gUI::createAwardFullEffect(row->rewardFormat, {*holder, [gone = holder.get()] { gone->remove(); }}));
    }

    DemonNav nav_;
    Ref<RootDemonViewModel> model_;
    Ref<Group> header_;
    // What is left of each gold purchase, by `buyID`. An id not yet stored reads as 0.
    std::map<int, Amount> lefts_;
};

}  // namespace

// Makes the box without adding it to a group, so placing it is up to the caller. `onComplete` is
// passed on as the box's `onClosed`.
Ref<Group> createShopView(const DemonNav& nav, Action onComplete) {
    return make<ShopBox>(nav, std::move(onComplete));
}

}  // namespace tavorin::rootDemon
