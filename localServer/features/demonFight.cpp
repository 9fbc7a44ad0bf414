#include <algorithm>

#include "base/household.h"
#include "base/players.h"
#include "base/strikes.h"
#include "features/demonHunt.h"

// The demon hunt's fights: joining an enemy, which doubles as the HP poll, and striking it.
namespace tavorin::server::demon {
namespace {

constexpr int rankedStrikers = 20;
constexpr int tokenPercent = 10;

/// By NPC id: the fixed awards, the first being the kill's score and points, and one of the random ones.
Awards killAward(Call& call, int npcID) {
    const Json& rows = call.table("demonKillAward");
    if (npcID < 1 || npcID > rows.size()) return {};
    Awards awards = parseAwards(rows[npcID].list("killAward"));
    const Json::Array& random = rows[npcID].list("randomAward");
    if (!random.empty()) awards.push_back(parseAward(random[call.random(0, static_cast<int>(random.size()) - 1)]));
    return awards;
}

Json damageRows(Call& call, const Json& encounter) {
    Json rows = Json::array();
    for (const auto& [damage, id] : ranked(encounter["damage"])) {
        if (rows.size() >= rankedStrikers) break;
        const std::optional<Player> player = findPlayer(call, id);
        rows.push(Json::array({player ? player->nickName : "", 0, damage, id, player ? player->honorID : 0}));
    }
    return rows;
}

Json fightReply(Call& call, Hunter& hunter, const Json& encounter, Json info) {
    info.set(8, hunter.sharedNow());
    return Json::object({{"info", info},
                         {"npc", Json::array({encounter["npcIndex"], encounter["npcID"], encounter.amount("hp"),
                                              encounter.amount("full"), encounter.text("killer")})},
                         {"servant", strikeRows(call, StrikeFight::demonBoss)},
                         {"damage", damageRows(call, encounter)}});
}

/// The info of a reply that struck nothing: no kill, no award, no score, no damage.
Json struckNothing() {
    return Json::array({0, 0, 0, 0, Json::array(), 0, 0, 0});
}

Json& requireEnemy(Call& call, Hunter& hunter, int npcIndex, AlliesBlows blows = AlliesBlows::landed) {
    Json* enemy = findEncounter(call, hunter, npcIndex, blows);
    require(enemy && enemy->integer("npcID") <= lastEnemyID, "敵軍不存在");
    return *enemy;
}

Json joinFight(Call& call) {
    Hunter hunter(call);
    Json& enemy = requireEnemy(call, hunter, call.request.integer("npcIndex"));
    hunter.state().set("fighting", enemy["npcIndex"]);
    return fightReply(call, hunter, enemy, struckNothing());
}

Json strike(Call& call) {
    require(eventWindow(call).isRunning(call.now), "活動時間已結束");
    Hunter hunter(call);
    // The strike lands on the HP that the striker saw last, so that a hit kills only what it reaches; the alliance's
    // blows since then land after it, with the reply.
    Json& enemy = requireEnemy(call, hunter, hunter.state().integer("fighting"), AlliesBlows::later);
    // Someone else's kill landed first: the strike meets a fallen enemy, so the servant keeps its turn, nothing is
    // earned, and the reply names the killer for the kill board.
    if (enemy.has("killer") || enemy.amount("hp") <= 0) return fightReply(call, hunter, enemy, struckNothing());
    const Amount plain = spendStrike(call, StrikeFight::demonBoss, call.request.integer("servantID"));
    const Amount damage =
        std::min(plain + plain * tokenPercent * hunter.state().integer("tokens") / 100, enemy.amount("hp"));
    enemy.set("hp", enemy.amount("hp") - damage);
    increase(enemy.edit("damage"), keyOf(hunter.userID()), damage);
    // A strike is worth its share of the enemy's HP in whole per cent, at least one.
    Amount score = std::max<Amount>(damage * 100 / std::max<Amount>(enemy.amount("full"), 1), 1);
    Json award = Json::array();
    const bool isKill = enemy.amount("hp") <= 0;
    if (isKill) {
        Awards awards = killAward(call, enemy.integer("npcID"));
        // The first tuple is the whole score and points of the kill, the killing strike's share with it, so that the
        // result, the kill board, the notices and the ranks all show one number; the rest reach the bag.
        if (!awards.empty()) {
            awards.front().amount += score;
            score = 0;
            hunter.earn(awards.front().amount);
        }
        give(call, Awards(awards.size() > 1 ? awards.begin() + 1 : awards.end(), awards.end()));
        award = toJson(awards);
        enemy.set("killer", hunter.nickName());
        enemy.set("awards", award);
        enemy.set("key", call.now);
        addNotice(call, hunter.nickName(), enemy.integer("npcID"), award);
        if (hunter.state()["last"].integer(1) == enemy.integer("npcIndex"))
            hunter.state().set("last", Json::array({0, 0}));
    }
    if (score > 0) hunter.earn(score);
    return fightReply(call, hunter, enemy, Json::array({0, 0, 0, isKill ? 1 : 0, award, score, damage, 0}));
}

const Feature fight({.commands = {{"091608", joinFight}, {"091609", strike}}});

}  // namespace
}  // namespace tavorin::server::demon
