/*
 * Sends the raid's requests and writes each reply into the model's public fields, which the
 * screens and boxes then read. A request pairs a handler, which maps the reply and credits its
 * awards, with the caller's `done`. Points are kept here in `myPoint`, while other awards go to
 * the user model. Both fights refresh their servant roster from their own replies, and
 * `getNotCombat` picks from that roster.
 */
#include "scene/map/raid/raidViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "data/storageData.h"
#include "gamelib/gReq.h"
#include "model/userModel.h"

namespace tavorin::raid {
namespace {

// The rank award's own values, of kind player.
constexpr int pointsID = 8;
constexpr int secondID = 9;

// Also replaces the caller's roster, so the legion's state and the servants' availability come
// from the same reply.
LegionState parseLegion(const Json& info, StrikeRoster& roster) {
    roster = StrikeRoster(info.list(3));
    LegionState state{.wave = info.integer(1, 1), .damage = info.amount(2)};
    for (const Row& row : info.list(4))
        state.kills.push_back(
            {.nickName = row.text(1), .wave = row.integer(2), .award = parseAward(row[3]), .honorID = row.integer(4)});
    return state;
}

RankRow parseRank(const Row& row) {
    return {.nickName = row.text(1),
            .value = row.text(3),
            // A time in the ranking of kills, a number in that of scores.
            .amount = row.optionalAmount(3).value_or(0),
            .userID = row.integer(4),
            .honorID = row.integer(5)};
}

std::vector<RankRow> parseRanks(const Json& rows) {
    std::vector<RankRow> ranks;
    for (const Row& row : rows.elements()) ranks.push_back(parseRank(row));
    return ranks;
}

/// The killer's nickname comes as 0 while nobody has killed the boss, and as text afterwards.
std::string killerOf(const Json& value) {
    return value.isText() ? value.asText() : std::string();
}

}  // namespace

// Amounts of the same value add up: two awards of kind player and id `pointsID`, of 50 and 20,
// give `points` 70. Awards of another kind or id keep their order in `rest`.
RankAwardParts getIntergralNunInReward(const Awards& awards) {
    RankAwardParts parts;
    for (const AwardTuple& award : awards) {
        if (award.kind == AwardKind::player && award.id == pointsID) {
            parts.points += award.amount;
        } else if (award.kind == AwardKind::player && award.id == secondID) {
            parts.second += award.amount;
        } else {
            parts.rest.push_back(award);
        }
    }
    return parts;
}

AttackType RaidStrikes::attackType() const {
    return fight_ == RaidFight::legion ? AttackType::raidLegion : AttackType::raidBoss;
}

// Reads one stored setting whatever the fight, so an order chosen for the legion also holds for
// the boss.
StrikeOrder RaidStrikes::upDown() const {
    return strikeOrderOf(storageData().userData.raidViewUpDown);
}

void RaidStrikes::setUpDown(StrikeOrder order) {
    storageData().userData.raidViewUpDown = static_cast<int>(order);
    storageData().saveStroage();
}

void RaidViewModel::reqEnter(Action done) {
    request(
        {.cmd = "140000"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

// `myPoint` is overwritten with the reply's total, so the points inside the rank award are not
// added to it here, and just `rest` goes to the user model.
void RaidViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    bossRank = info.integer(1);
    bossAward = parseAwards(info.list(2));
    myPoint = info.amount(3);
    // Without this a second entry would append the same offers again, and lookups by `sort` would
    // stop at the old count.
    exchange.clear();
    for (const Row& row : info.list(5)) exchange.emplace_back(row.integer(1), row.integer(2));
    bossKiller.nickName = killerOf(info[6]);
    userModel().award(getIntergralNunInReward(bossAward).rest);
}

void RaidViewModel::reqIntoCrops(Action done) {
    request(
        {.cmd = "140100"},
        [this](const Json& reply) { intoCropsData = parseLegion(reply["info"], legionStrikes.roster); }, done);
}

// The strike's points are added to `myPoint`, as this reply is read for a gain and not for a
// total.
void RaidViewModel::reqAttackCrops(int legionID, int servantID, Action done) {
    const auto ack = [this](const Json& reply) {
        const Json& result = reply["result"];
        attackCropsData.attackResult = {
            .isKill = result.integer(1) != 0, .points = result.amount(2), .awards = parseAwards(result.list(3))};
        // Both fields get the same state. `attackCropsData` keeps it as the result of this strike
        // even when `reqIntoCrops` later refreshes `intoCropsData`.
        attackCropsData.attackInfo = intoCropsData = parseLegion(reply["info"], legionStrikes.roster);
        myPoint += attackCropsData.attackResult.points;
        userModel().award(attackCropsData.attackResult.awards);
    };
    request({.cmd = "140101", .data = {{"legionID", legionID}, {"servantID", servantID}}}, ack, done);
}

// Shared by the opening of the boss and by each strike, so both replies must carry `base` and
// `rank` in the same layout: blood, killer, own line and roster in places 1 to 4 of `base`.
void RaidViewModel::mappingBoss(const Json& reply) {
    const Json& base = reply["base"];
    // An empty list leaves the blood unknown, which is not the same as 0.
    bossBlood = base[1].size() > 0 ? std::optional(BossBlood{base[1].amount(1), base[1].amount(2)}) : std::nullopt;
    bossKiller.nickName = killerOf(base[2][1]);
    bossKiller.strikers = base[2].integer(2);
    myInfo.place = base[3].integer(1);
    myInfo.damage = base[3].amount(2);
    bossStrikes.roster = StrikeRoster(base.list(4));
    bossDamageRank = parseRanks(reply["rank"]);
}

void RaidViewModel::reqBoss(Action done) {
    // Unknown blood does not count as dead, so the request is still sent until a reply has given
    // the blood.
    if (isBossDead()) return done();
    request(
        {.cmd = "140200"}, [this](const Json& reply) { mappingBoss(reply); }, done);
}

void RaidViewModel::reqBossFight(int servantID, Callback<void(const Awards&)> done) {
    const auto ack = [this](const Json& reply) {
        const Json& info = reply["info"];
        getPoint = info.amount(2);
        killBoss = info.integer(3) == 1;
        const Awards awards = parseAwards(info.list(4));
        // Must come before the checks below, because `isBossDead` reads the blood that this sets.
        mappingBoss(reply);
        if (isBossDead()) showRank = true;
        // The strike is credited if the boss still lives or if this strike killed it. When the
        // boss is dead and `killBoss` is false, nothing is credited, though the awards are still
        // returned for `done`.
        if (!isBossDead() || killBoss) {
            myPoint += getPoint;
            userModel().award(awards);
        }
        return awards;
    };
    request({.cmd = "140201", .data = {{"servantID", servantID}}}, ack, done);
}

void RaidViewModel::reqDamage(Action done) {
    // The handler adds points and awards, so handling a second reply would credit them twice.
    if (hadCall140202) return done();
    const auto ack = [this](const Json& reply) {
        const Json& info = reply["info"];
        // The rank and award go into the same two fields that the entry fills, so a page showing
        // the award reads one place whichever reply brought it.
        myDamageRank = bossRank = info.integer(1);
        myDamage = info.amount(2);
        bossAward = parseAwards(info.list(3));
        const RankAwardParts parts = getIntergralNunInReward(bossAward);
        myPoint += parts.points;
        // The award is the player's from now on, as that of the entry is.
        userModel().award(parts.rest);
        damageRank = parseRanks(reply["rank"]);
        hadCall140202 = true;
    };
    request({.cmd = "140202"}, ack, done);
}

// Both rankings arrive in one reply, so the box that shows them can change tabs without asking
// again.
void RaidViewModel::reqRank(Action done) {
    request(
        {.cmd = "140001"},
        [this](const Json& reply) {
            myRank = reply["info"].integer(1);
            myScore = reply["info"].amount(2);
            scoreRank = parseRanks(reply["score"]);
            killRank = parseRanks(reply["kill"]);
        },
        done);
}

// `sort` is both the key in `exchange` and the row number in the exchange table. A first exchange
// appends {sort, 1}, and the next raises it to 2. The points left are taken from the reply and not
// worked out from the price.
void RaidViewModel::reqExchange(int sort, Action done) {
    const auto ack = [this, sort](const Json& reply) {
        myPoint = reply["info"].amount(1);
        const auto found = std::ranges::find(exchange, sort, &std::pair<int, int>::first);
        if (found != exchange.end()) {
            ++found->second;
        } else {
            exchange.emplace_back(sort, 1);
        }
        if (const RaidExchangeRow* row = serverData().table<RaidExchangeRow>().at(sort))
            userModel().award(row->rewardFormat);
    };
    request({.cmd = "140002", .data = {{"sort", sort}}}, ack, done);
}

// Candidates come in the player's chosen order, and the first is the fallback when no wave is
// given, the fight is the boss, or nobody can finish the wave.
int RaidViewModel::getNotCombat(RaidFight fight, std::optional<int> iCurCustoms) {
    RaidStrikes& strikes = strikesOf(fight);
    const std::vector<ServantModel*> candidates = strikes.roster.getNotCombat(strikes.upDown());
    if (candidates.empty()) return 0;
    if (iCurCustoms && fight == RaidFight::legion) {
        const LegionRow* row = legionRow(*iCurCustoms);
        // The damage is that of the current legion state, so the answer fits the wave that state
        // is on. With a power of 1000 and 400 taken, 600 is left, and of servants worth 900, 650
        // and 500 the one with 650 is chosen. On a tie the earlier candidate stays.
        const Amount left = (row ? row->power : 0) - intoCropsData.damage;
        const ServantModel* finisher = nullptr;
        for (const ServantModel* servant : candidates)
            if (servant->getFightValue() >= left && (!finisher || servant->getFightValue() < finisher->getFightValue()))
                finisher = servant;
        if (finisher) return finisher->servantID;
    }
    return candidates.front()->servantID;
}

StrikeOnWave RaidViewModel::adkValue(int wave) const {
    const LegionRow* row = legionRow(wave);
    const Amount power = row ? row->power : 0;
    // After a kill `attackInfo` describes the legion past this wave, so its damage cannot be used,
    // and the fallen wave's full power stands in for it.
    if (attackCropsData.attackResult.isKill) return {.isKill = true, .damage = power, .percentLeft = 0};
    // The cast comes before the division to keep the fraction: a power of 2000 with 500 taken
    // leaves 75 percent. A wave without a row has power 0 and gives 0 instead of dividing by it.
    const double left = power > 0 ? static_cast<double>(power - attackCropsData.attackInfo.damage) / power * 100 : 0;
    return {.isKill = false, .damage = attackCropsData.attackInfo.damage, .percentLeft = std::max(left, 0.0)};
}

std::map<int, int> RaidViewModel::getHadExchangeDic() const {
    return {exchange.begin(), exchange.end()};
}

}  // namespace tavorin::raid
