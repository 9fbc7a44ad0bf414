// The days with a recharge: a table of tiers, each drawn as it comes into sight.

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/activeTime.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "scene/active/rechargeTabs.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double listTop = tabContentTop + 85;

// A row grows by 130 for each layer of awards, the same 130 as the grid's pitch in draw(), so the
// two have to change together. Two layers give 190 + 260 = 450.
double rowHeight(const AccumulatedRow& tier) {
    return 190 + 130 * RechargeAwardViewModel::getAwardLayer(static_cast<int>(tier.rewardFormat.size()));
}

class AccumulatedTab final : public Group {
public:
    explicit AccumulatedTab(RechargeTab& tab) : tab_(tab), model_(tab.model) {}

    // Lays the rows out as empty groups before drawing any: their heights follow from the tiers
    // alone, so the scroll range and the starting place are known early. Without a window the tab
    // stays empty and table_ unset.
    void build() {
        const ActiveWindow* window = activeTime::firstWindow(ActiveFamily::accumulativeRecharge);
        if (!window) return;
        addWindowHead(*this, *window);
        table_ = add(newScrollView({.size = tierListSize, .listener = {*this, [this] { drawInSight(); }}}),
                     {375, listTop}, anchor::top);
        double y = 0;
        // The slots follow the table's order, since draw() finds the tier with at(row) and its
        // slot with row - 1.
        for (const AccumulatedRow& tier : serverData().table<AccumulatedRow>()) {
            rows_.push_back({table_->add(newGroup(), {0, y}), rowHeight(tier), false});
            y += rowHeight(tier);
        }
        table_->setScrollSize({0, y});
        scrollTo(model_.getScrollLayer(), 0ms);
        drawInSight();
    }

private:
    // The height is kept here because the group is still empty, and so without a size of its own,
    // until its row is drawn.
    struct Slot {
        Ref<Group> group;
        double height;
        bool isDrawn;
    };

    // Brings a row, counted from 1, to the top of the view. A row out of range moves nothing but
    // still runs `done`, which afterClaim() needs to take its cover away.
    void scrollTo(int row, Milliseconds time, Action done = {}) {
        if (row < 1 || row > std::ssize(rows_)) return done();
        // The furthest the content can move, 0 when the table is shorter than the view. With a
        // range of 700 a row at 900 is scrolled to -700, so the list stops at its last row.
        const double range = std::max(table_->contentSize().height - tierListSize.height, 0.0);
        const double y = -std::min(rows_[row - 1].group->y, range);
        if (time == 0ms) {
            table_->setViewPosition({0, y});
            return done();
        }
        table_->scrollToPosition({.y = y, .time = time, .onComplete = done});
    }

    // The content moves up by a negative y, so its negation is the top edge in table coordinates.
    // With top at 400, a row from 0 to 320 is out of sight, while one from 320 to 640 reaches in
    // and is drawn.
    void drawInSight() {
        const double top = -table_->getContentPosition().y;
        for (int row = 1; row <= std::ssize(rows_); ++row) {
            Slot& slot = rows_[row - 1];
            const bool isInSight = slot.group->y < top + tierListSize.height && slot.group->y + slot.height > top;
            // The exchange sets the flag and returns its old value, and it runs for rows in sight
            // alone. However often the listener fires, a row is thus drawn once.
            if (isInSight && !std::exchange(slot.isDrawn, true)) draw(row);
        }
    }

    // Since a row is not drawn a second time, the states read here are those of its first sight. A
    // later claim has to change the stamp, the button and the lights itself.
    void draw(int row) {
        const AccumulatedRow& tier = *serverData().table<AccumulatedRow>().at(row);
        Group& group = *rows_[row - 1].group;
        const double height = rows_[row - 1].height;
        // True is taken as already claimed: the stamp is shown, the awards do not glow and the row
        // gets no button.
        const bool isClaimed = model_.getIsToReceive(row);
        group.add(ui::newSprite9Image("assets/image/image9/image28.png", {tierListSize.width, height - 10}, 20),
                  {tierListSize.width / 2, 0}, anchor::top);
        group.add(ui::newStrokeText(tier.title,
                                    {.size = 28, .color = gColor::hex("FFD700"), .strokeColor = gColor::hex("781306")}),
                  {tierListSize.width / 2, 34});
        const auto grid = group.add(gUI::createAwardGrid(tier.rewardFormat, {.pitch = {130, 130}, .glow = !isClaimed}),
                                    {tierListSize.width / 2, 60});
        addTierBar(group, {20, height - 60}, model_.data.totalCharge.first, tier.totalDay);
        const Point buttonPlace{612, height - 75};
        const auto stamp = group.add(gUI::newClaimStamp(isClaimed, 0.8), buttonPlace);
        if (isClaimed) return;
        const bool isReached = model_.getIsAward(tier.totalDay);
        const auto button =
            group.add(gUI::createCommonButton({.text = isReached ? "領取獎勵" : "前往充值"}), buttonPlace);
        if (!isReached) button->btn->normalImage().setColor(gColor::hex("ffb6c8"));
        // The handler is stored on this button, so it holds the button as a plain pointer, whereas
        // the stamp and the grid are held by Ref.
        button->btn->onRelease = {group, [this, isReached, row, stamp, grid, button = button.get()] {
                                      gMusic().playEffect("button");
                                      if (!isReached) return gFunc::gotoScene("home.rechargeView");
                                      claim(row, *button, stamp, grid);
                                  }};
    }

    void claim(int row, Node& button, const Ref<gUI::ClaimStamp>& stamp, const Ref<gUI::AwardGrid>& grid) {
        // A copy, because the reply and the stamping that read it come after this method has
        // returned.
        const AccumulatedRow tier = *serverData().table<AccumulatedRow>().at(row);
        model_.reqAccumulativeRechargeAward(
            tier.totalDay, {button, [this, &button, stamp, grid, tier] {
                                button.isVisible = false;
                                const auto cover = add(ui::newMaskLayer());
                                stamp->stampWithAwards(tier.rewardFormat,
                                                       {.from = screen::center + Point(0, -60),
                                                        .hold = 300ms,
                                                        .onLanded = {*grid, [grid] { grid->putOutLights(); }},
                                                        .done = {*this, [this, cover] { afterClaim(cover); }}});
                            }});
    }

    // Asks for the scroll row again, as the claim may have moved it on. The cover stays through
    // the scroll and goes at its end, when the rows now in sight are drawn.
    void afterClaim(const Ref<Node>& cover) {
        gUI::toast("領取成功");
        tab_.refreshRed();
        scrollTo(model_.getScrollLayer(), 800ms, {*this, [this, cover] {
                                                      cover->remove();
                                                      drawInSight();
                                                  }});
    }

    RechargeTab& tab_;
    RechargeAwardViewModel& model_;
    Ref<ScrollView> table_;
    std::vector<Slot> rows_;
};

}  // namespace

void createAccumulatedTab(RechargeTab& tab) {
    tab.content.add(make<AccumulatedTab>(tab))->build();
}

}  // namespace tavorin::active
