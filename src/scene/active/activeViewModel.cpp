/*
 * Works out which tabs the welfare centre shows, their order and their red dots, and sends the
 * claims made on its pages. reqEnter() comes first: mappingEnter() keeps the reply's `info` array,
 * and the sign-in state, the sort order and the card expiries are read from it by position.
 * getButtonPath() filters the fixed tabs by player and channel, adds the welfare pages and
 * arranges both by the server's list. The claims change local state in their reply handlers, where
 * `data`, the player's record and the scene data are brought into step, so dots and icons can be
 * worked out again without another entry request.
 */
#include "scene/active/activeViewModel.h"

#include <fmt/format.h>

#include <array>

#include "data/clientData.h"
#include "data/runtimeData.h"
#include "data/serverData.h"
#include "gamelib/cache/gFileCache.h"
#include "model/userModel.h"
#include "scene/active/welfareTables.h"
#include "scene/home/recharge/rechargeViewModel.h"
#include "sdks/sdk.h"

namespace tavorin::active {
namespace {

/// The sign-in's day from the server, held where the sums of the day strip stay whole numbers.
int dayOf(int day) {
    // 1 << 20 is 1,048,576, so the step in mappingEnter() and the sum in getItemDay() stay far
    // below the limit of an int. A negative day becomes 0.
    constexpr int lastDay = 1 << 20;
    return std::clamp(day, 0, lastDay);
}

constexpr int fanPageGameID = 2003;
constexpr std::string_view redDot = "assets/image/other/red.png";

/// The channel's game id, as the channel layer reports it.
bool isFanPageGame() {
    return runtimeData().gameID == fanPageGameID;
}

/// The seventeen fixed tabs, by id.
std::vector<TabRow> fixedTabs() {
    const std::string fanLabel = "assets/image/title/facebook1.png";
    const auto title = [](int number) { return fmt::format("assets/image/title/title{}.png", number); };
    const std::string dot(redDot);
    // In the VIP tabs the third value is the level, which does not follow the id: tab 4 stands for
    // level 3 and tab 7 for level 2. The order of these rows is not the order on screen, which
    // comes from `buttonSort`.
    return {{1, title(28), 1, dot},
            {2, title(29), 1, dot},
            {3, title(32), 1, ""},
            {4, title(138), 3, dot},
            {5, isFanPageGame() ? fanLabel : title(116), 1, ""},
            {6, title(110), 1, ""},
            {7, title(137), 2, dot},
            {8, title(139), 4, dot},
            {9, title(148), 5, dot},
            {10, title(149), 6, dot},
            {11, title(150), 7, dot},
            {12, title(151), 8, dot},
            {13, title(155), 1, ""},
            {14, title(167), 1, ""},
            {15, title(152), 9, dot},
            {16, title(153), 10, dot},
            {17, isFanPageGame() ? fanLabel : title(187), 1, ""}};
}

// Reads the player's current flags, so the answer can change during a run. A tab that passes is
// still left out by getButtonPath() if the server's list lacks its id.
bool isHidden(int tabID) {
    const PlayerData& player = userModel().data;
    const bool isChannelOpen = runtimeData().getChannelOpen();
    switch (tabID) {
        case 17: return !isChannelOpen || !player.isOpenVX;
        case 13: return !player.isOpenYearCard;
        case 7:
        case 8: return !player.isOpenWelfare;
        case 5: return !player.isOpenJoinGroup || !isChannelOpen;
        case 4: return !player.isVip;
        case 2: return !player.isFirstChat;
        default: return false;
    }
}

// Has to match the rows of fixedTabs() whose third value is a VIP level, because
// getIsCanGetAward() compares that value with the player's level.
bool isVipTab(int tabID) {
    return tabID == 4 || (tabID >= 7 && tabID <= 12) || tabID == 15 || tabID == 16;
}

bool isMet(const UnlockCondition& condition) {
    PlayerData& player = userModel().data;
    switch (condition.cType) {
        case UnlockType::officeLevel: return player.officeLV >= condition.cNum;
        // The comparison is strict because the player's current map is not yet passed: a cNum of 3
        // is met from map 4 on.
        case UnlockType::mapPassed: return player.map.mapID > condition.cNum;
        case UnlockType::servants: return std::ssize(userModel().getExistServants()) >= condition.cNum;
        // The record holds a flag here, not a number, so it counts as 0 or 1: a cNum of 1 asks for
        // it to be set.
        case UnlockType::adultChildren: return (player.isHadAdultChild ? 1 : 0) >= condition.cNum;
        case UnlockType::children: return std::ssize(player.childs) >= condition.cNum;
    }
    // Reached when the table holds a type outside the enum; such a condition counts as not met.
    return false;
}

}  // namespace

// By VIP level, from 2 to 10 like the loop in isOpenVipIcon(). The third value is 0 where a level
// unlocks one character; level 9 gives servant 48 and wife 24.
const std::map<int, VipUnlock> ActiveViewModel::vipUnlockFormat = {{2, {VipUnlock::wife, 16, 0}},
                                                                   {3, {VipUnlock::servant, 22, 0}},
                                                                   {4, {VipUnlock::wife, 17, 0}},
                                                                   {5, {VipUnlock::servant, 46, 0}},
                                                                   {6, {VipUnlock::wife, 18, 0}},
                                                                   {7, {VipUnlock::servant, 47, 0}},
                                                                   {8, {VipUnlock::wife, 19, 0}},
                                                                   {9, {VipUnlock::servantAndWife, 48, 24}},
                                                                   {10, {VipUnlock::servantAndWife, 49, 26}}};

void ActiveViewModel::reqEnter(Action done) {
    request(
        {.cmd = "090000"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

// An `info` that is not an array is replaced by an empty one, so the reads below and the getters
// in the header still have an array to work on.
void ActiveViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    data.activeInfo = info.isArray() ? info : Json::array();
    data.curDay = dayOf(data.activeInfo[2].integer(1));
    data.isSign = data.activeInfo[2].integer(2);
    data.wxChat = data.activeInfo.has(10) ? data.activeInfo.text(10) : "Tavorin";
    // While today's sign-in is open, curDay is moved on to the day that can be signed: a 7 from
    // the server becomes 8. Once signed, it stays 7.
    if (data.isSign != 1) ++data.curDay;
    data.buttonSort = data.activeInfo.integers(4);
}

// Built anew on each call, since the player's flags and the welfare ids can change. An empty
// `buttonSort` gives no tabs at all.
std::vector<TabRow> ActiveViewModel::getButtonPath() const {
    std::vector<TabRow> shown;
    for (const TabRow& row : fixedTabs()) {
        if (!isHidden(row.id)) shown.push_back(row);
    }
    for (const int id : userModel().sceneData.tWelfareID) {
        // A page without its row, or with one that names no safe folder, cannot be built.
        if (!welfareRow(id)) continue;
        // The id serves as the sub-value too, by which the screen tells a welfare page from a
        // fixed tab.
        shown.push_back({id, gFileCache().welfarePicture(id, "tip.png"), id, ""});
    }
    std::vector<TabRow> ordered;
    // The server's list both sorts and selects: a tab whose id it lacks is dropped, and an id it
    // names twice gives two tabs.
    for (const int id : data.buttonSort) {
        for (const TabRow& row : shown) {
            if (row.id == id) ordered.push_back(row);
        }
    }
    return ordered;
}

// Searches a fresh list, so the position fits tabs taken at the same moment, as the screen does on
// opening.
int ActiveViewModel::getActiveOrder(int activeType) const {
    if (activeType == 0) return 1;
    const auto tabs = getButtonPath();
    const auto found = std::ranges::find(tabs, activeType, &TabRow::id);
    return found == tabs.end() ? 1 : static_cast<int>(found - tabs.begin()) + 1;
}

// Up to day 6 a column shows the day of its own number. After that the strip slides to keep today
// in column 6: on day 8, column 1 is day 3, column 6 is day 8 and column 11 is day 13.
int ActiveViewModel::getItemDay(int column) const {
    return data.curDay <= 6 ? column : column + data.curDay - 6;
}

int ActiveViewModel::getSignDay(int day) const {
    const int rows = serverData().table<SignRewardRow>().size();
    if (rows == 0) return 0;
    // The rows repeat in a cycle. C++ keeps the sign in %, hence the second step for negative
    // days. With 30 rows, day 31 gives row 1, day 30 leaves 0 and so means row 30, and day -1
    // gives row 29.
    const int rest = ((day % rows) + rows) % rows;
    return rest == 0 ? rows : rest;
}

Awards ActiveViewModel::getSignAwards(int row) const {
    const SignRewardRow* found = serverData().table<SignRewardRow>().at(row);
    return found ? found->rewardFormat : Awards{};
}

// Tells only that the level's welfare has not been claimed. Whether the player has reached that
// level is for the caller to check, as getIsCanGetAward() does.
bool ActiveViewModel::getVipAward(int vipLV) const {
    return !userModel().sceneData.vipWelfare.contains(vipLV);
}

// The first recharge comes before the VIP levels until it is both paid and taken. Then the lowest
// unclaimed level is given, whether reached or not: with 2 and 3 claimed, the answer is 4. 0 means
// no icon.
int ActiveViewModel::isOpenVipIcon() const {
    const PlayerData& player = userModel().data;
    const FirstRecharge& first = userModel().sceneData.firstFlush;
    if (player.isFirstChat && (!first.hasRecharged || !first.isAwardTaken)) return firstRechargeIcon;
    if (!player.isVip) return 0;
    for (int level = 2; level <= 10; ++level) {
        if (getVipAward(level)) return level;
    }
    return 0;
}

bool ActiveViewModel::getIsCanGetAward(int tabID, int sub) const {
    const PlayerData& player = userModel().data;
    if (tabID == 1) return data.isSign == 0;
    if (tabID == 2) return !isFirstChargeTaken() && player.RMB > 0;
    // Tab 4 has sub 3, so at VIP level 2 it has no dot, and from level 3 on it has one until the
    // claim.
    if (isVipTab(tabID) && sub <= player.vipLV) return getVipAward(sub);
    return false;
}

// The result points into the client's table and does not own the rows, so it must not be kept
// beyond that table's data.
ActiveViewModel::UnlockTable ActiveViewModel::getUnlockTable() const {
    UnlockTable table;
    for (const SceneUnlock& row : clientData().data().sceneUnlockConfig) {
        const int type = static_cast<int>(row.condition.cType);
        // An unknown type goes into neither list; isMet() alone would have put it among the locked
        // ones.
        if (type < 1 || type > 5) continue;
        (isMet(row.condition) ? table.met : table.locked).push_back(&row);
    }
    return table;
}

void ActiveViewModel::reqSignInfo(Action done) {
    request(
        {.cmd = "090201"},
        [this](const Json& reply) {
            const Json& info = reply["info"];
            // The reply's day is the one just signed, so with isSign at 1 it is taken without the
            // extra step of mappingEnter().
            data.isSign = 1;
            data.curDay = dayOf(info.integer(1));
            userModel().award(parseAwards(info.list(2)));
        },
        done);
}

void ActiveViewModel::reqFirstChargeInfo(Action done) {
    request(
        {.cmd = "090300"},
        [this](const Json& reply) {
            // The claim is noted twice: here for isFirstChargeTaken(), which the red dot asks, and
            // in `firstFlush` below for isOpenVipIcon(). Changing only one would leave the other
            // showing an open claim.
            data.activeInfo.edit(1).set(2, 1);
            userModel().unLockServant(24);
            userModel().award(parseAwards(reply.list("info")));
            userModel().sceneData.firstFlush = {.hasRecharged = true, .isAwardTaken = true};
        },
        done);
}

// The handler's result is what `done` receives. Level and awards are captured by value, as the
// reply arrives after this call. A level without an entry unlocks no one and reports a servant
// with id 0.
void ActiveViewModel::reqVIP3(int vipLV, const Awards& award, Callback<void(const VipClaim&)> done) {
    const auto claimed = [vipLV, award](const Json&) {
        const auto entry = vipUnlockFormat.find(vipLV);
        VipClaim claim{VipUnlock::servant};
        if (entry != vipUnlockFormat.end()) {
            const VipUnlock& unlock = entry->second;
            claim = {unlock.kind, unlock.id, unlock.secondID};
            if (unlock.kind != VipUnlock::wife) userModel().unLockServant(unlock.id);
            // The wife's id stands first for a wife alone and second for a pair: level 4 gives 17,
            // level 9 gives 24.
            const int wifeID = unlock.kind == VipUnlock::wife ? unlock.id : unlock.secondID;
            if (unlock.kind != VipUnlock::servant)
                if (WifeModel* wife = userModel().wife(wifeID)) wife->setUnLock();
        }
        userModel().award(award);
        // From here on getVipAward() is false for this level, which puts out the tab's dot and
        // moves the icon on.
        userModel().sceneData.vipWelfare.insert(vipLV);
        return claim;
    };
    request({.cmd = "091100", .data = {{"vipLV", vipLV}}}, claimed, done);
}

void ActiveViewModel::reqMonthCardInfo(int rechargeIndex, Callback<void(bool vipChanged)> done) {
    // The chain outlives the screen; the instance and the player state follow it anyway.
    const auto paid = [model = Ref<ActiveViewModel>(this), done](const Requests::Recharge& result) {
        SceneData& cards = userModel().sceneData;
        // The expiries go both to positions 3 and 8, where cardExpiry() reads them, and to the
        // scene data. Setting value 1 of entry 1 makes hasRecharged() true. `done` comes last, so
        // its caller sees the new state.
        model->data.activeInfo.set(3, result.monthOvertime);
        model->data.activeInfo.set(8, result.yearOvertime);
        model->data.activeInfo.edit(1).set(1, 1);
        cards.monthOvertime = result.monthOvertime;
        cards.yearOvertime = result.yearOvertime;
        done(result.hasVipChanged);
    };
    recharge::RechargeViewModel::lordCard(rechargeIndex, {sdk(), paid});
}

}  // namespace tavorin::active
