/*
 * Shows the alliance shop, where contribution is exchanged for items that have a limited number of
 * purchases. The page lays the model's current and next offers out as a grid and covers the items
 * above the alliance's level. A cell handles its own purchase: after the reply it lowers its own
 * count, then tells the page through onBought_ to redraw the contribution, and asks the stage to
 * refresh its notice. The wider stage refresh is left to the close button.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/exchangeCell.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/hallPages.h"
#include "tools/grid.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr Size listSize{660, 880};
constexpr Size cellStep{215, 290};
constexpr int cellsPerLine = 3;

/// One item of the shop, which counts down what is left of it.
class ShopCell final : public Group {
public:
    ShopCell(AllianceStage& stage, const ExchangeRow& row, Action onBought)
        : stage_(stage), row_(row), onBought_(std::move(onBought)) {
        // Set before the cell is built, as the options below read it. A limit of 5 with 3
        // exchanges made leaves 2. If more were made than the limit allows, the result is
        // negative: the badge is held at 0 and the cell starts as bought.
        left_ = row.limitTimes - stage.model().timesExchanged(row.exchangeID);
        cell = add(make<gUI::ExchangeCell>(gUI::ExchangeCell::Options{.item = row.rewardFormat,
                                                                      .price = std::to_string(row.contribution),
                                                                      .priceUnit = "貢獻",
                                                                      .badgeCount = std::max(left_, 0),
                                                                      .isBought = left_ <= 0,
                                                                      .onExchange = {*this, [this] { buy(); }},
                                                                      .look = {.nameColor = gColor::orange}}));
    }

    // Public so that the page can lay the lock over it.
    Ref<gUI::ExchangeCell> cell;

private:
    void buy() {
        if (left_ <= 0) return void(gUI::toast("已無可兌換次數！"));
        stage_.model().reqExchange(row_, {*this, [this] {
                                              // Counted down here rather than read from the model
                                              // again. Going from 2 to 1 changes only the badge;
                                              // going from 1 to 0 also marks the cell as bought,
                                              // and buy() then answers with the toast.
                                              --left_;
                                              cell->setBadgeCount(std::max(left_, 0));
                                              if (left_ <= 0) cell->setBought();
                                              add(gUI::createAwardFullEffect({row_.rewardFormat}), {0, 104});
                                              onBought_();
                                              stage_.refreshNotice();
                                          }});
    }

    AllianceStage& stage_;
    // A copy, so the cell does not depend on the list of pointers, which is gone once the page is
    // constructed.
    ExchangeRow row_;
    Action onBought_;
    int left_ = 0;
};

class ExchangePage final : public gUI::Popup {
public:
    explicit ExchangePage(AllianceStage& stage) : Popup(0.5), stage_(stage) {
        const auto box = panel().add(gUI::createCommonBox(710, 1120));
        box->addTitle("assets/image/scene/alliance/title/title12.png");
        // A purchase refreshes only the notice and the page's own text, so the rest of the stage
        // is brought up to date here.
        box->btnClose->onRelease = gUI::withClick({*this, [this] {
                                                       stage_.refresh();
                                                       popOut();
                                                   }});
        contribution_ = panel().add(newText("", {.size = 26, .color = gColor::deepYellow}), {80, 215}, anchor::left);
        showContribution();
        const auto list = panel().add(newScrollView({.size = listSize}), {375, 700});
        const auto offer = stage.model().getExchange();
        std::vector<const ExchangeRow*> rows = offer.current;
        // Next offers follow the current ones. Being in this part does not lock an item by itself;
        // newCell() compares levels.
        rows.insert(rows.end(), offer.next.begin(), offer.next.end());
        for (int index = 0; const ExchangeRow* row : rows) {
            const Point place = Point(cellStep.width, cellStep.height) * 0.5 +
                                layout::gridOffset(index++, cellsPerLine, {cellStep.width, cellStep.height});
            // Three columns of 215 take 645 of the 660 width, which leaves 7.5 on either side.
            // With a zero grid offset the cell's centre is {115, 155}.
            list->add(newCell(*row), {place.x + (listSize.width - cellsPerLine * cellStep.width) / 2, place.y + 10});
        }
        // Rounds up, so a partly filled last line counts: 7 items give 3 lines and a scroll height
        // of 890. The extra 20 matches the 10 above the first line with 10 below the last.
        const int lines = (static_cast<int>(rows.size()) + cellsPerLine - 1) / cellsPerLine;
        list->setScrollSize({0, lines * cellStep.height + 20});
        popIn();
    }

private:
    void showContribution() {
        const auto& own = userModel().data.alliance;
        contribution_->setText(fmt::format("個人貢獻：{}/{}", own.contribution, own.contributionAll));
    }

    Ref<Group> newCell(const ExchangeRow& row) {
        auto cell = make<ShopCell>(stage_, row, Action{*this, [this] { showContribution(); }});
        // Only a strictly higher requirement locks: at alliance level 3 an item of level 3 is open
        // and one of level 4 is covered. This is decided once, when the page is built.
        if (row.lv > stage_.model().allianceInfo.lv) addLock(*cell->cell, row.lv);
        return cell;
    }

    void addLock(gUI::ExchangeCell& cell, int lv) {
        // The count goes to 0 whatever the cell has left, so a locked item does not advertise
        // purchases.
        cell.setBadgeCount(0);
        const auto layer = cell.add(newRoundedRect({190, 270}, 16, gColor::black));
        layer->alpha = 0.8;
        // Keeps presses from reaching the exchange button beneath, which is still wired to buy().
        layer->blockTouches();
        // The level and the pictures are added after the dark layer so that they stand over it
        // undimmed.
        const auto level = cell.add(newGroup(), {0, -30});
        layout::centerInX(0,
                          {level->add(gUI::createNumImg(lv, {.imgType = 10})),
                           level->add(newImage("assets/image/scene/alliance/tip/tip6.png"))},
                          4);
        cell.add(newImage("assets/image/scene/alliance/tip/tip5.png"), {0, 20});
        cell.add(newImage("assets/image/scene/alliance/other/lock.png"), {0, 80});
    }

    AllianceStage& stage_;
    Ref<Text> contribution_;
};

}  // namespace

void createExchangePage(AllianceStage& stage) {
    stage.content().add(make<ExchangePage>(stage));
}

}  // namespace tavorin::alliance
