/*
 * Builds a popup that lists the event's offers and spends points on them. The constructor copies
 * the offers from the model and gives them to a row view, whose callback fills a row with up to
 * three cells. A tap runs exchange, which checks the count left and the balance before it sends
 * the request. The model applies the reply to its shared data first, so the completion can redraw
 * the balance and the cell from updated values.
 */
#include "scene/active/multiActive/exchangePanel.h"

#include <memory>

#include "engine/core/weak.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/exchangeCell.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"

namespace tavorin::multiActive {
namespace {

constexpr Size listSize{640, 930};
constexpr double cellRow = 300;
constexpr int perRow = 3;
const gUI::ExchangeCell::Look cellLook{.plate = {195, 280},
                                       .nameSize = 26,
                                       .nameColor = gColor::orange,
                                       .priceSize = 24,
                                       .priceColor = gColor::lightWhite,
                                       .button = {145, 58},
                                       .buttonTextSize = 24,
                                       .buttonColor = "e9fbff"};

class ExchangePanel final : public gUI::Popup {
public:
    // The argument is moved into nav_, so the body must read nav_ and not the emptied nav.
    explicit ExchangePanel(MultiNav nav) : Popup(0.7), nav_(std::move(nav)) {
        const auto box = panel().add(gUI::createCommonBox(730, 1100), screen::center);
        box->addTitle("assets/image/title/title127.png");
        box->btnClose->onRelease = closeAction();
        score_ = box->add(newText("", {.size = 24, .color = Color::of(0xe6f6ff)}), {0, -480}, anchor::center);
        refreshScore();
        box->add(ui::newSprite9Image("assets/image/image9/image47.png", {660, 950}, 20), {0, 40});
        const std::vector<ExchangeOffer> offers = nav_.model->getActiveExchageConfig(nav_.activeID);
        // Rounds up so that a part-filled row still counts: 7 offers give (7 + 2) / 3 = 3 rows,
        // and an empty list gives 2 / 3 = 0.
        const int rows = (static_cast<int>(offers.size()) + perRow - 1) / perRow;
        box->add(gUI::createRowView(
                     {.width = listSize.width,
                      .height = listSize.height,
                      .rowHeight = cellRow,
                      .rowNum = rows,
                      .topPadding = 20,
                      .bottomPadding = 20,
                      .createItemFunc = {*this,
                                         [this, offers](Group& row, int index) {
                                             // The row spans the list, so that a last row of one or
                                             // two keeps them in their columns.
                                             row.add(newContainer({listSize.width, cellRow}), {0, cellRow / 2});
                                             for (int k = 0; k < perRow; ++k) {
                                                 // Rows are counted from 1 and offers from 0. With 7
                                                 // offers, row 3 covers the places 6, 7 and 8, and
                                                 // the test below lets just 6 through.
                                                 const std::size_t at = (index - 1) * perRow + k;
                                                 if (at < offers.size()) addCell(row, offers[at], k);
                                             }
                                         }}}),
                 {0, 40});
        popIn();
    }

private:
    void refreshScore() { score_->setText("活動積分：" + std::to_string(nav_.model->data.surIntegral)); }

    void addCell(Group& row, const ExchangeOffer& offer, int column) {
        // The count is shared, so a decrement after one exchange is seen by the next tap on the
        // same cell. It starts from the model's own tally and may be negative if that tally
        // exceeds the limit, hence the clamp of the badge to 0 and the test with <= below.
        const auto left = std::make_shared<Amount>(offer.limitTimes - nav_.model->getExchangeNum(offer.exchangeID));
        // The callback is needed to construct the cell, before there is a cell to point at. It
        // captures this empty slot instead, which is filled once the cell has been added.
        const auto held = std::make_shared<Weak<gUI::ExchangeCell>>();
        // Column centres 109, 319 and 529 across the 640 of the list.
        const auto cell =
            row.add(make<gUI::ExchangeCell>(gUI::ExchangeCell::Options{
                        .item = offer.exchangeFormat,
                        .price = std::to_string(offer.integral),
                        .badgeCount = std::max<Amount>(*left, 0),
                        .isBought = *left <= 0,
                        .onExchange = {*this, [this, offer, left, held] { exchange(offer, left, held->get()); }},
                        .look = cellLook}),
                    {(column - 1) * 210.0 - 1, cellRow / 2});
        *held = Weak<gUI::ExchangeCell>(*cell);
    }

    void exchange(const ExchangeOffer& offer, const std::shared_ptr<Amount>& left, Ref<gUI::ExchangeCell> cell) {
        if (*left <= 0) {
            gUI::toast("已無可兌換次數！");
            return;
        }
        // A balance equal to the price is enough: 500 points buy an offer of 500.
        if (nav_.model->data.surIntegral < offer.integral) {
            gUI::toast("積分不足");
            return;
        }
        // The count and the balance change on the reply, not on the tap, so a failed request
        // leaves both as they were.
        nav_.model->reqExchangeItem(nav_.activeID, offer.exchangeID,
                                    {*this, [this, offer, left, cell](const Json&) {
                                         --*left;
                                         refreshScore();
                                         // The cell may have gone while the request was pending.
                                         // The balance belongs to the panel and is redrawn first;
                                         // the badge and the effect need a living cell.
                                         if (!cell || !isExist(cell)) return;
                                         refreshNum(*cell, *left);
                                         showGain(offer.exchangeFormat, cell->localToContent({0, 100}));
                                     }});
    }

    /// Rises from the cell's button and goes when it has risen.
    void showGain(const AwardTuple& gain, Point at) {
        // The effect gets a group of its own, so that removing the group at the end takes the
        // whole effect with it.
        const auto holder = panel().add(newGroup(), at);
        holder->add(gUI::createAwardFullEffect({gain}, {*holder, [gone = holder.get()] { gone->remove(); }}));
    }

    // The last exchange, which brings the count to 0, turns the cell to its bought look instead of
    // showing an empty badge.
    static void refreshNum(gUI::ExchangeCell& cell, Amount left) {
        if (left > 0) return cell.setBadgeCount(left);
        cell.setBought();
    }

    MultiNav nav_;
    Ref<Text> score_;
};

}  // namespace

Ref<Group> showExchangePanel(const MultiNav& nav) {
    return nav.root->add(make<ExchangePanel>(nav));
}

}  // namespace tavorin::multiActive
