/*
 * Builds a ladder of up to 200 waves, each with three enemies computed from the wave number and a
 * position. The handlers check that the mode is open, take the current wave from the ladder
 * `waves`, and leave the fight and the record to it. Replies are put together after a fight, so
 * they carry the wave and totals that it left behind.
 */
#include <array>

#include "base/ladder.h"
#include "base/players.h"

namespace tavorin::server {
namespace {

constexpr int mapToClear = 80;
constexpr int winsForOneKey = 100;
constexpr int enemiesPerWave = 3;
constexpr int troopKinds = 12;
/// Each enemy carries a run of these, and a stronger one a longer run.
constexpr std::array loot = {5, 80, 3, 49, 27, 87, 69, 28, 13, 71, 91};

Amount meritOf(int wave) {
    return 20 + wave;
}

/// The first of a wave is the weakest.
Rival enemyOf(int wave, int position) {
    // Wave 10, position 2 has a stake of 50,000 * 5 * 10 = 2,500,000 and a skill of 500 * 9 * 10 =
    // 45,000.
    Rival enemy{.stake = Amount{50'000} * (3 + position) * wave,
                .skill = Amount{500} * (7 + position) * wave,
                .sureAwards = {AwardTuple::of(PlayerValue::exp, meritOf(wave))}};
    // Position 1 carries three drops and position 3 five. Wave 10, position 2 starts at (10 + 6) %
    // 11 = 5 and yields 87, 69, 28 and 13; the modulo wraps a run past the table's end.
    for (int drop = 0; drop < 2 + position; ++drop)
        enemy.drops.push_back(AwardTuple::prop(loot[(wave + 3 * position + drop) % loot.size()]));
    return enemy;
}

constexpr Ladder waves{.name = "crusade",
                       .currency = PlayerValue::soldier,
                       .skill = &Attributes::force,
                       .lastStep = 200,
                       .usualRival = [](const Call&, int wave) { return enemyOf(wave, 1); }};

void requireOpen(const Call& call) {
    // Map 80 itself is not enough: the role has to stand on 81 or later.
    require(mapPositionOf(call.role).mapID > mapToClear, "討伐尚未開啟");
}

void requireOneKey(const Call& call) {
    requireOpen(call);
    require(waves.record(call).integer("wins") >= winsForOneKey, "一鍵討伐尚未開啟");
}

Json enemyRows(int wave) {
    Json rows = Json::array();
    // Past the last wave the loop never runs, so a finished ladder lists no enemies.
    for (int position = 1; wave <= waves.lastStep && position <= enemiesPerWave; ++position) {
        const Rival enemy = enemyOf(wave, position);
        // Stays within 1 to 12: wave 10, position 2 gives 1 + 18 % 12 = 7.
        const int npcID = 1 + (wave + 4 * position) % troopKinds;
        rows.push(Json::array({npcID, enemy.stake, toJson(enemy.drops), enemy.skill}));
    }
    return rows;
}

Json progressReply(Call& call) {
    const int wave = waves.currentStep(call);
    const Json& record = waves.record(call);
    const Json info =
        Json::array({wave, Json::array({Ladder::scoreOf(wave), meritOf(wave)}), record.integer("wins"), winsForOneKey,
                     waves.lastStep, record.amount("score"), call.role.amount("soldier"), call.role.amount("exp")});
    return Json::object({{"info", info}, {"list", enemyRows(wave)}});
}

/// The merit shows in `info`, so it is not listed a second time.
Json fightReply(Call& call, Json awards) {
    std::erase_if(awards.editElements(), [](const Row& row) { return parseAward(row).is(PlayerValue::exp); });
    Json reply = progressReply(call);
    reply.set("pkReward", awards);
    return reply;
}

Json enter(Call& call) {
    requireOpen(call);
    return progressReply(call);
}

Json fight(Call& call) {
    requireOpen(call);
    const int wave = waves.currentStep(call);
    const int position = call.request.integer("enemyId");
    // The current step passes the last one once the ladder is finished, and no enemy may be built
    // for it.
    require(wave <= waves.lastStep, "今日討伐已通關");
    require(position >= 1 && position <= enemiesPerWave, "敵人不存在");
    const Ladder::Bout bout = waves.fight(call, enemyOf(wave, position));
    Json reply = fightReply(call, bout.awards);
    reply.set("npcSoldier", Json::array({bout.rivalStakeLeft}));
    return reply;
}

Json quoteOneKey(Call& call) {
    requireOneKey(call);
    return Json::object({{"info", waves.oneKeyCosts(call)}});
}

Json fightOneKey(Call& call) {
    requireOneKey(call);
    return fightReply(call, waves.fightOneKey(call));
}

Json rank(Call& call) {
    return waves.rankReply(call, "taofaRank");
}

void giveHistory(Call& call) {
    // The 120 wins exceed the 100 that requireOneKey asks for.
    call.role.set(waves.name, Json::object({{"score", 1'560}, {"wins", 120}, {"best", 32}}));
}

const Feature crusade({.commands = {{"100300", enter},
                                    {"100301", fight},
                                    {"100302", quoteOneKey},
                                    {"100303", fightOneKey},
                                    {"100304", rank}},
                       .veteran = giveHistory});

}  // namespace
}  // namespace tavorin::server
