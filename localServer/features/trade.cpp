/*
 * Leads the player through a row of cities that must be traded with in order, one fight at a time.
 * A Ladder, set up here with its currency, skill and last step, keeps the progress and runs the
 * fights. A city is built from its table row and number, and both the fight and the offer shown to
 * the client are made from that same result. Every command except the ranking checks the office
 * level first, and the one-key commands also need a high enough best record.
 */
#include <array>

#include "base/ladder.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int openingOfficeLV = 10;
constexpr int dayWinsForOneKey = 30;
/// Each city offers a run of these; every fifth, a longer one.
constexpr std::array wares = {6, 81, 47, 50, 2, 88, 29, 28, 14, 48, 92, 73, 27};

// Stake and skill come from the table, while the awards follow from the number alone: city 7
// surely gives 14,000 food.
Rival cityOf(const Call& call, int levelNum) {
    const Json& row = call.row("tradeLevel", levelNum);
    Rival city{.stake = row.amount("money"),
               .skill = row.amount("brains"),
               .sureAwards = {AwardTuple::of(PlayerValue::food, 2'000 * levelNum)}};
    // City 5 offers five wares from the fifth on: 2, 88, 29, 28 and 14. The remainder wraps the
    // run round the end of the list, so city 13 offers 27, 6 and 81.
    for (int drop = 0; drop < (levelNum % 5 == 0 ? 5 : 3); ++drop)
        city.drops.push_back(AwardTuple::prop(wares[(levelNum - 1 + drop) % wares.size()]));
    return city;
}

constexpr Ladder cities{.name = "trade",
                        .currency = PlayerValue::money,
                        .skill = &Attributes::brains,
                        .lastStep = 200,
                        .usualRival = cityOf};

// Looks at the best record, not at the present progress, so it stays open after a weaker run.
bool isOneKeyOpen(const Call& call) {
    return cities.record(call).integer("best") >= dayWinsForOneKey;
}

void requireOpen(const Call& call) {
    require(call.role.integer("officeLV") >= openingOfficeLV, "通商尚未開啟");
}

void requireOneKey(const Call& call) {
    requireOpen(call);
    require(isOneKeyOpen(call), "一鍵通商尚未開啟");
}

Json offerOf(const Call& call, int levelNum) {
    // Once the last city is won the current step can lie past the table. The empty offer lets the
    // progress still be shown, where cityOf would ask for a row that is not there.
    if (levelNum > call.table("tradeLevel").size()) return Json::array();
    Rival city = cityOf(call, levelNum);
    // The sure awards go in front of the possible drops, and the client gets one single list.
    city.drops.insert(city.drops.begin(), city.sureAwards.begin(), city.sureAwards.end());
    return toJson(city.drops);
}

Json progressRow(Call& call) {
    const int levelNum = cities.currentStep(call);
    return Json::array({levelNum, Ladder::scoreOf(levelNum), isOneKeyOpen(call) ? 1 : 0, dayWinsForOneKey,
                        cities.lastStep, cities.record(call).amount("score"), call.role.amount("money"),
                        offerOf(call, levelNum)});
}

Json enter(Call& call) {
    requireOpen(call);
    return Json::object({{"info", progressRow(call)}});
}

Json fight(Call& call) {
    requireOpen(call);
    const int levelNum = cities.currentStep(call);
    require(levelNum <= cities.lastStep, "今日通商已通關");
    // The client must name the city it is about to fight, so a request left over from another step
    // is refused.
    require(call.request.integer("tradeID") == levelNum, "請依次通商");
    const Ladder::Bout bout = cities.fight(call, cityOf(call, levelNum));
    // The progress is read after the fight, so it shows the step and silver that the fight has
    // left.
    return Json::object({{"pkInfo", Json::array({bout.rivalStakeLeft, bout.awards})}, {"info", progressRow(call)}});
}

Json quoteOneKey(Call& call) {
    requireOneKey(call);
    return Json::object({{"info", cities.oneKeyCosts(call)}});
}

Json fightOneKey(Call& call) {
    requireOneKey(call);
    const Json awards = cities.fightOneKey(call);
    return Json::object({{"pkReward", awards}, {"info", progressRow(call)}});
}

Json rank(Call& call) {
    return cities.rankReply(call, "tradeRank");
}

void giveHistory(Call& call) {
    call.role.set(cities.name, Json::object({{"score", 1'240}, {"wins", 96}, {"best", 34}}));
}

const Feature trade({.commands = {{"100400", enter},
                                  {"100401", fight},
                                  {"100402", quoteOneKey},
                                  {"100403", fightOneKey},
                                  {"100404", rank}},
                     .tables = {writtenTable("tradeLevel")},
                     .veteran = giveHistory});

}  // namespace
}  // namespace tavorin::server
