/*
 * Holds the event's state and is the one place here that talks to the server. Look-ups find table
 * rows by event, the clock tests compare the event's hours with the current time, and the requests
 * write replies into data. Each request passes a function that applies the reply, followed by the
 * caller's completion, so a completion reads state that is already updated. Awards and costs are
 * booked on the user model in the same step. The board must have been read before getBossStatus
 * means anything, as the blood starts at 0.
 */
#include "scene/active/multiActive/multiActiveViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::multiActive {
namespace {

constexpr std::string_view placeholder = "%s";

// The rank is the row's place in the list and is not read from the reply, so the server's order
// decides it: the third row gets 2 + 1 = 3. Element numbers in a row count from 1.
std::vector<RankRow> parseRanks(const Json& list) {
    std::vector<RankRow> rows;
    for (const Json& row : list.elements()) {
        rows.push_back(
            {.rank = NumberOrText(static_cast<double>(rows.size() + 1)), .name = row.text(1), .score = row.amount(3)});
    }
    return rows;
}

// Each pair is an ID and a count, so [[5,2],[7,1]] means ID 5 twice and ID 7 once.
std::vector<std::pair<int, int>> parseCounts(const Json& list) {
    std::vector<std::pair<int, int>> counts;
    for (const Json& pair : list.elements()) counts.emplace_back(pair.integer(1), pair.integer(2));
    return counts;
}

// An ID without an entry counts as 0, so the server need not list what was never bought.
int countOf(const std::vector<std::pair<int, int>>& counts, int id) {
    const auto found = std::ranges::find(counts, id, &std::pair<int, int>::first);
    return found == counts.end() ? 0 : found->second;
}

// Adds one use locally after a successful request: {5,2} becomes {5,3}, and an ID not yet listed
// is added with 1.
void countOne(std::vector<std::pair<int, int>>& counts, int id) {
    const auto found = std::ranges::find(counts, id, &std::pair<int, int>::first);
    if (found == counts.end()) {
        counts.emplace_back(id, 1);
    } else {
        ++found->second;
    }
}

// Null when the event has no row in that table. The look-ups that return lists turn this into an
// empty list, so their callers need no test.
template <class Row>
const Row* rowOf(int activeID) {
    return serverData().table<Row>().findIf([activeID](const Row& row) { return row.activeID == activeID; });
}

}  // namespace

std::optional<ActivityArchive> MultiActiveViewModel::getMultiActiveConfig(int activeID) const {
    const PowerfulRow* row = getPowerfulRow(activeID);
    if (!row) return std::nullopt;
    return ActivityArchive{.activeID = row->activeID, .activityUrl = row->activityUrl, .activityVer = row->activityVer};
}

const PowerfulRow* MultiActiveViewModel::getPowerfulRow(int activeID) const {
    return rowOf<PowerfulRow>(activeID);
}

const ActiveWindow* MultiActiveViewModel::getMultiActiveTimeConfig(int activeID) const {
    return activeTime::findWindow(ActiveFamily::multiActive, activeID);
}

std::vector<ShopEntry> MultiActiveViewModel::getActivePropConfig(int activeID) const {
    const BuyItemRow* row = rowOf<BuyItemRow>(activeID);
    return row ? row->buy : std::vector<ShopEntry>();
}

std::vector<ExchangeOffer> MultiActiveViewModel::getActiveExchageConfig(int activeID) const {
    const ExchangeItemRow* row = rowOf<ExchangeItemRow>(activeID);
    return row ? row->exchange : std::vector<ExchangeOffer>();
}

// Rank type 1 selects the personal tiers; every other value selects the alliance's.
std::vector<RankTier> MultiActiveViewModel::getListAwardConfig(int activeID, int rankType) const {
    if (rankType == 1) {
        const OnceAwardRow* row = rowOf<OnceAwardRow>(activeID);
        return row ? row->rankDetail : std::vector<RankTier>();
    }
    const AllianceAwardRow* row = rowOf<AllianceAwardRow>(activeID);
    return row ? row->rankDetail : std::vector<RankTier>();
}

// The points of the prop in the event's shop, or 0 when the shop does not list it.
Amount MultiActiveViewModel::getPropHurt(int activeID, int propID) const {
    const std::vector<ShopEntry> shop = getActivePropConfig(activeID);
    const auto found = std::ranges::find(shop, propID, &ShopEntry::propID);
    return found == shop.end() ? 0 : found->integral;
}

std::vector<int> MultiActiveViewModel::getStoragePorpList(int activeID) const {
    std::vector<int> held;
    for (const ShopEntry& entry : getActivePropConfig(activeID)) {
        const PropModel* prop = userModel().prop(entry.propID);
        // A prop that is unknown to the user model and one with a count of 0 are both left out.
        if (prop && prop->number > 0) held.push_back(entry.propID);
    }
    return held;
}

// Gives the ID of the first held prop, not its position in the list.
std::optional<int> MultiActiveViewModel::propIndex(int activeID) const {
    const std::vector<int> held = getStoragePorpList(activeID);
    if (held.empty()) return std::nullopt;
    return held.front();
}

// A choice of 0 means none was made, and the first held prop is used. A choice that is no longer
// held gives nothing instead of falling back: with 11 and 12 held, 0 gives 11, 12 gives 12 and 13
// gives nothing.
std::optional<int> MultiActiveViewModel::getSelectPropID(int activeID) const {
    const std::vector<int> held = getStoragePorpList(activeID);
    if (data.selectPropID == 0) return propIndex(activeID);
    if (std::ranges::find(held, data.selectPropID) != held.end()) return data.selectPropID;
    return std::nullopt;
}

int MultiActiveViewModel::getBuyPropNum(int propID) const {
    return countOf(data.buy, propID);
}

int MultiActiveViewModel::getExchangeNum(int exchangeID) const {
    return countOf(data.exchange, exchangeID);
}

std::string MultiActiveViewModel::noticeText(int activeID, int index, std::string_view value) const {
    const PowerfulRow* row = getPowerfulRow(activeID);
    // The index counts from 1, while the list counts from 0. An index outside the list, or an
    // event without a row, gives an empty text.
    if (!row || index < 1 || index > static_cast<int>(row->noticeTxt.size())) return {};
    // The texts come from the server: they are filled by hand and never handed to a formatter.
    std::string text = row->noticeTxt[index - 1];
    // Just the first placeholder is replaced, so "Hit %s" with "500" becomes "Hit 500". A text
    // without one is returned unchanged.
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

bool MultiActiveViewModel::checkCanDropPropTime(int activeID) const {
    const ActiveWindow* window = getMultiActiveTimeConfig(activeID);
    // An event without a window is refused without a toast.
    if (!window) return false;
    // The boss can be hit from the day's first hour to its last, both included.
    const timelib::WindowPhase today = window->hoursOn().phaseAt(timelib::getCurTime(), timelib::WindowEnd::inclusive);
    if (today == timelib::WindowPhase::before) {
        gUI::toast("今日活動尚未開啟！");
        return false;
    }
    if (today == timelib::WindowPhase::over) {
        gUI::toast("今日活動已結束！");
        return false;
    }
    return true;
}

// The order of the tests matters. A claimed box belongs to a dead boss, so isPrize has to be
// tested before the blood or the result would stay at dead.
BossStatus MultiActiveViewModel::getBossStatus(int activeID) const {
    if (data.isPrize) return BossStatus::prizeTaken;
    if (data.txtBloodValue <= 0) return BossStatus::dead;
    const ActiveWindow* window = getMultiActiveTimeConfig(activeID);
    if (!window) return BossStatus::dayOver;
    // The end is exclusive here and inclusive in checkCanDropPropTime, so the two can differ at
    // the closing edge.
    const timelib::WindowPhase today = window->hoursOn().phaseAt(timelib::getCurTime(), timelib::WindowEnd::exclusive);
    // Before the day's opening the phase is not over, so the boss already counts as alive.
    return today != timelib::WindowPhase::over ? BossStatus::alive : BossStatus::dayOver;
}

DailyStatus MultiActiveViewModel::getTimeStatus(int activeID) const {
    const ActiveWindow* window = getMultiActiveTimeConfig(activeID);
    return window ? window->getTimeStatus(AfterHours::running) : DailyStatus{};
}

void MultiActiveViewModel::mappingEnter(const Json& reply) {
    // A missing balance keeps the old one, whereas the counts below are replaced as a whole.
    data.surIntegral = reply["info"].amount(1, data.surIntegral);
    data.isPrize = reply["info"].flag(2);
    data.exchange = parseCounts(reply["exchange"]);
    data.buy = parseCounts(reply["buy"]);
}

// Applies the part that the replies to entering and to dropping a prop have in common. Blood is
// stored twice, once for getBossStatus and once with the standings, and both copies must be set
// together.
void MultiActiveViewModel::readBoard(const Json& reply) {
    const Json& info = reply["info"];
    data.txtBloodValue = info.amount(1);
    data.perDataInfo.blood = info.amount(1);
    data.perDataInfo.own = {.rank = NumberOrText::from(info[2][1]), .score = info[2].amount(2)};
    data.perDataInfo.alliance = {
        .name = info[3].text(1), .rank = NumberOrText::from(info[3][2]), .score = info[3].amount(3)};
    data.rankOneTopTen = parseRanks(reply["rank"]);
    data.allianceRankTopTen = parseRanks(reply["aRank"]);
    // Notices are appended one by one, so the old ones have to go first or they would show up
    // again.
    data.todoNotice.clear();
    for (const Json& notice : reply.list("notice")) {
        data.todoNotice.push_back(
            {.playerName = notice.text(1), .propID = notice.integer(2), .awards = parseAwards(notice.list(3))});
    }
}

// Shared by both rank claims. The award is kept in tReward and also booked on the user model, and
// the state is set to claimed without asking the server again.
void MultiActiveViewModel::claimRank(int rankType, const Json& reply) {
    data.tReward = parseAwards(reply.list("reward"));
    data.myInfo[rankType].second = ClaimState::claimed;
    userModel().award(data.tReward);
}

void MultiActiveViewModel::reqPowerfulEnter(int activityID, Action done) {
    request(
        {.cmd = "091300", .data = {{"activityID", activityID}}},
        [this](const Json& reply) {
            // The raw reply is kept because the scene may run on another instance, which create
            // fills from this copy.
            enterData_ = reply;
            mappingEnter(reply);
        },
        done);
}

void MultiActiveViewModel::reqIntoActive(int activityID, ReplyCallback done) {
    request(
        {.cmd = "091301", .data = {{"activityID", activityID}}}, [this](const Json& reply) { readBoard(reply); }, done);
}

void MultiActiveViewModel::reqPropAck(int activityID, int propID, ReplyCallback done) {
    request(
        {.cmd = "091302", .data = {{"activityID", activityID}, {"propID", propID}}},
        [this, propID](const Json& reply) {
            // The board is read first, then the fields that a drop adds to the same info list:
            // awards at 4, balance at 6, the killing blow at 7 and its text at 8.
            readBoard(reply);
            const Json& info = reply["info"];
            data.tReward = parseAwards(info.list(4));
            data.surIntegral = info.amount(6, data.surIntegral);
            data.isMykill = info.flag(7);
            data.killText = info.text(8);
            userModel().award(data.tReward);
            // The used prop is taken off here, after the reply, so a failed drop costs the player
            // nothing locally.
            userModel().reduce(AwardTuple::prop(propID));
        },
        done);
}

void MultiActiveViewModel::reqMyInfo(int activityID, ReplyCallback done) {
    request(
        {.cmd = "091303", .data = {{"activityID", activityID}}},
        [this](const Json& reply) {
            // Cleared so that a rank type absent from this reply does not keep an old state.
            data.myInfo.clear();
            int rankType = 0;
            for (const Json& pair : reply.list("my")) {
                // The place in the list is the rank type: the first pair is stored under 1 and the
                // second under 2. The cast keeps a state outside the named ones as its bare
                // number.
                data.myInfo[++rankType] = {NumberOrText::from(pair[1]), static_cast<ClaimState>(pair.integer(2))};
            }
        },
        done);
}

void MultiActiveViewModel::reqlookRankListDetails(int activityID, int rankType, ReplyCallback done) {
    request(
        {.cmd = "091304", .data = {{"activityID", activityID}, {"rankType", rankType}}},
        [this, rankType](const Json& reply) {
            const Json& my = reply["my"];
            data.myRankInfo = {.rank = NumberOrText::from(my[1]), .name = my.text(3), .score = my.amount(2)};
            // Updates the rank and leaves the claim state alone. If reqMyInfo has not filled this
            // entry, it is created with state 0, which is none of the named ones.
            data.myInfo[rankType].first = data.myRankInfo.rank;
            data.rankList = parseRanks(reply["rank"]);
        },
        done);
}

void MultiActiveViewModel::reqOnceAward(int activityID, ReplyCallback done) {
    request(
        {.cmd = "091305", .data = {{"activityID", activityID}}}, [this](const Json& reply) { claimRank(1, reply); },
        done);
}

void MultiActiveViewModel::reqAllianceAward(int activityID, ReplyCallback done) {
    request(
        {.cmd = "091306", .data = {{"activityID", activityID}}}, [this](const Json& reply) { claimRank(2, reply); },
        done);
}

void MultiActiveViewModel::reqAllclothingAward(int activityID, ReplyCallback done) {
    request(
        {.cmd = "091307", .data = {{"activityID", activityID}}},
        [this](const Json& reply) {
            data.tReward = parseAwards(reply.list("reward"));
            // From here on getBossStatus reports prizeTaken, without waiting for the next entry
            // reply.
            data.isPrize = true;
            userModel().award(data.tReward);
        },
        done);
}

void MultiActiveViewModel::reqBuyItem(int activityID, const ShopEntry& entry, ReplyCallback done) {
    request(
        {.cmd = "091308", .data = {{"activityID", activityID}, {"propID", entry.propID}}},
        [this, entry](const Json&) {
            countOne(data.buy, entry.propID);
            // A free prop has no cost, so nothing is deducted for it.
            if (entry.costFormat) userModel().reduce(*entry.costFormat);
            userModel().award(AwardTuple::prop(entry.propID));
        },
        done);
}

void MultiActiveViewModel::reqExchangeItem(int activityID, int exchangeID, ReplyCallback done) {
    request(
        {.cmd = "091309", .data = {{"activityID", activityID}, {"exchangeID", exchangeID}}},
        [this, exchangeID](const Json& reply) {
            const Json& info = reply["info"];
            // The balance comes from the reply and is not worked out from the price; if it is
            // missing, the old one stays.
            data.surIntegral = info.amount(1, data.surIntegral);
            // Counted before the completion runs, so a panel row built later starts from the new
            // count.
            countOne(data.exchange, exchangeID);
            // The award is booked from the reply, and skipped if the reply holds no list there.
            if (info[2].isArray()) userModel().award(parseAward(info[2]));
        },
        done);
}

}  // namespace tavorin::multiActive
