/*
 * Sends a trade to the server and turns the reply into the player's progress and a Duel for the
 * view. reqFight() notes the silver held before the trade, settle() applies the reply, and the
 * Duel is then built from the updated members. readProgress() overwrites the progress fields from
 * positions in the reply's info array.
 */
#include "scene/map/trade/tradeViewModel.h"

#include <fmt/format.h>

#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::trade {
namespace {

constexpr int openingOfficeLV = 10;

}  // namespace

City City::parse(const Json& record) {
    return {.levelNum = record.integer("levelNum"),
            .levelName = record.text("levelName"),
            .imageID = record.integer("imageID"),
            .money = record.amount("money"),
            .brains = record.amount("brains")};
}

std::string City::buildingPath() const {
    return fmt::format("assets/image/scene/trade/build/{}.png", imageID);
}

// With 1000 for the loser, a winner's 1100 is clear (11000 <= 11000) and 1099 is not (11000 >
// 10990).
bool Duel::isClear() const {
    const double winner = isWon ? myLastMoney : city.money;
    const double loser = isWon ? city.money : myLastMoney;
    return 11 * loser <= 10 * winner;  // Exact, where a factor of 1.1 would not be.
}

TradeViewModel::TradeViewModel()
    : LadderViewModel({.name = "通商",
                       .currency = PlayerValue::money,
                       .currencyName = "銀兩",
                       .enterCmd = "100400",
                       .costsCmd = "100402",
                       .oneKeyCmd = "100403",
                       .rankCmd = "100404",
                       .rankField = "tradeRank"}) {
    isWin = true;  // Until a reply with progress says otherwise.
}

bool TradeViewModel::getIsOpen() const {
    return userModel().data.officeLV >= openingOfficeLV;
}

void TradeViewModel::reqFight(const City& city, Callback<void(const Duel&)> done) {
    if (funds() <= 0) {
        gUI::toast("銀兩不足！");
        return;
    }
    const auto acknowledge = [this, city, myLastMoney = funds()](const Json& reply) {
        const Row& pkInfo = reply["pkInfo"];
        // Has to precede the Duel, which reads myMoney and isWin from the members.
        settle(reply, parseAwards(pkInfo.list(2)));
        return Duel{.city = city,
                    .myLastMoney = myLastMoney,
                    .myMoney = myMoney,
                    .cityMoneyLeft = pkInfo.amount(1),
                    .isWon = isWin};
    };
    request({.cmd = "100401", .data = {{"tradeID", city.levelNum}}}, acknowledge, done);
}

void TradeViewModel::readProgress(const Json& reply) {
    const Row& info = reply["info"];
    // Without an info array, all progress fields keep their last values.
    if (!info.isArray()) return;
    // Both differences need the old totals, so they come before myScore and myMoney are
    // overwritten. Silver going from 5000 to 4200 gives useMoney 800; going to 5300 gives -300.
    awardScore = info.number(6) - myScore;
    useMoney = myMoney - info.number(7);
    curMap = parseStep(info[1]);
    hisMaxMapNum = info.integer(3);
    oneKeyNeedWave = info.integer(4);
    maxMapNum = info.integer(5);
    myScore = info.amount(6);
    myMoney = info.amount(7);
    nextAward = parseAwards(info.list(8));
}

void TradeViewModel::settle(const Json& reply, Awards awards) {
    // The reply's silver already holds any that the awards bring.
    const Amount money = reply["info"].amount(7, funds());
    LadderViewModel::settle(reply, std::move(awards));
    userModel().data.money = money;
}

}  // namespace tavorin::trade
