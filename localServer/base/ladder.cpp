/*
 * Runs the daily ladders: it prices a step, takes the payment, counts the win and hands out the
 * awards. Single and one-key fights both win through `climb`, so the counters, score and deed move
 * alike in either. The day's counter is the only record of the current step, and `climb` moves it
 * on by one for each win.
 */
#include "base/ladder.h"

#include <cmath>

#include "base/allowances.h"
#include "base/deeds.h"
#include "base/players.h"

namespace tavorin::server {
namespace {

constexpr int dropChance = 25;
constexpr int rankLength = 100;

Amount fundsOf(const Call& call, const Ladder& ladder) {
    return held(call.role, AwardTuple::of(ladder.currency, 0));
}

Amount skillOf(const Call& call, const Ladder& ladder) {
    return roleAttributes(call, call.role).*ladder.skill;
}

// Stake 500 and skill 2000 against an own skill of 1000 cost 500 * 3000 / 2000 = 750. The floating
// constant keeps the fraction, which is then rounded up.
Amount costOf(const Rival& rival, Amount ownSkill) {
    return static_cast<Amount>(std::ceil(rival.stake * (1'000.0 + rival.skill) / (1'000 + ownSkill)));
}

/// Pays for the current step and climbs it. Gives what was won.
Awards climb(Call& call, const Ladder& ladder, const Rival& rival, Amount cost) {
    take(call, AwardTuple::of(ladder.currency, cost));
    const auto step = static_cast<int>(increase(daily(call), ladder.name));
    Json& record = call.role.edit(ladder.name);
    // Step 12 adds 10 + 12 / 5 = 12 points.
    increase(record, "score", Ladder::scoreOf(step));
    increase(record, "wins");
    record.set("best", std::max(record.integer("best"), step));
    countDeed(call, ladder.name);

    Awards awards = rival.sureAwards;
    for (const AwardTuple& drop : rival.drops) {
        // Each drop has a draw of its own, so one win can bring several or none.
        if (call.random(1, 100) <= dropChance) awards.push_back(drop);
    }
    return awards;
}

}  // namespace

int Ladder::currentStep(Call& call) const {
    return daily(call).integer(name) + 1;
}

Ladder::Bout Ladder::fight(Call& call, const Rival& rival) const {
    const Amount funds = fundsOf(call, *this);
    const Amount cost = costOf(rival, skillOf(call, *this));
    if (cost <= funds) return {.awards = give(call, climb(call, *this, rival, cost))};

    // A lost bout costs all the funds and leaves the step where it was. With 375 of a cost of 750,
    // half of the rival's stake remains.
    take(call, AwardTuple::of(currency, std::max<Amount>(funds, 1)));  // Refuses a role that has nothing.
    const double shareLeft = 1 - static_cast<double>(funds) / cost;
    return {.awards = Json::array(), .rivalStakeLeft = static_cast<Amount>(std::ceil(rival.stake * shareLeft))};
}

Json Ladder::oneKeyCosts(Call& call) const {
    const Amount ownSkill = skillOf(call, *this);
    Json costs = Json::array();
    Amount total = 0;
    for (int step = currentStep(call); step <= lastStep; ++step) {
        total += costOf(usualRival(call, step), ownSkill);
        // Costs of 10, 20 and 40 with funds of 35 give [10, 30]; the list is empty when even the
        // first step is too dear.
        if (total > fundsOf(call, *this)) break;
        costs.push(total);
    }
    return costs;
}

Json Ladder::fightOneKey(Call& call) const {
    const int target = call.request.integer("levelNum");
    require(target >= currentStep(call) && target <= lastStep, "所選進度無效");
    const Amount ownSkill = skillOf(call, *this);
    Awards awards;
    for (int step = currentStep(call); step <= target; ++step) {
        const Rival rival = usualRival(call, step);
        for (const AwardTuple& award : climb(call, *this, rival, costOf(rival, ownSkill))) awards.push_back(award);
    }
    // Given after the last step, so nothing won on the way pays for a later one.
    return give(call, awards);
}

Json Ladder::rankReply(Call& call, std::string_view listName) const {
    std::vector<Row> rows;
    for (const Player& player : computerPlayers(call.areaType)) {
        const auto score = static_cast<Amount>(8 * std::sqrt(player.attributes.*skill));
        rows.push_back(Json::array({player.nickName, player.userID, score}));
    }
    for (const auto& [account, role] : call.area["roles"].members())
        rows.push_back(Json::array({role["nickName"], role["userID"], role[name].amount("score")}));
    // Equal scores keep their order, which puts computer-made players before roles.
    std::ranges::stable_sort(rows, std::greater{}, [](const Row& row) { return row.amount(3); });

    const auto own = std::ranges::find(rows, call.role["userID"], [](const Row& row) { return row[2]; });
    Json reply = Json::object({{"rank", Json::array({own - rows.begin() + 1, record(call).amount("score")})}});
    // Cut only after the own place was found, so a role in place 150 still learns it.
    if (rows.size() > rankLength) rows.resize(rankLength);
    reply.set(listName, rows);
    return reply;
}

}  // namespace tavorin::server
