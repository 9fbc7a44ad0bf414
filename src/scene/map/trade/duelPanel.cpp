/*
 * Plays out a duel whose result is already known; nothing here decides it. The constructor picks
 * winner and pattern, starts both money counters and schedules all the coins at once, each with
 * its own delay. When the winner's first coin lands, a chain of wobbles begins that tips the
 * scales from side to side and ends in the tilt towards the winner, after which `onWeighed` runs.
 * Coins, counters and wobbles run side by side on separate timers, so their durations have to be
 * tuned together.
 */
#include "scene/map/trade/duelPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "model/userModel.h"
#include "scene/map/trade/scales.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::trade {
namespace {

/// How a duel is played out.
struct Pattern {
    // The small tips before the final one. They alternate between the sides, and both patterns end
    // them on the side that makes the story: four from the winner end on the loser, six from the
    // loser end on the winner.
    int wobbles;
    bool firstWobblesToWinner;
    double finalAngle;
    Milliseconds finalTime;
    // How long the winner's money counter runs, counted from the panel's creation, as the coin
    // delays are.
    Milliseconds winnerCount;
    Milliseconds loserCount;
};

// The counters stop just before the last coins land. The winner's coin 30 starts at 1250 + 900 =
// 2150 ms and needs 600 ms, so it lands at 2750, against 2690 here; the loser's coin 11 lands at
// 2180, against 2120.
constexpr Pattern clearPattern{.wobbles = 4,
                               .firstWobblesToWinner = true,
                               .finalAngle = 12,
                               .finalTime = 300ms,
                               .winnerCount = 2690ms,
                               .loserCount = 2120ms};
// Here the winner's coin 25 starts at 2500 ms and lands at 3100, against a count of 3000; the
// loser's coin 19 lands at 2500, against 2400. A change to the coin delays in `pourClose` calls
// for a change here too.
constexpr Pattern closePattern{.wobbles = 6,
                               .firstWobblesToWinner = false,
                               .finalAngle = 10,
                               .finalTime = 220ms,
                               .winnerCount = 3000ms,
                               .loserCount = 2400ms};

constexpr double boxY = 330;

// Coins start from here as well, so moving a trader's box moves the source of its silver.
constexpr Point boxPlace(Side side) {
    return {side == Side::player ? 162 : 588, boxY};
}

struct Trader {
    Side side;
    std::string name;
    Amount brains;
    Amount moneyBefore;
    Amount moneyAfter;
};

class DuelPanel final : public Group {
public:
    // `winner_` and `pattern_` must be set before the body runs, because `addTrader` reads both to
    // choose how long each counter takes.
    DuelPanel(const Duel& duel, Action onWeighed)
        : winner_(duel.isWon ? Side::player : Side::city),
          pattern_(duel.isClear() ? clearPattern : closePattern),
          onWeighed_(std::move(onWeighed)) {
        add(ui::newMaskLayer(0.7));
        add(newImage("assets/image/scene/trade/bg/bg2.jpg", screen::size), screen::center);
        add(newImage("assets/image/title/title164.png"), {screen::center.x, 110});
        add(newImage("assets/image/scene/multiListRank/other/vs.png"), {screen::center.x, boxY})->setScale(0.9);
        addTrader({Side::player, userModel().data.nickName, userModel().getBrains(), duel.myLastMoney, duel.myMoney});
        addTrader({Side::city, duel.city.levelName, duel.city.brains, duel.city.money, duel.cityMoneyLeft});
        // The scales must exist before either pour, which hands its coins to them at once.
        scales_ = add(make<Scales>());
        duel.isClear() ? pourClear() : pourClose();
    }

private:
    void addTrader(const Trader& trader) {
        const bool isPlayer = trader.side == Side::player;
        const auto box = add(newGroup(), boxPlace(trader.side));
        box->add(newImage(fmt::format("assets/image/scene/trade/box/box{}.png", isPlayer ? 5 : 6)));
        box->add(newText(trader.name, {.color = isPlayer ? gColor::red : gColor::blue}), {0, -54});
        box->add(newText("智力：" + numlib::Y(trader.brains), {.size = 24}), {-112, 0}, anchor::left);
        const auto label = box->add(newText("銀兩：", {.size = 24}), {-112, 46}, anchor::left);
        // The amount starts where the label ends, so it stays in place if the label's text or size
        // changes.
        const auto money = box->add(newText(numlib::Y(trader.moneyBefore), {.size = 24}),
                                    label->position() + Point(label->width(), 0), anchor::left);
        runTopAnimation(*money, trader);
    }

    void runTopAnimation(Text& money, const Trader& trader) const {
        // While it runs, the counter shows plain whole numbers, rounded down. The closing text is
        // taken from `moneyAfter` itself and not from the animated double, so it is exact and has
        // the usual format.
        animations::changeValue(
            money,
            {.fromValue = static_cast<double>(trader.moneyBefore),
             .toValue = static_cast<double>(trader.moneyAfter),
             .time = trader.side == winner_ ? pattern_.winnerCount : pattern_.loserCount,
             .onChange = {money, [&money](double value) { money.setText(fmt::format("{:.0f}", std::floor(value))); }},
             .onComplete = {money, [&money, last = trader.moneyAfter] { money.setText(numlib::Y(last)); }}});
    }

    /// Both sides pour alike for a while; then the loser runs dry and the winner heaps the pan.
    void pourClear() {
        // Coins 1 to 9 come 90 ms apart, up to 810 ms. Coin 10 waits until 1250 + 300 = 1550 ms,
        // and from there they come 30 ms apart.
        constexpr int firstLate = 10;
        constexpr int losersLast = 11;
        for (int index = 1; index <= Scales::fullPileSize; ++index) {
            const Milliseconds delay = index < firstLate ? index * 90ms : 1250ms + index * 30ms;
            drop(winner_, index, delay);
            // The loser gets coins 2 to 11, ten in all. Without coin 1 on that side the winner's
            // silver lands first, which fits a pattern whose first wobble goes to the winner.
            if (index > 1 && index <= losersLast) drop(opposite(winner_), index, delay);
        }
    }

    void pourClose() {
        // The sides keep the same pace until 1900 ms; then the winner adds six more coins, up to
        // 2500 ms. The crown of the pile is left out.
        constexpr int losersLast = 19;
        for (int index = 1; index <= Scales::pileSize; ++index) {
            drop(winner_, index, index * 100ms);
            if (index <= losersLast) drop(opposite(winner_), index, index * 100ms);
        }
    }

    void drop(Side side, int index, Milliseconds delay) {
        Scales::Drop drop{.side = side, .index = index, .origin = boxPlace(side) + Point(0, 90), .delay = delay};
        // One coin per duel, the winner's first, starts the wobbles. Hanging this on more coins
        // would start several chains that pull the same scales about.
        if (side == winner_ && index == 1) {
            const Side first = pattern_.firstWobblesToWinner ? winner_ : opposite(winner_);
            drop.onLanded = {*this, [this, first] { wobble(first, pattern_.wobbles); }};
        }
        scales_->drop(drop);
    }

    void wobble(Side side, int times) {
        // At 0 the `side` argument no longer counts: the last tilt goes to the winner whichever
        // side was due. With four wobbles of 350 ms it begins 1400 ms after the first coin has
        // landed.
        if (times == 0)
            return scales_->moveScales({.side = winner_, .angle = pattern_.finalAngle, .time = pattern_.finalTime},
                                       onWeighed_);
        scales_->moveScales({.side = side, .angle = 3, .time = 350ms, .swing = 10},
                            {*this, [this, side, times] { wobble(opposite(side), times - 1); }});
    }

    Side winner_;
    Pattern pattern_;
    Action onWeighed_;
    Ref<Scales> scales_;
};

}  // namespace

Ref<Group> createDuelPanel(const Duel& duel, Action onWeighed) {
    return make<DuelPanel>(duel, std::move(onWeighed));
}

}  // namespace tavorin::trade
