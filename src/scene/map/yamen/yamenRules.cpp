// The arena's rules, answered from the data in hand and the tables.
#include <algorithm>
#include <array>

#include "data/serverData.h"
#include "engine/system/random.h"
#include "gamelib/gFunc/formats.h"
#include "model/userModel.h"
#include "scene/map/yamen/yamenTables.h"
#include "scene/map/yamen/yamenViewModel.h"
#include "tools/timelib.h"

namespace tavorin::yamen {
namespace {

// The count itself is enough: 14 unlocked servants keep the arena shut, 15 open it.
constexpr int openingServants = 15;
// The lowest level that may be sent: a servant at 60 is listed, one at 59 is not.
constexpr int dispatchLevel = 60;
// Drawn in addition to the real award, so a full table holds six entries.
constexpr int decoys = 5;

constexpr std::array hurtLines = {"一派胡言！", "竟敢強詞奪理！", "可惡！",       "沒想到……",     "唔……",
                                  "這家伙！",   "豈有此理！",     "怎么會這樣……", "讓我再想想……", "不知所謂……"};

}  // namespace

bool YamenViewModel::getIsOpen() const {
    return std::ssize(userModel().getUnLockServant()) >= openingServants;
}

// The first test that holds decides, so the order is part of the rule: a running fight hides
// everything else, and a used-up day hides the cooldown. With 3 normal and 2 extra cases, 3 fights
// give extraCases and 5 give dayOver.
ArenaState YamenViewModel::getState() const {
    if (data.haveAccept == 1) return ArenaState::fighting;
    // The day's cases in a wider number: a reply may send counts as high as an int goes.
    if (data.fightTimes >= std::int64_t{data.normalTimes} + data.propTimes) return ArenaState::dayOver;
    if (data.fightTimes >= data.normalTimes) return ArenaState::extraCases;
    // The cooldown still holds in the very second it ends, since equal times count as cooling
    // down.
    if (data.nextFightTime >= timelib::getCurTime()) return ArenaState::coolingDown;
    if (data.myServantID == -1) return ArenaState::noServant;
    return ArenaState::arrived;
}

std::string YamenViewModel::getHaveAccept() const {
    switch (data.fightType) {
        case FightType::capture:
        case FightType::extraCase: return "門客緝捕中";
        case FightType::revenge: return "門客復仇中";
        case FightType::challenge: return "門客挑戰中";
        case FightType::chase: return "門客追捕中";
        // An empty text also answers a number outside the enumeration, which mappingEnter can
        // store because it casts the server's integer as it comes.
        case FightType::none: break;
    }
    return "";
}

std::set<int> YamenViewModel::isBattle() const {
    return {data.hadFightList.begin(), data.hadFightList.end()};
}

// Servants not yet sent come first, then those already sent; within each part the higher book
// total leads. Totals of 300 and 500 unsent and 900 sent give 500, 300, 900. The sort is stable,
// so equal totals keep the order of the user model.
std::vector<ServantModel*> YamenViewModel::getServantOrder() const {
    const std::set<int> sent = isBattle();
    std::vector<ServantModel*> fresh;
    std::vector<ServantModel*> used;
    for (ServantModel* servant : userModel().getNotExileServants()) {
        if (servant->lv < dispatchLevel) continue;
        (sent.contains(servant->servantID) ? used : fresh).push_back(servant);
    }
    const auto byBooks = [](const ServantModel* a, const ServantModel* b) {
        return a->getBookTotalAttr() > b->getBookTotalAttr();
    };
    std::ranges::stable_sort(fresh, byBooks);
    std::ranges::stable_sort(used, byBooks);
    fresh.insert(fresh.end(), used.begin(), used.end());
    return fresh;
}

// Finds the first threshold not below the kills, which relies on the table's ascending order. With
// thresholds 3, 7 and 15, 3 kills give 3, 4 give 7, and 20 give the last one, 15. An empty table
// gives 0.
int YamenViewModel::getCurNeedWinNum(int kills) const {
    const auto& combos = serverData().table<ComboRow>();
    for (const ComboRow& row : combos) {
        if (kills <= row.WinTimes) return row.WinTimes;
    }
    return combos.empty() ? 0 : combos.last()->WinTimes;
}

// Tells whether the threshold that the kills are heading for can be reached with the servants this
// rival has. With thresholds 3, 7 and 15 and a rival of 10 servants, 5 kills head for 7 and give
// true, while 8 kills head for 15 and give false.
bool YamenViewModel::isShowHint(int kills) const {
    const auto& combos = serverData().table<ComboRow>();
    if (combos.empty() || kills > combos.last()->WinTimes) return false;
    int before = 0;
    for (const ComboRow& row : combos) {
        // A row counts only while the threshold before it lies under the kills; later rows may
        // exceed the rival's servants without harm.
        if (row.WinTimes > data.fightInfo.enemyInfo.servantNum && before < kills) return false;
        before = row.WinTimes;
    }
    return true;
}

// The real award from reqAward stands first, and the decoys follow it. Without prizes for the
// threshold's level the table holds the award alone.
Awards YamenViewModel::getAwardTable(int threshold) const {
    int levelID = 0;
    for (const ComboRow& row : serverData().table<ComboRow>()) {
        if (row.WinTimes == threshold) levelID = row.levelID;
    }
    Awards awards{data.tAward};
    const ComboRewardRow* prizes = serverData().table<ComboRewardRow>().find(levelID);
    if (!prizes || prizes->rewards.empty()) return awards;
    Awards pool = prizes->rewards;
    for (int pick = 0; pick < decoys; ++pick) {
        const auto at = pool.begin() + rng().between(0, std::ssize(pool) - 1);
        awards.push_back(*at);
        pool.erase(at);
        // Entries are drawn without being put back until the pool runs dry. Three prizes fill
        // three decoys, then a fresh pool fills the other two; without the refill the next draw
        // would have no valid range.
        if (pool.empty()) pool = prizes->rewards;
    }
    return awards;
}

// The level counts from 1 and also picks the offer: level 2 reads own.buff[1] for its type. Any
// level outside the offers gives an empty list.
std::vector<BuffPrice> YamenViewModel::getTempAttribute(int level) const {
    const OwnSide& own = data.fightInfo.myInfo;
    if (level < 1 || level > std::ssize(own.buff)) return {};
    const int type = own.buff[level - 1].buffType;
    const bool isFirst = data.fightInfo.enemyInfo.deadServantNum == 0;
    std::vector<BuffPrice> prices;
    // Generic, because the two tables have different row types that share only the price field.
    const auto collect = [&](const auto& table) {
        for (const auto& row : table) {
            if (row.price.buffType == type && row.price.levelID == level) prices.push_back(row.price);
        }
    };
    if (isFirst) {
        collect(serverData().table<FirstBuffRow>());
    } else {
        collect(serverData().table<BuffRow>());
    }
    return prices;
}

bool YamenViewModel::buffEnough(int level) const {
    const std::vector<BuffPrice> prices = getTempAttribute(level);
    if (prices.empty()) return false;
    const BuffPrice& price = prices.front();
    // A star price of 0 means the buff is paid in gold. With any other star price the gold is not
    // looked at.
    if (price.star == 0) return price.gold <= userModel().data.gold;
    return price.star <= data.fightInfo.myInfo.star;
}

std::string YamenViewModel::getHurtText() {
    const int count = std::ssize(hurtLines);
    int index = rng().between(0, count - 1);
    // Keeps the same line from coming twice running by moving to the neighbour: a repeated 4
    // becomes 5, and a repeated 9, the last of ten, becomes 8.
    if (index == lastHurtIndex_) index = index + 1 < count ? index + 1 : index - 1;
    lastHurtIndex_ = index;
    return hurtLines[index];
}

std::string YamenViewModel::getVisitTime(GameTime time) {
    return timelib::getTimePass(time);
}

namespace {

// Sorts the stored list itself and returns a reference to it, so a later reqVisit changes what the
// caller sees. Equal times keep the reversed order in which reqVisit stored them.
Json& newestFirst(Json& rows, int timeField) {
    if (!rows.isArray()) rows = Json::array();
    std::ranges::stable_sort(rows.editElements(), [timeField](const Json& a, const Json& b) {
        return a.amount(timeField) > b.amount(timeField);
    });
    return rows;
}

}  // namespace

// The two visit lists carry their time in different fields, 6 here and 5 in the defence list.
const Json& YamenViewModel::getEnemyListTimes() {
    return newestFirst(data.enemyInfo, 6);
}

const Json& YamenViewModel::getDefendListTimes() {
    return newestFirst(data.defendInfo, 5);
}

// The index counts from 1, as indexing into noticeInfo does, and the first notice of the player
// wins.
std::optional<int> YamenViewModel::getNoticeInfoIndex(Amount userID) const {
    if (!data.noticeInfo.isArray()) return std::nullopt;
    for (int index = 1; index <= data.noticeInfo.size(); ++index) {
        if (data.noticeInfo[index].amount(1) == userID) return index;
    }
    return std::nullopt;
}

std::string YamenViewModel::rivalName() const {
    return variant.rivalName(data.fightInfo.enemyInfo.name, rivalArea());
}

std::string YamenViewModel::offeredRivalName() const {
    return variant.rivalName(data.enemyName, rivalArea());
}

bool YamenViewModel::canChallenge(const Json& notice) const {
    return notice.amount(1) != userModel().data.userID;
}

// Judges only the form of the text; whether such a player exists is left to the server.
bool YamenViewModel::isPlayerNumber(std::string_view text) const {
    return gFunc::typedNumber(text).has_value();
}

}  // namespace tavorin::yamen
