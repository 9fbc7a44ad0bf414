// The role's "campaign" holds `damage`, what the current wave or boss has lost, and `passageMark`.

#include <cmath>

#include "base/allowances.h"
#include "base/attributes.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/players.h"
#include "base/strikes.h"

namespace tavorin::server {
namespace {

constexpr int troopKinds = 12;
constexpr int firstPill = 5;
constexpr int lastPill = 8;
constexpr int scrollChest = 70;
constexpr int pillChance = 20;
constexpr int scrollChance = 50;

// Having no row is meaningful: findEnemy takes it as the end of the campaign and advance as the
// end of a map.
const Json* findStronghold(const Call& call, const MapPosition& position) {
    for (const Json& row : call.table("mapStronghold").elements()) {
        if (row.integer("mapID") == position.mapID && row.integer("strongholdID") == position.strongholdID) return &row;
    }
    return nullptr;
}

/// Whoever stands at the role's position.
struct Enemy {
    int npcID = 0;
    bool isBoss = false;
    int waves = 0;
    Amount soldiers = 0;  ///< Those left; of a boss, the blood.
    // Derived from the full strength, so it does not fall as the enemy loses soldiers.
    double force = 0;
};

// An "initSoldier" of 1000 with factor 1.5 makes 1500; after 400 damage 1100 are left, and at
// progress 5 the force is floor(150 * 1.05) = 157. A boss skips the factor. At least one soldier
// remains, so an enemy that still stands is never shown with none.
std::optional<Enemy> findEnemy(const Call& call) {
    const MapPosition at = mapPositionOf(call.role);
    const Json* stronghold = findStronghold(call, at);
    if (!stronghold) return {};
    const bool isBoss = stronghold->flag("isBoss");
    const double factor = isBoss ? 1 : call.table("mapStrongholdAddition").number(at.progress, 1);
    const auto full = static_cast<Amount>(stronghold->number("initSoldier") * factor);
    // Cycles through the troops, with a wider choice on later maps: map 3, stronghold 4 gives 1 +
    // 5 % min(12, 4) = 2.
    const int troop = 1 + (at.mapID + at.strongholdID - 2) % std::min(troopKinds, at.mapID + 1);
    return Enemy{.npcID = isBoss ? call.row("map", at.mapID).integer("bossID") : troop,
                 .isBoss = isBoss,
                 .waves = stronghold->integer("maxProgress"),
                 .soldiers = std::max<Amount>(1, full - call.role["campaign"].amount("damage")),
                 .force = std::floor(full / 10.0 * (1 + at.progress * 0.01))};
}

Enemy requireEnemy(const Call& call) {
    const std::optional<Enemy> enemy = findEnemy(call);
    require(enemy.has_value(), "所有關卡均已通關");
    return *enemy;
}

// Falls back to an empty enemy because the reply to the last victory is built after the campaign
// has ended, where requireEnemy would refuse.
Json opponentRow(const Call& call) {
    const Enemy enemy = findEnemy(call).value_or(Enemy{});
    return Json::array({enemy.npcID, enemy.soldiers, call.role["campaign"].text("passageMark", "00000"),
                        vipRow(call)["openSkipPoint"]});
}

// Moves to the next wave, after the last wave to the next stronghold, and after the last
// stronghold to the next map. Spoils depend on the position, so they must be worked out before
// this call.
void advance(Call& call, const Enemy& beaten) {
    const MapPosition at = mapPositionOf(call.role);
    MapPosition next{at.mapID, at.strongholdID, at.progress + 1};
    if (at.progress >= beaten.waves) next = {at.mapID, at.strongholdID + 1, 1};
    if (!findStronghold(call, next)) {
        next = {at.mapID + 1, 1, 1};
        // The table's prestige is cumulative, so only the difference is added: with 25 for map 2
        // and 60 for map 3, finishing map 3 adds 35. Map 1 counts in full.
        const Amount before = at.mapID > 1 ? call.row("map", at.mapID - 1).amount("prestige") : 0;
        increase(call.role, "prestige", call.row("map", at.mapID).amount("prestige") - before);
        // A new map clears the recorded strikes, so that its boss meets fresh servants.
        strikeRows(call, StrikeFight::campaignBoss) = Json::array();
    }
    call.role.set(
        "map", Json::object({{"mapID", next.mapID}, {"strongholdID", next.strongholdID}, {"progress", next.progress}}));
    // Damage belongs to the enemy just beaten; left in place, it would weaken the next one.
    call.role.edit("campaign").erase("damage");
}

struct Spoils {
    Awards sure;
    Awards lucky;
};

// On map 3 a wave yields 4 + 3 = 7 experience and 1500 money, and a roll of 20 or less adds a
// pill.
Spoils waveSpoils(Call& call) {
    const MapPosition at = mapPositionOf(call.role);
    // The very first victory earns the first promotion, for which the tutorial waits.
    const Amount exp = at == MapPosition{} ? call.row("office", 2).amount("exp") : 4 + at.mapID;
    Spoils spoils{.sure = {AwardTuple::of(PlayerValue::exp, exp), AwardTuple::of(PlayerValue::money, 500 * at.mapID)}};
    if (call.random(1, 100) <= pillChance) spoils.lucky = {AwardTuple::prop(call.random(firstPill, lastPill))};
    return spoils;
}

Spoils bossSpoils(Call& call) {
    const int mapID = mapPositionOf(call.role).mapID;
    Spoils spoils{.sure = {AwardTuple::of(PlayerValue::exp, 20 + 10 * mapID),
                           AwardTuple::of(PlayerValue::money, 5'000 * mapID), AwardTuple::of(PlayerValue::gold, 10)}};
    if (call.random(1, 100) <= scrollChance) spoils.lucky = {AwardTuple::prop(scrollChest)};
    return spoils;
}

// Gives the spoils first and then reads soldiers, position and opponent, so the reply shows the
// state after the fight.
Json fightReply(Call& call, const Spoils& spoils) {
    Json reply = Json::object({{"randReward", give(call, spoils.lucky)}, {"sourceReward", give(call, spoils.sure)}});
    reply.set("info", Json::array({call.role.amount("soldier")}));
    reply.set("map", mapPositionOf(call.role).toJson());
    reply.set("npc", opponentRow(call));
    return reply;
}

Json enter(Call& call) {
    requireEnemy(call);
    return Json::object({{"info", opponentRow(call)}, {"servant", strikeRows(call, StrikeFight::campaignBoss)}});
}

/// A soldier is worth 1 + force / 1000, on either side, and the armies cancel each other out.
Json fightWave(Call& call) {
    const Enemy enemy = requireEnemy(call);
    const Amount soldiers = call.role.amount("soldier");
    require(!enemy.isBoss, "首領須由門客挑戰");
    require(soldiers > 0, "兵力不足，無法開戰！");
    // The soldiers one enemy costs. Force 500 against the player's 1000 gives 1500 / 2000 = 0.75,
    // so 200 enemies cost 150 soldiers. A player with only 90 loses them all and deals 90 / 0.75 =
    // 120 damage.
    const double costOfAnEnemy = (1'000 + enemy.force) / (1'000 + roleAttributes(call, call.role).force);
    const auto cost = static_cast<Amount>(std::ceil(enemy.soldiers * costOfAnEnemy));
    take(call, AwardTuple::of(PlayerValue::soldier, std::min(cost, soldiers)));
    // An army that exactly covers the cost still wins, though no soldier is left.
    if (cost > soldiers) {
        increase(call.role.edit("campaign"), "damage", static_cast<Amount>(soldiers / costOfAnEnemy));
        return fightReply(call, {});
    }
    const Spoils spoils = waveSpoils(call);
    countDeed(call, "campaignWave");
    advance(call, enemy);
    return fightReply(call, spoils);
}

Json strikeBoss(Call& call) {
    const Enemy enemy = requireEnemy(call);
    require(enemy.isBoss, "尚未遇到首領");
    // Spent only once a boss is known to stand here, and before the outcome is known, so a strike
    // that does not kill is used up too.
    const Amount damage = spendStrike(call, StrikeFight::campaignBoss, call.request.integer("servantID"));
    // Damage equal to the remaining blood kills; anything less adds up in "damage" for the next
    // strike.
    if (damage < enemy.soldiers) {
        increase(call.role.edit("campaign"), "damage", damage);
        return fightReply(call, {});
    }
    const Spoils spoils = bossSpoils(call);
    countDeed(call, "campaignBoss");
    advance(call, enemy);
    return fightReply(call, spoils);
}

// Keeps the first five characters of the position's pointID, which opponentRow sends back; until
// then it sends "00000".
Json passDrama(Call& call) {
    call.role.edit("campaign").set("passageMark", mapPositionOf(call.role).pointID().substr(0, 5));
    return {};
}

const Feature campaign({.commands = {
                            {"100100", enter}, {"100101", fightWave}, {"100102", strikeBoss}, {"100103", passDrama}}});

}  // namespace
}  // namespace tavorin::server
