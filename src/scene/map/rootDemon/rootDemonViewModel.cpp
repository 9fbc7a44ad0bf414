/*
 * Keeps the hunt's state on the client and fills it from server replies. Each req method sends one
 * command with an ack that maps the reply into fields, and passes on the caller's done to carry on
 * from there. Replies that carry the same blocks share the mapping methods for explores, npcs and
 * fights. Fields are read by position, so the numbers here must follow the server's layout. The
 * token count is held twice, in qiangHuaTimes and strikes.tokens, and the two are assigned
 * together.
 */
#include "scene/map/rootDemon/rootDemonViewModel.h"

#include <algorithm>

#include "gamelib/gReq.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/demonTables.h"
#include "tools/timelib.h"

namespace tavorin::rootDemon {
namespace {

// Used by pollSeconds when no row covers the percentage.
constexpr int defaultPollSeconds = 5;
constexpr int tokenBuyID = 1;
constexpr int strikesHeldBack = 2;

std::vector<DemonNotice> parseNotices(const Json& rows) {
    std::vector<DemonNotice> notices;
    for (const Row& row : rows.elements())
        notices.push_back({.nickName = row.text(1),
                           .npcID = pictureID(row[3]),
                           .time = row.amount(4),
                           .awards = parseAwards(row.list(5))});
    return notices;
}

// Each row becomes a pair of id and count, the form that countOf and countOne search by id.
CountRows parseCounts(const Json& rows) {
    CountRows counts;
    for (const Row& row : rows.elements()) counts.emplace_back(row.integer(1), row.integer(2));
    return counts;
}

DemonPlace parsePlace(const Json& row) {
    return {.place = row.integer(1), .score = row.amount(2), .nickName = row.text(3)};
}

std::vector<DemonRankRow> parseRanks(const Json& rows) {
    std::vector<DemonRankRow> ranks;
    for (const Row& row : rows.elements())
        ranks.push_back({.nickName = row.text(1), .score = row.amount(3), .userID = row.integer(4)});
    return ranks;
}

// A missing state counts as 1, and the clamp keeps the cast within 1 to 3: a 0 becomes 1 and a 7
// becomes 3.
DemonClaim parseClaim(const Json& row) {
    const int state = std::clamp(row.integer(3, 1), 1, 3);
    return {.place = row.integer(1), .state = static_cast<DemonClaim::State>(state)};
}

// The ninth field is kept only as the key by which getKillList sorts.
SharedEnemy parseShared(const Row& row) {
    return {.npcIndex = row.integer(1),
            .npcID = pictureID(row[2]),
            .hp = row.amount(4),
            .fullHP = row.amount(5),
            .finder = row.text(6),
            .killer = row.text(7),
            .awards = parseAwards(row.list(8)),
            .sortKey = row.amount(9)};
}

// The gold in hand is passed as the fallback, so a reply without a usable figure leaves it
// unchanged.
void setGold(const Json& value) {
    userModel().data.gold = value.asCount(userModel().data.gold);
}

}  // namespace

AttackType DemonStrikes::attackType() const {
    return AttackType::demonBoss;
}

// A servant not marked as used is free whatever its strike count. Of the used ones, one strike
// makes a servant restorable and two make it exhausted.
StrikeStatus DemonStrikes::getServantStatus(int servantID) const {
    const StrikeRoster::Entry entry = roster.entryOf(servantID);
    if (!entry.isUsed) return StrikeStatus::free;
    if (entry.strikes == 1) return StrikeStatus::restorable;
    return entry.strikes == strikesHeldBack ? StrikeStatus::exhausted : StrikeStatus::free;
}

// Each token adds tokenPercent percent of the plain value, without compounding: 1000 with 10
// percent and 3 tokens gives 1000 + 1000 * 10 * 3 / 100 = 1300.
Amount DemonStrikes::shownFightValue(Amount plainValue) const {
    return plainValue + plainValue * tokenPercent * tokens / 100;
}

// Can be null, so callers test the pointer before they use it.
const ActiveWindow* demonWindow() {
    return activeTime::firstWindow(ActiveFamily::demonHunt);
}

// An id without a row counts as 0, so things never bought need no entry.
int countOf(const CountRows& rows, int id) {
    const auto found = std::ranges::find(rows, id, &std::pair<int, int>::first);
    return found == rows.end() ? 0 : found->second;
}

// Raises the count or starts it at 1: with the row (3, 2), counting id 3 gives (3, 3) and counting
// id 5 adds (5, 1).
void countOne(CountRows& rows, int id) {
    const auto found = std::ranges::find(rows, id, &std::pair<int, int>::first);
    if (found == rows.end()) {
        rows.emplace_back(id, 1);
    } else {
        ++found->second;
    }
}

// Collects the rows in one pass for each infoOrder from 1 to lastNpcID, so rows with the same
// infoOrder keep their incoming order. A row whose npc is not in the table, or whose infoOrder is
// outside that range, is left out. Infoorders 3, 1, 2 come out as 1, 2, 3.
std::vector<SharedEnemy> getAllianceOrder(const std::vector<SharedEnemy>& tEnemy, int order) {
    std::vector<SharedEnemy> ordered;
    for (int k = 1; k <= lastNpcID; ++k)
        for (const SharedEnemy& row : tEnemy) {
            const DemonNpcRow* npc = npcRow(row.npcID);
            if (npc && npc->infoOrder == k) ordered.push_back(row);
        }
    // Order 1 turns the whole list round, so rows with the same infoOrder are reversed as well.
    if (order == 1) std::ranges::reverse(ordered);
    return ordered;
}

// Takes the list by value, so the caller's own list keeps its order. The largest sortKey comes
// first and equal keys stay as they came.
std::vector<SharedEnemy> getKillList(std::vector<SharedEnemy> list) {
    std::ranges::stable_sort(list, std::greater(), &SharedEnemy::sortKey);
    return list;
}

// Both ends of a range count and the search does not stop at a match, so the last matching row
// wins: with {0, 50, 10} and {50, 100, 3}, 50 percent gives 3 seconds. Fractions of a second are
// cut off.
int pollSeconds(const std::vector<std::array<double, 3>>& rows, double percent) {
    int seconds = defaultPollSeconds;
    for (const auto& [low, high, interval] : rows)
        if (low <= percent && percent <= high) seconds = static_cast<int>(interval);
    return seconds;
}

bool RootDemonViewModel::getIsOpen() const {
    return activeTime::getIsOpen(ActiveFamily::demonHunt);
}

DailyStatus RootDemonViewModel::getTimeStatus() const {
    const ActiveWindow* window = demonWindow();
    // The hunt closes at the day's last hour.
    return window ? window->getTimeStatus(AfterHours::closed) : DailyStatus{};
}

// The moment the present run ends: today's closing or the end of the window's phase, whichever is
// earlier. Empty when there is no window or the hunt is not running.
std::optional<GameTime> RootDemonViewModel::runsThrough() const {
    const ActiveWindow* window = demonWindow();
    if (!window || getTimeStatus().state != DailyStatus::State::running) return {};
    return std::min(window->hoursOn().end, window->phaseAt().until);
}

// Reads field 3, where the replies for entering, opening the shop and buying a token carry the
// count.
int RootDemonViewModel::tokensOf(const Json& info) {
    // Held within what can be bought, as a token's price is the base times one more than the count.
    return std::clamp(info.integer(3), 0, mostTokens);
}

void RootDemonViewModel::reqEnter(Action done) {
    request(
        {.cmd = "091600"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void RootDemonViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    timeRefresh = info.integer(1);
    strikes.tokens = qiangHuaTimes = tokensOf(info);
    strikes.tokenPercent = info[4].integer(3);
    // Emptied first, so entering again replaces the rows instead of adding to them. Each row holds
    // low, high and interval, the shape pollSeconds takes.
    refreshTime.clear();
    for (const Row& row : reply.list("refresh"))
        refreshTime.push_back({row[1].asNumber(), row[2].asNumber(), row[3].asNumber()});
}

void RootDemonViewModel::reqActivityShop(Action done) {
    request(
        {.cmd = "091601"},
        [this](const Json& reply) {
            const Json& info = reply["info"];
            // The present points are the fallback, so a reply without the field does not reset
            // them.
            surplusIntegral = info.amount(1, surplusIntegral);
            setGold(info[2]);
            strikes.tokens = qiangHuaTimes = tokensOf(info);
            buy = parseCounts(reply["buy"]);
            exchange = parseCounts(reply["exchange"]);
        },
        done);
}

// The points left come from the reply, while the goods are added and the exchange is counted
// locally, which saves asking for the shop again.
void RootDemonViewModel::reqShopOfExchange(int exchangeID, Action done) {
    const auto ack = [this, exchangeID](const Json& reply) {
        surplusIntegral = reply["info"].amount(1, surplusIntegral);
        userModel().award(parseAwards(reply["info"].list(2)));
        countOne(exchange, exchangeID);
    };
    request({.cmd = "091602", .data = {{"exchangeID", exchangeID}}}, ack, done);
}

void RootDemonViewModel::reqShopBuy(int buyID, Action done) {
    const auto ack = [this, buyID](const Json& reply) {
        const Json& info = reply["info"];
        setGold(info[1]);
        // A token purchase returns the new token count, other purchases return awards in field 2,
        // so the id decides how the reply is read.
        if (buyID == tokenBuyID) {
            strikes.tokens = qiangHuaTimes = tokensOf(info);
        } else {
            userModel().award(parseAwards(info.list(2)));
        }
        // Every purchase is counted, so that a limit shown after a change of tab agrees with the server.
        countOne(buy, buyID);
    };
    request({.cmd = "091603", .data = {{"buyID", buyID}}}, ack, done);
}

// The number of fields says how far the block may be read. Fields 1, 2 and 4 are read in each
// case, while buyExploreTimes needs at least 3 and allianceMaxNum at least 5. With 4,
// allianceMaxNum keeps its earlier value.
void RootDemonViewModel::mappingExplores(const Json& info, int fields) {
    exploreTime = info.integer(1);
    nextExploreTime = info.amount(2);
    if (fields >= 3) buyExploreTimes = info.integer(3);
    allianceCurNum = info.integer(4);
    if (fields >= 5) allianceMaxNum = info.integer(5);
}

void RootDemonViewModel::mappingNpc(const Json& reply) {
    tNotice = parseNotices(reply["tNotice"]);
    // npcLeft has no ids of its own: an entry belongs to an enemy by its position in the reply, so
    // the list is rebuilt whole.
    npcLeft.clear();
    for (const Row& row : reply.list("npc")) npcLeft.push_back(row[5].asNumber());
    // The text is taken from the first npc entry alone.
    bossDownText = reply["npc"][1].text(6);
}

// Loads what the hall shows in one reply: explores, the last npc, the notices and what is left of
// each npc, and the player's own place with the ranking.
void RootDemonViewModel::reqEnterFight(int intoType, Action done) {
    const auto ack = [this](const Json& reply) {
        const Json& info = reply["info"];
        mappingExplores(info, 5);
        lastNpcIndex = info.integer(6);
        lastNpcID = pictureID(info[7]);
        allianceID = info.integer(8);
        mappingNpc(reply);
        my = parsePlace(reply["my"]);
        rank = parseRanks(reply["rank"]);
    };
    request({.cmd = "091604", .data = {{"intoType", intoType}}}, ack, done);
}

void RootDemonViewModel::reqExplore(Action done) {
    request(
        {.cmd = "091605"},
        [this](const Json& reply) {
            const Json& npc = reply["npc"];
            // 1 is an enemy and 2 is a box; other values count as nothing found.
            const int kind = npc.integer(1);
            exploreInfo = {.npcType = kind == 1   ? FoundKind::enemy
                                      : kind == 2 ? FoundKind::box
                                                  : FoundKind::nothing,
                           .npcID = pictureID(npc[2]),
                           .npcIndex = npc.integer(3)};
            mappingExplores(reply["info"], 5);
        },
        done);
}

void RootDemonViewModel::reqBuyExploreTimes(Action done) {
    request(
        {.cmd = "091606"},
        [this](const Json& reply) {
            setGold(reply["info"][9]);
            // This reply is read as four fields, so the alliance's maximum stays as it was.
            mappingExplores(reply["info"], 4);
            buyExploreTimes = reply["info"].integer(3);
            mappingNpc(reply);
        },
        done);
}

// propID is not sent. It is needed only to take the prop used from the player's stock when the
// reply comes.
void RootDemonViewModel::reqOpenCowry(int npcIndex, int propID, Action done) {
    const auto ack = [this, propID](const Json& reply) {
        cowryAward = parseAwards(reply.list("reward"));
        openerText = reply["open"].text(1);
        // Only an empty text means that a prop is spent and the awards are added. With a name in
        // it, both stocks stay as they are, though cowryAward is still filled.
        if (openerText.empty()) {
            userModel().award(AwardTuple::prop(propID, -1));
            userModel().award(cowryAward);
        }
        const Json& info = reply["info"];
        exploreTime = info.integer(1);
        nextExploreTime = info.amount(2);
        allianceCurNum = info.integer(4);
        mappingNpc(reply);
    };
    request({.cmd = "091607", .data = {{"npcIndex", npcIndex}}}, ack, done);
}

// Shared by joining and striking, and replaces the whole fight: result, enemy, roster and damage
// ranking. It pays nothing out, which is left to reqStartFight.
void RootDemonViewModel::mappingFight(const Json& reply) {
    const Json& info = reply["info"];
    fight.tInfo = {.isKill = info.integer(4) == 1,
                   .killAward = parseAwards(info.list(5)),
                   .score = info.amount(6),
                   .damage = info.amount(7),
                   .allianceCurNum = info.integer(8)};
    const Json& npc = reply["npc"];
    fight.tEnemy = {.npcIndex = npc.integer(1),
                    .npcID = pictureID(npc[2]),
                    .hp = npc.amount(3),
                    .fullHP = npc.amount(4),
                    .killer = npc.text(5)};
    // A new roster takes the place of the old one, so getServantStatus answers from the latest
    // reply.
    strikes.roster = StrikeRoster(reply.list("servant"));
    fight.tRank.clear();
    for (const Row& row : reply.list("damage"))
        fight.tRank.push_back(
            {.nickName = row.text(1), .damage = row.amount(3), .userID = row.integer(4), .honorID = row.integer(5)});
}

// Only maps the reply, so joining a fight whose enemy is already killed does not add the kill
// award to the player's goods.
void RootDemonViewModel::reqJoinFight(int npcIndex, Action done) {
    const auto ack = [this](const Json& reply) { mappingFight(reply); };
    request(
        {.cmd = "091608", .data = {{"npcIndex", npcIndex}, {"fresh", timelib::formatDebugDate(timelib::getCurTime())}}},
        ack, done);
}

void RootDemonViewModel::reqStartFight(int servantID, Action done) {
    const auto ack = [this](const Json& reply) {
        // Has to come first, since the two lines after it read the fight.tInfo that it fills.
        mappingFight(reply);
        allianceCurNum = fight.tInfo.allianceCurNum;
        if (fight.tInfo.isKill) userModel().award(fight.tInfo.killAward);
    };
    request({.cmd = "091609", .data = {{"servantID", servantID}}}, ack, done);
}

// Brings the personal and the alliance claim together, so the award page can change tabs without
// another request.
void RootDemonViewModel::reqEnterAwardList(Action done) {
    request(
        {.cmd = "091610"},
        [this](const Json& reply) {
            myRankInfo = parseClaim(reply["info"][1]);
            myAllianceInfo = parseClaim(reply["info"][2]);
        },
        done);
}

// Both types share the same two fields, so asking for one ranking overwrites the other.
void RootDemonViewModel::reqRankList(int rankType, Action done) {
    request(
        {.cmd = "091611", .data = {{"rankType", rankType}}},
        [this](const Json& reply) {
            myRankListInfo = parsePlace(reply["my"]);
            rankListInfo = parseRanks(reply["rank"]);
        },
        done);
}

void RootDemonViewModel::reqOnceAward(Action done) {
    claimAward("091612", myRankInfo, done);
}

void RootDemonViewModel::reqAllianceAward(Action done) {
    claimAward("091613", myAllianceInfo, done);
}

// The claim is held by reference until the reply arrives, so it must be a member of this model and
// not a local copy.
void RootDemonViewModel::claimAward(std::string cmd, DemonClaim& claim, Action done) {
    request(
        {.cmd = std::move(cmd)},
        [this, &claim](const Json& reply) {
            tReward = parseAwards(reply.list("reward"));
            // Set here so the page shows the award as claimed without asking again. The place is
            // left alone, because the award box still names it.
            claim.state = DemonClaim::State::claimed;
            userModel().award(tReward);
        },
        done);
}

// Fills tNoticeInfo for the record popup, apart from tNotice, which mappingNpc replaces with each
// hall reply.
void RootDemonViewModel::reqKillRank(Action done) {
    request(
        {.cmd = "091614"}, [this](const Json& reply) { tNoticeInfo = parseNotices(reply["tNotice"]); }, done);
}

void RootDemonViewModel::reqAllianceEnemy(int scanType, Action done) {
    const auto ack = [this](const Json& reply) {
        // Each scan replaces the list, so results of different scan types do not mix.
        allianceEnemy.clear();
        for (const Row& row : reply.list("info")) allianceEnemy.push_back(parseShared(row));
        allianceID = reply["other"].integer(1);
    };
    request({.cmd = "091615", .data = {{"scanType", scanType}}}, ack, done);
}

}  // namespace tavorin::rootDemon
