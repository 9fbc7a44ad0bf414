/*
 * Runs an arena in which one of the player's servants fights a rival's servants duel by duel.
 * startFight checks and charges the order, then stores a "fight" object in the role's arena;
 * boardReply, buyBuff, fightOne and fightRest work on that object until endFight clears it. The
 * name of the command picks one of two arenas, so the same functions serve both with separate
 * records. Rival servants are not stored in full but computed again from the rival's ID, while
 * notices of past fights are kept for the whole area, or for a pair of areas.
 */
#include "base/yamenWorld.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/contestAreas.h"
#include "base/duels.h"
#include "base/household.h"
#include "base/players.h"

namespace tavorin::server {
namespace {

constexpr int openingServants = 15;
constexpr int dispatchLevel = 60;
constexpr Time cooldown = 10 * minute;
constexpr int challengeToken = 45;
constexpr int extraCaseToken = 46;
constexpr int chaseToken = 115;
constexpr int keptNotices = 20;
constexpr int rankRows = 20;
constexpr int servantSlots = 3;

// These numbers are stored in fights, notices and seeded visits, so renumbering them would change
// the meaning of records already kept.
enum Type { capture = 1, revenge, challenge, extraCase, chase };

Json& fightOf(Call& call) {
    // The reference leads into the role's record. Once endFight has run it refers to a null value,
    // so whatever a reply still needs from the fight must be copied before that.
    Json& fight = arenaOf(call).edit("fight");
    require(!fight.isNull(), "沒有正在進行的戰鬥");
    return fight;
}

Json& dailyArena(Call& call) {
    return daily(call).edit(arenaKey(call));
}

Amount scoreOf(Call& call, int userID) {
    if (userID == call.role.integer("userID")) return arenaOf(call).amount("score");
    // Scores of others are derived from the ID and not stored, so they never move. ID 85 gives 85
    // % 40 = 5 and so 400 + 5 * 37 = 585; the highest possible is 1843.
    return 400 + userID % 40 * 37;
}

// Only servantID, lv and frame are copied into the fight's slots. The other values come from
// calling rivalServants again, which works because its result depends on nothing but the ID and
// the rule tables.
struct RivalServant {
    int servantID = 0;
    int lv = 0;
    int frame = 1;
    Amount hp = 0;
    int critBonus = 0;
    int critChance = 0;
    std::vector<Level> books;
};

Amount bookTotal(const Call& call, const std::vector<Level>& books) {
    Amount total = 0;
    for (const Level& book : books)
        total += static_cast<Amount>(std::floor(book.lv * call.row("books", book.id).number("aptitude")));
    return total;
}

Json bookPairs(const std::vector<Level>& books) {
    Json pairs = Json::array();
    for (const Level& book : books) pairs.push(Json::array({book.id, book.lv}));
    return pairs;
}

/// A rival's servants never change, so that a rival met twice is the same.
std::vector<RivalServant> rivalServants(const Call& call, int userID) {
    const int servantCount = call.table("servants").size();
    std::vector<RivalServant> servants;
    // Even IDs have two servants and odd ones three, which stays within servantSlots. ID 85 gets
    // three, of levels 65, 78 and 91 with 12500, 13800 and 15100 hp.
    for (int k = 0; k < 2 + userID % 2; ++k) {
        // The + 1 moves the remainder into 1 to servantCount, so the rows of "servants" must be
        // numbered from 1 without gaps.
        RivalServant servant{.servantID = (userID * 7 + k * 5) % servantCount + 1,
                             .lv = 60 + (userID + 13 * k) % 40,
                             .frame = k + 1,
                             .critBonus = 40 + 10 * k,
                             .critChance = 5 + 5 * k};
        for (Level book : booksOf(call, servant.servantID, Json::object())) {
            // The empty servant passed to booksOf supplies just the list of books; the level is
            // replaced here by one from 1 to 4.
            book.lv = 1 + (userID + k + book.id) % 4;
            servant.books.push_back(book);
        }
        servant.hp = 6'000 + servant.lv * 100;
        servants.push_back(servant);
    }
    return servants;
}

double skillPercent(const Call& call, const Json& servant, int servantID, int skillID) {
    for (const Level& skill : skillsOf(call, servantID, servant)) {
        // Dividing and multiplying by 100 cancel out apart from floating-point rounding: an
        // "initial" of 5 at level 3 gives about 15. A servant without the skill gets 0.
        if (skill.id == skillID) return call.row("servantSkill", skillID).number("initial") / 100 * skill.lv * 100;
    }
    return 0;
}

Duelist ownDuelist(Call& call, const Json& fight) {
    const int servantID = fight.integer("servantID");
    const Json& servant = call.role["servants"][servantID];
    // The hp comes from the fight and not from the servant, so damage carries over from one duel
    // to the next. Skill 1 feeds the critical chance and skill 2 the critical bonus.
    return {.lv = servant.integer("lv", 1),
            .hp = fight.amount("hp"),
            .bookTotal = bookTotal(call, booksOf(call, servantID, servant)),
            .critChance = skillPercent(call, servant, servantID, 1),
            .critBonus = skillPercent(call, servant, servantID, 2),
            .attackBonus = fight.number("fightAdd"),
            .skillBonus = fight.number("skillAdd")};
}

/// The kinds of buff on offer turn with every duel.
Duelist rivalDuelist(const Call& call, const RivalServant& rival) {
    // A rival enters each duel at full hp, and the two bonuses stay at their defaults because
    // bought buffs belong to the caller's side.
    return {.lv = rival.lv,
            .hp = rival.hp,
            .bookTotal = bookTotal(call, rival.books),
            .critChance = static_cast<double>(rival.critChance),
            .critBonus = static_cast<double>(rival.critBonus)};
}

Json newOffers(int duels) {
    Json offers = Json::array();
    // Each offer is a pair of type and value. With 0 duels the pairs are [1,10], [2,20], [3,30];
    // after one duel they are [2,10], [3,20], [1,30]. buyBuff reads the type from here, so a level
    // does not stand for a fixed kind.
    for (int level = 1; level <= 3; ++level) offers.push(Json::array({(level - 1 + duels) % 3 + 1, 10 * level}));
    return offers;
}

bool isThreshold(const Call& call, int kills) {
    for (const Json& row : call.table("yamenCombo").elements()) {
        if (row.integer("WinTimes") == kills) return true;
    }
    return false;
}

std::string clockText(Time time) {
    const Time inDay = time % day;
    // Anything below a minute is cut off: one hour, five minutes and some seconds into the day
    // reads 01:05.
    return fmt::format("{:02}:{:02}", inDay / hour, inDay % hour / minute);
}

Json& areaNotices(Call& call) {
    const bool isCross = isCrossArena(call);
    // The smaller area number is the key, so both sides of a pairing reach one list: areas 3 and
    // 8, when matched with each other, both use key 3.
    Json& rows = isCross ? call.shared.edit("areaYamenNotices").edit(keyOf(std::min(call.areaType, rivalAreaOf(call))))
                         : call.area.edit("yamenNotices");
    // Seeding happens on first use only. Later calls return the list with whatever addNotice has
    // put in.
    if (rows.isArray()) return rows;
    rows = Json::array();
    const std::vector<Player> players = computerPlayers(rivalAreaOf(call));
    // Between two areas the beaten come from the player's own.
    const std::vector<Player> beaten = isCross ? computerPlayers(call.areaType) : players;
    // The winners are at indexes 0, 3 and 6 and the beaten at 10, 13 and 16, so the player lists
    // need at least 17 entries.
    for (int k = 0; k < 3; ++k) {
        const Player& winner = players[static_cast<std::size_t>(k) * 3];
        const Player& loser = beaten[static_cast<std::size_t>(k) * 3 + 10];
        // Other functions read these rows by position, counted from 1: the winner's ID is 1, the
        // names are 2 and 5, the kills 10 and the type 11. A row between two areas has the
        // winner's area as 12. addNotice must keep the same order.
        rows.push(Json::array({winner.userID, winner.nickName, 4 + k, 0, loser.nickName, 2 + k,
                               clockText(call.now - (k + 1) * hour), k == 1 ? 1 : 0, winner.honorID, 2 + k,
                               k == 2 ? int{chase} : int{capture}}));
        if (isCross) rows.editElements().back().push(winner.areaType);
    }
    return rows;
}

void addNotice(Call& call, const Json& fight, int beaten, bool isAll) {
    Json& rows = areaNotices(call);
    Json row = Json::array({call.role.integer("userID"), call.role.text("nickName"), fight.integer("servantID"), 0,
                            fight.text("rivalName"), beaten, clockText(call.now), isAll ? 1 : 0,
                            call.role.integer("honorID"), fight.integer("kills"), fight.integer("type")});
    if (isCrossArena(call)) row.push(call.areaType);
    // Newest goes first, so the resize below drops the oldest, and killBanner settles ties in
    // favour of the later fight.
    rows.editElements().insert(rows.editElements().begin(), row);
    if (rows.size() > keptNotices) rows.editElements().resize(keptNotices);
}

bool isOwnCase(int type) {
    return type == capture || type == extraCase;
}

/// Ends the fight: the next case waits, and a fight worth telling goes on the notice board.
void endFight(Call& call) {
    Json& arena = arenaOf(call);
    // A copy is taken because the arena's own "fight" is overwritten with null at the end, which
    // is also what makes stateOf stop reporting a fight.
    const Json fight = arena["fight"];
    const int beaten = fight.integer("dead");
    if (beaten >= noticeConditions) addNotice(call, fight, beaten, beaten == fight.integer("count"));
    // Only capture and extraCase start the cooldown. Fights against a chosen rival leave the time
    // of the next case as it was.
    if (isOwnCase(fight.integer("type"))) arena.set("nextFightTime", call.now + cooldown);
    arena.set("fight", Json());
}

void requireSendable(Call& call, int servantID) {
    require(hasServant(call.role, servantID) && !isExiled(call.role, servantID), "門客不存在");
    require(call.role["servants"][servantID].integer("lv", 1) >= dispatchLevel, "出使條件：門客等級達到60級");
    // Besides checking, this records the servant as sent, so a second call for the same servant on
    // that day is refused. Each arena keeps its own list, so being sent in one does not block the
    // other.
    Json& sent = dailyArena(call).edit("sent");
    if (!sent.isArray()) sent = Json::array();
    require(std::ranges::count(sent.elements(), Json(servantID)) == 0, "該門客今日已出使");
    sent.push(servantID);
}

void takeToken(Call& call, int propID) {
    require(propCount(call.role, propID) >= 1, "道具不足！");
    take(call, AwardTuple::prop(propID));
}

bool isOnBoard(Call& call, int userID) {
    // Column 1 is the winner, so someone who appears on the board only as beaten does not count.
    return std::ranges::any_of(areaNotices(call).elements(), [&](const Json& row) { return row.integer(1) == userID; });
}

bool isEnemy(Call& call, int userID) {
    const Json& enemies = arenaOf(call)["enemies"];
    return enemies.isArray() &&
           std::ranges::any_of(enemies.elements(), [&](const Json& row) { return row.integer(1) == userID; });
}

int rivalOf(Call& call, const FightOrder& order) {
    // Validates the order, charges for it and returns the rival's ID. The two kinds of case return
    // from inside the switch, as they are bound to the duty servant and the daily count; revenge,
    // challenge and chase break out to the shared checks below, which use up the servant's daily
    // dispatch and a token.
    Json& arena = arenaOf(call);
    const int self = call.role.integer("userID");
    switch (order.type) {
        case capture:
            require(casesToday(call) < normalCases, "今日審案已達上限");
            // The arrived state already implies that no fight is running and that the cooldown has
            // passed.
            require(stateOf(call) == Hall::arrived, "當前無法緝捕");
            require(order.servantID == dutyServant(call), "只能派遣當值門客");
            require(order.rivalID != 0 && order.rivalID == arena.integer("offer"), "對手已離開");
            // Clearing the offer means it can be taken up once. 0 stands for no offer, which is
            // why the check above rejects it.
            arena.set("offer", 0);
            increase(dailyArena(call), "cases");
            return order.rivalID;
        case extraCase:
            require(casesToday(call) < normalCases + extraCases, "今日審案已達上限");
            // This state holds at 4 or 5 cases with no fight running. The rival named in the order
            // is ignored and one is drawn instead.
            require(stateOf(call) == Hall::extraCases, "今日無法增加額外次數");
            require(order.servantID == dutyServant(call), "只能派遣當值門客");
            takeToken(call, extraCaseToken);
            increase(dailyArena(call), "cases");
            return pickRival(call);
        case revenge: require(isEnemy(call, order.rivalID), "仇人不存在"); break;
        case challenge:
            // The last challenged rival stays available even after the notice has dropped off the
            // board, since startFight remembers the name apart from it.
            require(isOnBoard(call, order.rivalID) || arena["lastChallenge"].integer(1) == order.rivalID,
                    "對手不在榜上");
            break;
        case chase: require(order.rivalID != self, "追捕對象不能為自己"); break;
        default: throw Refusal("未知的案件");
    }
    const std::optional<Player> rival = findPlayer(call, order.rivalID);
    require(order.rivalID != self && rival, "玩家編號不存在");
    // Between two areas a case is always against the other one.
    if (isCrossArena(call)) require(rival->areaType == rivalAreaOf(call), "只能審理他區玩家");
    requireSendable(call, order.servantID);
    // Revenge and challenge share one kind of token, while a chase has its own.
    takeToken(call, order.type == chase ? chaseToken : challengeToken);
    return order.rivalID;
}

Json slotRows(const Json& fight) {
    return fight["slots"];
}

}  // namespace

bool isCrossArena(const Call& call) {
    return call.request.text("cmd").ends_with("_RC");
}

std::string_view arenaKey(const Call& call) {
    return isCrossArena(call) ? "areaYamen" : "yamen";
}

int rivalAreaOf(const Call& call) {
    if (!isCrossArena(call)) return call.areaType;
    return contestRivalArea(call.areaType);
}

void requireArenaOpen(const Call& call) {
    if (isCrossArena(call)) {
        // The arena between areas depends on the contest's window, with both ends included, and
        // returns here without looking at the number of servants.
        const Json& window = contestWindow(call, 3);
        return require(window.amount("iStart") <= call.now && call.now <= window.amount("iEnd"),
                       "區服衙門活動已結束！");
    }
    std::ptrdiff_t servants = std::ssize(idsOf(call.role["servants"]));
    require(servants >= openingServants, "解鎖條件：解鎖十五個門客");
}

Json& arenaOf(Call& call) {
    Json& arena = call.role.edit(arenaKey(call));
    if (arena.isObject()) return arena;
    // The object must be in place before seedVisits runs, because seedVisits calls arenaOf itself
    // and would otherwise recurse without end. A "haveReceive" of 1 means that no combo prize is
    // waiting.
    arena = Json::object({{"haveReceive", 1}});
    // The own server's visits are seeded with the role; the cross-server arena's at its first visit.
    if (isCrossArena(call)) seedVisits(call);
    return call.role.edit(arenaKey(call));
}

int dutyServant(const Call& call) {
    int best = -1;
    int bestLV = 0;
    for (const int servantID : idsOf(call.role["servants"])) {
        const int lv = call.role["servants"][servantID].integer("lv", 1);
        // The strict comparison keeps the first servant among equals: of levels 60, 72 and 72 in
        // that order, the second one is chosen.
        if (lv >= dispatchLevel && lv > bestLV && !isExiled(call.role, servantID)) {
            best = servantID;
            bestLV = lv;
        }
    }
    return best;
}

int casesToday(const Call& call) {
    return call.role["daily"][arenaKey(call)].integer("cases");
}

Hall stateOf(Call& call) {
    const Json& arena = arenaOf(call);
    // The order of these tests decides the answer. A running fight hides everything else, and the
    // daily count is looked at before the cooldown, so an extra case does not have to wait for it.
    // With the limits of 4 and 2, counts 4 and 5 give extraCases and 6 gives dayOver.
    if (!arena["fight"].isNull()) return Hall::fighting;
    if (casesToday(call) >= normalCases + extraCases) return Hall::dayOver;
    if (casesToday(call) >= normalCases) return Hall::extraCases;
    // The moment nextFightTime itself still counts as cooling down.
    if (arena.amount("nextFightTime") - call.now >= 0) return Hall::coolingDown;
    if (dutyServant(call) == -1) return Hall::noServant;
    return Hall::arrived;
}

Json notices(Call& call) {
    // Returned by value, so the reply holds a copy that later notices do not alter.
    return areaNotices(call);
}

int pickRival(Call& call) {
    const std::vector<Player> players = computerPlayers(rivalAreaOf(call));
    // Both bounds of the draw are included, hence the - 1; the player list must not be empty.
    return players[static_cast<std::size_t>(call.random(0, std::ssize(players) - 1))].userID;
}

void startFight(Call& call, const FightOrder& order) {
    // This comes first because it can refuse the order, and a refusal must leave no new fight
    // behind.
    const int rivalID = rivalOf(call, order);
    const Player rival = *findPlayer(call, rivalID);
    Json& arena = arenaOf(call);
    if (order.type == challenge) arena.set("lastChallenge", Json::array({rival.userID, rival.nickName}));
    const int servantID = order.servantID;
    const Json& servant = call.role["servants"][servantID];
    // A servant of level 60 with a book total of 50 starts with 20000 + 18000 + 10000 = 48000 hp.
    const Amount maxHP =
        20'000 + servant.integer("lv", 1) * 300 + bookTotal(call, booksOf(call, servantID, servant)) * 200;
    Json slots = Json::array();
    for (const RivalServant& each : rivalServants(call, rivalID))
        slots.push(Json::array({each.servantID, each.lv, each.frame}));
    // Kept outside "fight", so the type can still be read after endFight has cleared the rest.
    arena.set("fightType", order.type);
    arena.set("fight", Json::object({{"type", order.type},
                                     {"rivalID", rivalID},
                                     {"rivalName", rival.nickName},
                                     {"servantID", servantID},
                                     {"hp", maxHP},
                                     {"maxHP", maxHP},
                                     {"fightAdd", 0},
                                     {"skillAdd", 0},
                                     {"star", 0},
                                     {"buyLevel", 0},
                                     {"buff", newOffers(0)},
                                     {"slots", slots},
                                     {"dead", 0},
                                     {"count", slots.size()},
                                     {"kills", 0}}));
}

Json boardReply(Call& call) {
    // The reply is built from the stored fight alone, so it fails when none is running and changes
    // nothing.
    const Json& fight = fightOf(call);
    const int servantID = fight.integer("servantID");
    const Json& servant = call.role["servants"][servantID];
    Json pills = Json::array();
    for (const int propID : idsOf(servant["pills"])) pills.push(Json::array({propID, servant["pills"].amount(propID)}));
    Json skills = Json::array();
    for (const Level& skill : skillsOf(call, servantID, servant)) skills.push(Json::array({skill.id, skill.lv}));
    return Json::object(
        {{"servant", Json::array({servant.integer("lv", 1), pills, bookPairs(booksOf(call, servantID, servant)),
                                  servant.integer("honorID", 1), skills})},
         {"info", Json::array({fight["fightAdd"], fight["skillAdd"], fight["hp"], fight["maxHP"], fight["star"],
                               fight["buyLevel"], fight["buff"]})},
         {"enemy", Json::array({fight["rivalName"], slotRows(fight), fight["dead"], fight["count"],
                                scoreOf(call, fight.integer("rivalID"))})}});
}

Json fightOne(Call& call, int slot) {
    Json& fight = fightOf(call);
    // A beaten servant has ID 0 in its slot, so this check also prevents a second duel with the
    // same one. Slots count from 1, whereas the vector below counts from 0.
    require(slot >= 1 && slot <= servantSlots && fight["slots"][slot].integer(1) != 0, "該門客已被擊敗");
    const int rivalID = fight.integer("rivalID");
    const RivalServant rival = rivalServants(call, rivalID).at(static_cast<std::size_t>(slot - 1));
    // The seed is part of the reply, next to the hits it led to, so it is held in a variable and
    // not drawn inside the call.
    const auto seed = static_cast<std::int64_t>(call.random(1, 40'000'000));
    const DuelOutcome outcome = fightDuel(ownDuelist(call, fight), rivalDuelist(call, rival), seed);
    const bool isWon = outcome.ownHP > 0;
    const int servantID = fight.integer("servantID");
    const Amount bookExp = isWon ? 60 : 20;
    const Amount score = isWon ? 10 : -3;
    const Amount stars = isWon ? 1 : 0;
    increase(call.role.edit("servants").edit(keyOf(servantID)), "bookExp", bookExp);
    increase(arenaOf(call), "score", score);
    fight.set("hp", outcome.ownHP);
    increase(fight, "star", stars);
    // Opens the shop again: one buff may be bought before each duel, and the offers turn with the
    // duel count.
    fight.set("buyLevel", 0);
    increase(fight, "duels");
    fight.set("buff", newOffers(fight.integer("duels")));
    if (isWon) {
        fight.edit("slots").edit(slot).set(1, 0);
        const int dead = static_cast<int>(increase(fight, "dead"));
        increase(fight, "kills");
        // Reaching a listed number of wins opens a prize for claimCombo. Only the latest threshold
        // is remembered.
        if (isThreshold(call, dead)) {
            arenaOf(call).set("lastCombo", dead);
            arenaOf(call).set("haveReceive", 0);
        }
    }
    // Copied before endFight clears the fight, because the reply below still shows the slots.
    const Json slotsAfter = fight["slots"];
    // One defeat ends the fight, however many rivals are left.
    const bool isOver = !isWon || fight.integer("dead") >= fight.integer("count");
    const Amount rivalScore = scoreOf(call, rivalID);
    if (isOver) endFight(call);
    const Json& arena = arenaOf(call);
    // When the fight is over, the first value names the servant on duty for the next case, and the
    // cooldown and case count are filled in; otherwise these two are null. The buffs are read
    // through fightOf only while the fight goes on, since it refuses once the fight is gone.
    return Json::object(
        {{"info", Json::array({isOver ? dutyServant(call) : servantID, outcome.ownHP, seed, arena.integer("unread"),
                               isOver ? Json(arena.amount("nextFightTime")) : Json(),
                               isOver ? Json(casesToday(call)) : Json(), rivalScore})},
         {"servant", slotsAfter},
         {"enemyServant",
          Json::array({rival.hp, Json::array({rival.critBonus, rival.critChance}), bookPairs(rival.books)})},
         {"buff", isOver ? Json::array() : fightOf(call)["buff"]},
         {"notice", notices(call)},
         {"result", Json::array({bookExp, score, stars})},
         {"sequence", Json::array({seed, outcome.hits.size(), slot, outcome.hits})}});
}

Json buyBuff(Call& call, int level) {
    Json& fight = fightOf(call);
    require(fight.integer("buyLevel") == 0, "本場已購買臨時屬性");
    require(level >= 1 && level <= 3, "沒有這種加成");
    const Json offer = fight["buff"][level];
    const int type = offer.integer(1);
    // Prices come from a separate table until the first rival servant is beaten.
    const char* table = fight.integer("dead") == 0 ? "yamenBuff_first" : "yamenBuff";
    const auto& rows = call.table(table).elements();
    const auto price = std::ranges::find_if(
        rows, [&](const Json& row) { return row.integer("buffType") == type && row.integer("levelID") == level; });
    require(price != rows.end(), "費用不足，無法購買");
    // A star price of 0 marks a row that is paid in gold; any other row is paid from the stars won
    // in this fight.
    if (price->amount("star") == 0) {
        take(call, AwardTuple::of(PlayerValue::gold, price->amount("gold")));
    } else {
        require(fight.amount("star") >= price->amount("star"), "費用不足，無法購買");
        increase(fight, "star", -price->amount("star"));
    }
    const double value = offer.number(2);
    // Types 1 and 2 add up over the fight, so buying the same kind twice with values 10 and 20
    // gives 30.
    if (type == 1) fight.set("fightAdd", fight.number("fightAdd") + value);
    if (type == 2) fight.set("skillAdd", fight.number("skillAdd") + value);
    if (type == 3) {
        // Type 3 heals a percentage of maxHP, not of what is left. With maxHP 48000 and value 20
        // it adds 9600, so 40000 hp would become 49600 and is capped at 48000.
        const Amount added = fight.amount("hp") + static_cast<Amount>(fight.number("maxHP") * value / 100);
        fight.set("hp", std::min(added, fight.amount("maxHP")));
    }
    fight.set("buyLevel", level);
    return Json::object({{"info", Json::array({fight["hp"], fight["fightAdd"], fight["skillAdd"], fight["star"],
                                               call.role.amount("gold")})}});
}

Json claimCombo(Call& call) {
    Json& arena = arenaOf(call);
    const int combo = arena.integer("lastCombo");
    // A missing "haveReceive" is read as 1, so an arena that has never reached a threshold has
    // nothing to claim.
    require(arena.integer("haveReceive", 1) == 0 && isThreshold(call, combo), "沒有可領取的連勝獎勵");
    int levelID = 0;
    for (const Json& row : call.table("yamenCombo").elements()) {
        if (row.integer("WinTimes") == combo) levelID = row.integer("levelID");
    }
    const Json& pool = call.row("yamenCombo_reward", levelID)["reward"];
    require(pool.size() > 0, "沒有可領取的連勝獎勵");
    const AwardTuple prize = parseAward(pool[call.random(1, pool.size())]);
    give(call, prize);
    // Closes the claim, so the same threshold does not pay twice.
    arena.set("haveReceive", 1);
    return toJson(prize);
}

Json killBanner(Call& call) {
    const Json* best = nullptr;
    for (const Json& row : areaNotices(call).elements()) {
        // Fights with two kills or fewer are not announced. Because the comparison is strict, the
        // first row met wins a tie.
        if (row.integer(10) > 2 && (!best || row.integer(10) > best->integer(10))) best = &row;
    }
    if (!best) return Json::array();
    Json banner = Json::array({(*best)[10], (*best)[2], (*best)[5]});
    if (isCrossArena(call)) {
        // The one beaten is always of the other area than the winner's.
        const int winner = best->integer(12);
        banner.push(winner);
        banner.push(winner == call.areaType ? rivalAreaOf(call) : call.areaType);
    }
    return banner;
}

namespace {

struct RankEntry {
    Player player;
    Amount score;
};

/// Every player of the arena's list, the role among them, highest score first.
std::vector<RankEntry> rankEntries(Call& call) {
    std::vector<RankEntry> entries;
    for (const Player& player : computerPlayers(rivalAreaOf(call)))
        entries.push_back({player, scoreOf(call, player.userID)});
    entries.push_back({playerOf(call, call.role), arenaOf(call).amount("score")});
    // The sort is stable and the role was added last, so on equal scores the role stands below the
    // others.
    std::ranges::stable_sort(entries, std::greater{}, &RankEntry::score);
    return entries;
}

/// From 1; 0 for a player who is not on the list.
int placeOf(const std::vector<RankEntry>& entries, int userID) {
    const auto found = std::ranges::find(entries, userID, [](const RankEntry& entry) { return entry.player.userID; });
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

}  // namespace

Json rankReply(Call& call) {
    const std::vector<RankEntry> entries = rankEntries(call);
    Json rows = Json::array();
    for (int place = 1; place <= std::min<int>(rankRows, std::ssize(entries)); ++place) {
        const RankEntry& entry = entries[static_cast<std::size_t>(place - 1)];
        rows.push(Json::array({entry.player.nickName, entry.player.officeLV, entry.score, entry.player.userID,
                               entry.player.honorID}));
    }
    // Looked up in the full list, so a role below the twenty rows shown still learns its true
    // place.
    const int ownPlace = placeOf(entries, call.role.integer("userID"));
    return Json::object({{"rank", Json::array({ownPlace, arenaOf(call).amount("score")})}, {"school", rows}});
}

Json chaseCard(Call& call, int userID) {
    require(userID != call.role.integer("userID"), "追捕對象不能為自己");
    const std::optional<Player> player = findPlayer(call, userID);
    // Between two areas only the other area's players are chased.
    require(player.has_value() && (!isCrossArena(call) || player->areaType == rivalAreaOf(call)), "玩家編號不存在");
    // The place counts among all the players, not only those that the list shows.
    return Json::array({player->nickName, player->honorID, player->figureID, player->officeLV,
                        player->attributes.total(), std::ssize(rivalServants(call, userID)), scoreOf(call, userID),
                        placeOf(rankEntries(call), userID)});
}

Json fightRest(Call& call) {
    require(call.role["switches"].flag("isOneKeyYamen"), "一鍵緝捕尚未開啟");
    require(call.role.integer("vipLV") >= oneKeyVIP, fmt::format("解鎖條件：VIP等級達到VIP{}", oneKeyVIP));
    Json& fight = fightOf(call);
    const int servantID = fight.integer("servantID");
    Amount bookExp = 0;
    Amount score = 0;
    Amount stars = 0;
    int beaten = 0;
    Json lottery = Json::array();
    // Computed once for the whole run; the slots in the fight still decide who is left to face.
    const std::vector<RivalServant> rivals = rivalServants(call, fight.integer("rivalID"));
    for (int slot = 1; slot <= std::ssize(rivals) && fight.amount("hp") > 0; ++slot) {
        // Passes over servants already beaten one by one through fightOne.
        if (fight["slots"][slot].integer(1) == 0) continue;
        const RivalServant& rival = rivals[static_cast<std::size_t>(slot - 1)];
        const DuelOutcome outcome =
            fightDuel(ownDuelist(call, fight), rivalDuelist(call, rival), call.random(1, 40'000'000));
        fight.set("hp", outcome.ownHP);
        const bool isWon = outcome.ownHP > 0;
        // Two wins and a defeat add up to 140 book experience, a score of 17 and 2 stars.
        bookExp += isWon ? 60 : 20;
        score += isWon ? 10 : -3;
        stars += isWon ? 1 : 0;
        if (!isWon) break;
        ++beaten;
        fight.edit("slots").edit(slot).set(1, 0);
        increase(fight, "kills");
        // Thresholds pay a fixed pair here, a token and 20 skill experience, in place of the
        // random draw in claimCombo.
        if (isThreshold(call, static_cast<int>(increase(fight, "dead")))) {
            lottery.push(toJson(AwardTuple::prop(extraCaseToken)));
            lottery.push(toJson(AwardTuple::of(servantID, ServantAward::skillExp, 20)));
        }
    }
    Amount skillExp = 0;
    Amount props = 0;
    // The reply lists each prize on its own, but the role is given the sums, so they are added up
    // first.
    for (const Json& tuple : lottery.elements()) {
        const AwardTuple award = parseAward(tuple);
        if (award.kind == AwardKind::prop) ++props;
        if (award.is(ServantAward::skillExp)) skillExp += award.amount;
    }
    give(call, {AwardTuple::prop(extraCaseToken, props), AwardTuple::of(servantID, ServantAward::bookExp, bookExp),
                AwardTuple::of(servantID, ServantAward::skillExp, skillExp)});
    Json& arena = arenaOf(call);
    increase(arena, "score", score);
    // Withdraws the claim that an earlier fightOne in the same fight may have opened.
    arena.set("haveReceive", 1);
    endFight(call);
    return Json::object({{"info", Json::array({dutyServant(call), arena.integer("unread"),
                                               arena.amount("nextFightTime"), casesToday(call), beaten})},
                         {"result", Json::array({bookExp, score, stars})},
                         {"lotteryReward", lottery},
                         {"notice", notices(call)}});
}

void seedVisits(Call& call) {
    Json& arena = arenaOf(call);
    const std::vector<Player> players = computerPlayers(rivalAreaOf(call));
    Json defence = Json::array();
    Json enemies = Json::array();
    for (int k = 0; k < 4; ++k) {
        // The indexes are 5, 9, 13 and 17, so the list needs at least 18 players.
        const Player& attacker = players[5 + static_cast<std::size_t>(k) * 4];
        // Gives 1, 2, 3 and then chase, leaving out extraCase.
        const int type = k + 1 == 4 ? chase : k + 1;
        defence.push(Json::array({attacker.nickName, scoreOf(call, attacker.userID), 6 + k, k == 3 ? 0 : k + 1,
                                  call.now - (k * 2 + 1) * hour, k == 3 ? 2 : -(4 + k) * (type == chase ? 2 : 1), type,
                                  k == 1 ? 1 : 0, k == 2 ? 3 : 1}));
        // The ID stands first because isEnemy looks for it there when a revenge is ordered.
        enemies.push(Json::array({attacker.userID, attacker.nickName, scoreOf(call, attacker.userID), attacker.officeLV,
                                  attacker.attributes.total(), call.now - (k * 2 + 1) * hour}));
    }
    arena.set("defence", defence);
    arena.set("enemies", enemies);
    arena.set("unread", 2);
}

void openArena(Call& call) {
    call.role.edit("switches").set("isOneKeyYamen", 1);
    call.role.edit("switches").set("isOpenYamenChase", 1);
    give(call,
         {AwardTuple::prop(challengeToken, 5), AwardTuple::prop(extraCaseToken, 3), AwardTuple::prop(chaseToken, 3)});
    // arenaOf creates the record if it does not exist yet, so no earlier visit is needed.
    arenaOf(call).set("score", 1'200);
}

}  // namespace tavorin::server
