/*
 * Lets the player exchange raid points for the rewards of a table of offers. fillRow draws an
 * offer from its table row and the number of exchanges already made; its button leads to buy,
 * which checks the points and sends the request, and then to showBought, which shows the gain and
 * draws the points and the rows anew. An offer is known throughout by its `sort`, counted from 1,
 * which is also the key of its purchase state in exchanges_.
 */
#include <map>

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/eventShop/shopRow.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/raid/rankBoxes.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Size listSize{640, 760};
constexpr double rowHeight = 150;

class ExchangeBox final : public gUI::Popup {
public:
    explicit ExchangeBox(Ref<RaidViewModel> model) : Popup(0.7), model_(std::move(model)) {
        box_ = panel().add(gUI::createCommonBox(700, 1000));
        box_->addTitle("assets/image/title/title61.png");
        box_->btnClose->onRelease = closeAction();
        // An empty group that fixes the place of the points, so that showPoints can replace its
        // content after each exchange.
        points_ = box_->add(newGroup(), {0, -410});
        box_->add(
            ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width + 16, listSize.height + 16}, 20),
            {0, 20});
        const int count = serverData().table<RaidExchangeRow>().size();
        list_ = box_->add(gUI::createRowView({.width = listSize.width,
                                              .height = listSize.height,
                                              .rowHeight = rowHeight,
                                              .rowNum = count,
                                              .createItemFunc = {*this,
                                                                 [this](Group& row, int sort) {
                                                                     // Rows have to be made in the order of `sort`, since
                                                                     // showBought takes a row's position in rows_ for its
                                                                     // number.
                                                                     rows_.push_back(&row);
                                                                     fillRow(row, sort);
                                                                 }}}),
                          {0, 20});
        showPoints();
        popIn();
    }

private:
    void showPoints() {
        points_->clear();
        layout::centerInX(
            0, {points_->add(newText("您目前可用積分：", {.size = 28})),
                points_->add(newText(std::to_string(model_->myPoint), {.size = 28, .color = gColor::green}))});
    }

    void fillRow(Group& row, int sort) {
        // The same method draws a row for the first time and again after an exchange, so the old
        // content has to go first.
        row.clear();
        const RaidExchangeRow* offer = serverData().table<RaidExchangeRow>().at(sort);
        if (!offer) return;
        const int times = valueOr(model_->getHadExchangeDic(), sort);
        // The price depends on the exchanges already made, so each refill works it out again.
        const Amount price = offer->priceAfter(times);
        // Falls below 0 if more exchanges are recorded than the table allows: 5 allowed and 6 made
        // give -1. The text of the row then shows 0.
        const int left = offer->maxTimes - times;
        // Carries the price as drawn, so buy checks the points against the figure that the player
        // sees.
        const Action exchange{*this, [this, sort, price, from = Ref<Group>(&row)] { buy(from, sort, price); }};
        row.add(make<gUI::ShopRow>({.item = offer->rewardFormat,
                                    .name = userModel().getFormatName(offer->rewardFormat),
                                    .left = left,
                                    .isLimited = false,
                                    .onBuy = exchange,
                                    .purchase = exchanges_[sort],
                                    .hasPrice = false,
                                    .buttonText = "兌換",
                                    .valueLines = {{"需要積分：", std::to_string(price)},
                                                   {"可兌換次數：", std::to_string(std::max(left, 0))}},
                                    .usedUpNote = "兌換次數用完",
                                    .iconPlace = {-230, 0},
                                    .showsAmount = false,
                                    .isIconTappable = true,
                                    .textLeft = -150,
                                    .buttonPlace = {220, 0}}),
                {0, rowHeight / 2});
    }

    // With too few points the player gets a toast and no request is sent. The price serves only
    // this check; the request names the offer alone.
    void buy(const Ref<Group>& from, int sort, Amount price) {
        if (!model_->isExchange(price)) {
            gUI::toast("積分不足，無法兌換!");
            return;
        }
        model_->reqExchange(sort, {*this, [this, sort, from] { showBought(sort, from); }});
    }

    void showBought(int sort, const Ref<Group>& from) {
        if (const RaidExchangeRow* offer = serverData().table<RaidExchangeRow>().at(sort)) {
            // The row may be gone by the time the reply arrives, and the gain then rises from the
            // middle of the screen. Otherwise it starts at the icon, which sits at -230 across and
            // 150 / 2 = 75 down in the row.
            const Point place = isExist(from) ? from->localToContent({-230, rowHeight / 2}) : screen::center;
            const auto gain = add(newGroup(), place);
            layout::centerInX(0, {gain->add(gUI::createAwardIcon(offer->rewardFormat, 60)),
                                  gain->add(newText(fmt::format("+{}", offer->rewardFormat.amount),
                                                    {.size = 28, .color = gColor::green}))});
            animations::riseAndFade(*gain, 150);
        }
        showPoints();
        // Rows that no longer exist must be dropped before the loop, which draws into each one
        // that is left.
        std::erase_if(rows_, [](const Ref<Group>& row) { return !isExist(row); });
        // Every row is filled again, and not only the one that was used. The number starts at 1 to
        // match `sort`.
        for (int sortOfRow = 1; const Ref<Group>& row : rows_) fillRow(*row, sortOfRow++);
    }

    Ref<RaidViewModel> model_;
    Ref<gUI::CommonBox> box_;
    Ref<Group> points_;
    Ref<ScrollView> list_;
    // In the order in which the list made them; showBought depends on that order.
    std::vector<Ref<Group>> rows_;
    /// Each offer's, kept as every row is drawn anew after an exchange.
    std::map<int, gFunc::Purchase> exchanges_;
};

}  // namespace

Ref<gUI::Popup> createExchangeBox(Ref<RaidViewModel> model) {
    return make<ExchangeBox>(std::move(model));
}

}  // namespace tavorin::raid
