/*
 * Runs a daily battle whose state lies in the area's "raid" record and is shared by all its
 * players. Each command builds a Raid first, which turns the day if needed and replays the
 * computer-made strikes up to now, so that every check sees the current wave and blood. Strikes of
 * both sorts of players pass through hitWave and hitBoss. Points go to the role, to be exchanged,
 * and to the day's scores, to be ranked. The place in the boss's damage earns an award, and
 * "awardDay" on the role keeps it from being given twice.
 */
#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/household.h"
#include "base/players.h"
#include "base/strikes.h"
#include "base/writtenTables.h"

// The raid: the legion's waves in the first daily window, the boss in the second, struck by everyone of the area; the
// computer-made players strike too, one of them a minute.
namespace tavorin::server {
namespace {

// Used when the area's raid record has no "bossFull". The value is beyond 32 bits.
constexpr Amount usualBossBlood = 3'000'000'000;
/// Of the legion's current wave, and of the boss's full blood, each minute.
constexpr double botShareOfWave = 1.0 / 12;
// At this share the computer-made players alone need 150 strikes to kill the boss.
constexpr double botShareOfBoss = 1.0 / 150;
constexpr Amount pointsOfStrike = 10;
constexpr Amount pointsOfKill = 50;
constexpr int rankedPlaces = 100;
constexpr int keptKillRecords = 20;
constexpr int pointsID = 8;
constexpr int secondID = 9;

// Half open: a window from 12 to 14 o'clock runs at 12:00 and no longer at 14:00.
struct Window {
    Time start = 0;
    Time end = 0;
    bool isRunning(Time now) const { return now >= start && now < end; }
};

// Row 1 is the legion's window and row 2 the boss's. The hours in the table count from the start
// of the current day.
Window windowOf(const Call& call, int row) {
    const Json& record = call.table("raid")[row];
    const Time day = startOfDay(call.now);
    return {day + record.integer("pStart") * hour, day + record.integer("pEnd") * hour};
}

int waveCount(const Call& call) {
    return call.table("legion").size();
}

// Gives 0 for a wave outside the table, so callers must test the wave number first: any damage
// would reach a power of 0.
Amount wavePower(const Call& call, int wave) {
    return wave >= 1 && wave <= waveCount(call) ? call.table("legion")[wave].amount("power") : 0;
}

std::string timeText(Time time) {
    using namespace std::chrono;
    // Time counts from the start of 2016: one day, nine hours and five minutes give "2016-01-02
    // 09:05".
    const year_month_day date{sys_days{2016y / January / 1} + days{time / day}};
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time % day / hour, time % hour / minute);
}

/// The award of a destroyed wave.
AwardTuple waveAward(int wave) {
    // Odd waves pay gold that grows with the wave, 35 for wave 3; even waves pay one prop.
    return wave % 2 ? AwardTuple::of(PlayerValue::gold, 20 + 5 * wave) : AwardTuple::prop(71, 1);
}

Awards bossKillAwards() {
    return {AwardTuple::of(PlayerValue::gold, 300), AwardTuple::prop(71, 2)};
}

/// What a place of the damage ranking earns: the raid's points, its second value and props.
Awards rankAward(int place) {
    if (place < 1 || place > rankedPlaces) return {};
    // The first three places have shares 3, 2 and 1. First place gets 400 points, 4 props and 200
    // gold; places 4 to 100 get 100 points, 1 prop and 50 gold.
    const Amount share = place <= 3 ? 4 - place : 0;
    return {{AwardKind::player, pointsID, 0, 100 + 100 * share},
            {AwardKind::player, secondID, 0, 1},
            AwardTuple::prop(71, 1 + share),
            AwardTuple::of(PlayerValue::gold, 50 + 50 * share)};
}

class Raid {
public:
    explicit Raid(Call& call) : call_(call), state_(call.area.edit("raid")) {
        const Time today = startOfDay(call.now);
        // The day has to turn before the bots strike, or their blows of today would land on the
        // old wave and boss.
        if (state_.amount("day") != today) startDay(today);
        catchUpBots();
    }

    Json& legion() { return state_.edit("legion"); }
    Json& boss() { return state_.edit("boss"); }
    Json& role() { return call_.role.edit("raid"); }

    Amount bossBlood() { return boss().amount("blood"); }
    int userID() const { return call_.role.integer("userID"); }

    void addScore(int userID, Amount points) { increase(state_.edit("scores"), keyOf(userID), points); }
    // The role's points last beyond the day and are spent in exchangePoints; the area's scores
    // start empty each day and serve only the ranking.
    void addPoints(Amount points) {
        increase(role(), "points", points);
        addScore(userID(), points);
    }

    /// [nickname, 0, damage, user id, title], the most damage first.
    Json damageRows(int limit = rankedPlaces) {
        std::vector<std::pair<Amount, int>> ranked;
        // The keys are user IDs kept as text, so they are turned back into numbers.
        for (const auto& [id, damage] : boss()["damage"].members())
            ranked.emplace_back(damage.asAmount(), Json(id).asInteger());
        // Equal damage is ordered by the higher user ID, which keeps the order the same between
        // calls.
        std::ranges::sort(ranked, std::greater());
        Json rows = Json::array();
        for (const auto& [damage, id] : ranked) {
            if (rows.size() >= limit) break;
            const std::optional<Player> player = findPlayer(call_, id);
            // A striker who can no longer be found keeps the row, with an empty name and title 0.
            rows.push(Json::array({player ? player->nickName : "", 0, damage, id, player ? player->honorID : 0}));
        }
        return rows;
    }

    /// [place, damage]; 0 and 0 for a player who has not struck.
    std::pair<int, Amount> ownPlace() {
        const Amount own = boss()["damage"].amount(keyOf(userID()));
        if (own <= 0) return {0, 0};
        int place = 1;
        // Counts those with strictly more damage, so equals share a place: 500, 300 and 300 give
        // 1, 2 and 2.
        for (const auto& [id, damage] : boss()["damage"].members()) place += damage.asAmount() > own;
        return {place, own};
    }

    Json bossReply() {
        const auto [place, damage] = ownPlace();
        const Json base = Json::array({Json::array({bossBlood(), boss().amount("full")}),
                                       Json::array({boss().text("killer"), boss()["damage"].size()}),
                                       Json::array({place, damage}), strikeRows(call_, StrikeFight::raidBoss)});
        return Json::object({{"base", base}, {"rank", damageRows()}});
    }

    Json legionState() {
        return Json::array({legion().integer("wave", 1), legion().amount("damage"),
                            strikeRows(call_, StrikeFight::raidLegion), legion()["kills"]});
    }

    /// Deals damage to the current wave; gives whether it fell.
    bool hitWave(const Player& striker, Amount damage) {
        const int wave = legion().integer("wave", 1);
        // After the last wave the number stands at waveCount + 1, which marks the legion as
        // destroyed.
        if (wave > waveCount(call_)) return false;
        if (increase(legion(), "damage", damage) < wavePower(call_, wave)) return false;
        legion().set("wave", wave + 1);
        // Damage beyond the wave's power is lost. With 950 of 1000 done, a blow of 200 fells the
        // wave and the next one starts at 0.
        legion().set("damage", 0);
        legion().edit("kills").push(Json::array({striker.nickName, wave, toJson(waveAward(wave)), striker.honorID}));
        return true;
    }

    /// Gives whether the blow killed the boss.
    bool hitBoss(const Player& striker, Amount damage) {
        if (bossBlood() <= 0) return false;
        // The whole blow counts for the ranking, even past the blood that was left: 200 against 50
        // adds 200.
        increase(boss().edit("damage"), keyOf(striker.userID), damage);
        boss().set("blood", std::max<Amount>(bossBlood() - damage, 0));
        if (bossBlood() > 0) return false;
        // Reached once for each boss, since blows on a dead boss return at the top.
        boss().set("killer", striker.nickName);
        Json& records = state_.edit("killRecords");
        // Newest first, so the record dropped below is the oldest. startDay leaves this list
        // alone, so it spans several days.
        records.editElements().insert(records.editElements().begin(),
                                      Json::array({striker.nickName, 0, timeText(call_.now)}));
        if (records.size() > keptKillRecords) records.editElements().pop_back();
        return true;
    }

    /// Of the last boss fight that has ended and whose award this player has not had: its day and the place.
    std::optional<std::pair<Time, int>> dueAward() {
        const Time today = state_.amount("day");
        // The fight is over when the boss is dead or its window has closed; until then the places
        // can still change.
        const bool isTodayOver = bossBlood() <= 0 || call_.now >= windowOf(call_, 2).end;
        if (isTodayOver && role().amount("awardDay") < today) {
            if (const int place = ownPlace().first) return std::pair(today, place);
            return std::nullopt;
        }
        const Time lastDay = state_.amount("lastDay");
        const int lastPlace = state_["lastPlaces"].integer(keyOf(userID()));
        // A last place of 0 means the player did not strike that day. The last day is the one the
        // area's record held before today, which need not be yesterday.
        if (lastPlace > 0 && role().amount("awardDay") < lastDay) return std::pair(lastDay, lastPlace);
        return std::nullopt;
    }

    /// Gives the award once, and its rows for the reply.
    Json deliver(Time awardDay, int place) {
        const Awards awards = rankAward(place);
        // Marks the day of the fight, not of the delivery, so taking an earlier day's award leaves
        // today's still to come.
        role().set("awardDay", awardDay);
        Awards rest;
        for (const AwardTuple& award : awards) {
            if (award.kind == AwardKind::player && award.id == pointsID) {
                // Added to the role directly and not through addPoints, so the award does not
                // raise today's score.
                increase(role(), "points", award.amount);
            } else if (!(award.kind == AwardKind::player && award.id == secondID)) {
                // The raid's own two values are kept from give; the reply still lists every row.
                rest.push_back(award);
            }
        }
        give(call_, rest);
        return toJson(awards);
    }

private:
    void startDay(Time today) {
        // Yesterday's places stay, so that a player who missed the award gets it at the next entry.
        if (state_.has("day")) {
            // Has to run before the boss is replaced below, because the places are read from its
            // damage, and before "day" is overwritten, because it becomes "lastDay".
            Json places = Json::object();
            int place = 0;
            const Json rows = damageRows(rankedPlaces);
            // Json positions count from 1, so 4 is the user ID of a damage row.
            for (const Json& row : rows.elements()) places.set(keyOf(row.integer(4)), ++place);
            state_.set("lastDay", state_.amount("day"));
            state_.set("lastPlaces", places);
        }
        const Amount full = state_.amount("bossFull", usualBossBlood);
        state_.set("day", today);
        state_.set("legion", Json::object({{"wave", 1}, {"damage", 0}, {"kills", Json::array()}}));
        state_.set("boss", Json::object({{"blood", full}, {"full", full}, {"killer", ""}, {"damage", Json::object()}}));
        state_.set("scores", Json::object());
        state_.set("botClock", today);
    }

    /// One computer-made player strikes each minute of a running window, up to now.
    void catchUpBots() {
        const std::vector<Player> bots = computerPlayers(call_.areaType);
        const Window legionWindow = windowOf(call_, 1);
        const Window bossWindow = windowOf(call_, 2);
        Time clock = std::max(state_.amount("botClock"), startOfDay(call_.now));
        // Starts at the first whole minute after the last visit: from 10:05:20 or from 10:05:00 it
        // goes on at 10:06:00. As the end is inclusive, no minute is struck twice.
        for (clock = (clock / minute + 1) * minute; clock <= call_.now; clock += minute) {
            // The minute's number picks the bot, so they take turns. The list must not be empty,
            // or the remainder would divide by zero.
            const Player& bot = bots[static_cast<std::size_t>(clock / minute) % bots.size()];
            if (bossWindow.isRunning(clock) && bossBlood() > 0) {
                hitBoss(bot, static_cast<Amount>(boss().amount("full") * botShareOfBoss) + 1);
                addScore(bot.userID, pointsOfStrike);
            } else if (legionWindow.isRunning(clock) && legion().integer("wave", 1) <= waveCount(call_)) {
                // Read anew each minute, since the strike before may have felled a wave. The 1
                // added makes up for the fraction cut off: a power of 100 gives blows of 9 and
                // falls at the twelfth.
                const Amount power = wavePower(call_, legion().integer("wave", 1));
                addScore(bot.userID,
                         hitWave(bot, static_cast<Amount>(power * botShareOfWave) + 1) ? pointsOfKill : pointsOfStrike);
            }
        }
        state_.set("botClock", call_.now);
    }

    Call& call_;
    Json& state_;
};

Json exchangeRows(Call& call) {
    Json rows = Json::array();
    for (const auto& [sort, times] : daily(call)["raidExchange"].members())
        rows.push(Json::array({Json(sort).asInteger(), times}));
    return rows;
}

Json enter(Call& call) {
    Raid raid(call);
    int place = 0;
    Json award = Json::array();
    // Delivered before the reply is put together, so the points shown already include the award.
    if (const auto due = raid.dueAward()) {
        place = due->second;
        award = raid.deliver(due->first, place);
    }
    return Json::object({{"info", Json::array({place, award, raid.role().amount("points"), 0, exchangeRows(call),
                                               raid.boss().text("killer")})}});
}

Json intoCrops(Call& call) {
    Raid raid(call);
    require(windowOf(call, 1).isRunning(call.now), "蒙古軍尚未來襲");
    return Json::object({{"info", raid.legionState()}});
}

Json attackCrops(Call& call) {
    Raid raid(call);
    require(windowOf(call, 1).isRunning(call.now), "蒙古軍來襲活動已結束");
    // Kept from before the blow, because hitWave moves the number on and the award belongs to the
    // wave that fell.
    const int wave = raid.legion().integer("wave", 1);
    require(wave <= waveCount(call), "蒙古軍團已被全部殲滅");
    // The wave may have fallen since the client last looked, even to a bot replayed just now. All
    // refusals come before spendStrike, so they cost no strike.
    require(call.request.integer("legionID") == wave, "該波蒙古軍已被擊敗");
    const Amount damage = spendStrike(call, StrikeFight::raidLegion, call.request.integer("servantID"));
    const bool isKill = raid.hitWave(playerOf(call, call.role), damage);
    // The blow that fells a wave earns 10 + 50 = 60 points.
    const Amount points = pointsOfStrike + (isKill ? pointsOfKill : 0);
    raid.addPoints(points);
    const Json awards = isKill ? give(call, waveAward(wave)) : Json::array();
    return Json::object({{"info", raid.legionState()}, {"result", Json::array({isKill ? 1 : 0, points, awards})}});
}

Json enterBoss(Call& call) {
    Raid raid(call);
    require(windowOf(call, 2).isRunning(call.now), "圍剿Korvash尚未開始");
    return raid.bossReply();
}

Json fightBoss(Call& call) {
    Raid raid(call);
    require(windowOf(call, 2).isRunning(call.now), "圍剿Korvash活動已結束");
    Amount points = 0;
    bool isKill = false;
    Json awards = Json::array();
    // A strike that comes after the killing one is spent on nothing and earns nothing.
    if (raid.bossBlood() > 0) {
        const Amount damage = spendStrike(call, StrikeFight::raidBoss, call.request.integer("servantID"));
        isKill = raid.hitBoss(playerOf(call, call.role), damage);
        points = pointsOfStrike + (isKill ? pointsOfKill : 0);
        raid.addPoints(points);
        if (isKill) awards = give(call, bossKillAwards());
    }
    // Built after the strike, so the blood, the killer and the ranking include it.
    Json reply = raid.bossReply();
    reply.set("info", Json::array({0, points, isKill ? 1 : 0, awards}));
    return reply;
}

Json finalRanking(Call& call) {
    Raid raid(call);
    require(raid.bossBlood() <= 0, "BOSS尚未被擊殺");
    const auto [place, damage] = raid.ownPlace();
    const Time today = startOfDay(call.now);
    // The same test of "awardDay" as in dueAward, so the award is given either here or at entry,
    // whichever comes first.
    const Json award = place > 0 && raid.role().amount("awardDay") < today ? raid.deliver(today, place) : Json::array();
    Json rank = Json::array();
    const Json rows = raid.damageRows();
    for (const Json& row : rows.elements()) rank.push(Json::array({row[1], 0, row[3]}));
    return Json::object({{"info", Json::array({place, damage, award})}, {"rank", rank}});
}

Json ranking(Call& call) {
    // Needed even though the scores are read from the area below: building it adds the bots'
    // strikes up to now.
    Raid raid(call);
    std::vector<std::pair<Amount, int>> ranked;
    for (const auto& [id, score] : call.area["raid"]["scores"].members())
        ranked.emplace_back(score.asAmount(), Json(id).asInteger());
    std::ranges::sort(ranked, std::greater());
    Json rows = Json::array();
    int myRank = 0;
    for (int place = 1; const auto& [score, id] : ranked) {
        if (id == raid.userID()) myRank = place;
        const std::optional<Player> player = findPlayer(call, id);
        // The loop goes on past the hundredth place, without adding rows, to find the caller's own
        // rank. It stays 0 for a player without a score.
        if (place++ <= rankedPlaces) rows.push(Json::array({player ? player->nickName : "", 0, score}));
    }
    const Amount myScore = call.area["raid"]["scores"].amount(keyOf(raid.userID()));
    return Json::object(
        {{"info", Json::array({myRank, myScore})}, {"score", rows}, {"kill", call.area["raid"]["killRecords"]}});
}

Json exchangePoints(Call& call) {
    Raid raid(call);
    const int sort = call.request.integer("sort");
    const Json& offers = call.table("raidExchange");
    require(sort >= 1 && sort <= offers.size(), "兌換項不存在");
    const Json& offer = offers[sort];
    Json& counts = daily(call).edit("raidExchange");
    const int times = counts.integer(keyOf(sort));
    require(times < offer.integer("maxTimes"), "兌換次數用完");
    // Each exchange of the day raises the price: a base of 100 with a "mutiple" of 0.5 costs 100,
    // then 150, then 225. The tiny addition keeps a whole price that was computed a hair too low
    // from being floored to one less.
    const auto price = static_cast<Amount>(
        std::floor(offer.number("needIntegral") * std::pow(1 + offer.number("mutiple"), times) + 1e-9));
    require(raid.role().amount("points") >= price, "積分不足，無法兌換!");
    increase(raid.role(), "points", -price);
    // Counted after the price is worked out from the earlier exchanges, so the first one costs the
    // base price.
    increase(counts, keyOf(sort));
    give(call, parseAward(offer["rewardFormat"]));
    return Json::object({{"info", Json::array({raid.role().amount("points")})}});
}

const Feature raid({.commands = {{"140000", enter},
                                 {"140001", ranking},
                                 {"140002", exchangePoints},
                                 {"140100", intoCrops},
                                 {"140101", attackCrops},
                                 {"140200", enterBoss},
                                 {"140201", fightBoss},
                                 {"140202", finalRanking}},
                    .tables = {writtenTable("raid"), writtenTable("legion"), writtenTable("raidExchange")}});

}  // namespace
}  // namespace tavorin::server
