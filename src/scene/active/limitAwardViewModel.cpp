/*
 * Keeps the progress and claimed goals of each goal type in `data` and joins them with the
 * configured ladders to tell what is claimed and when a red dot shows. The enter reply replaces
 * the stored progress as a whole; a claim reply then adds to it in place, so a panel can go on
 * reading the model without a new fetch. Claims are stored as goal values, not positions, and the
 * lookups compare values.
 */
#include "scene/active/limitAwardViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "model/userModel.h"

namespace tavorin::active {

bool LimitAwardViewModel::getRed(const ActiveWindow& window) {
    const ActiveLimitRow* row = getLimitActiveConfig(window.smallType);
    if (!row || row->reward.empty()) return false;
    const Progress& progress = progressOf(window.smallType);
    // The search follows ladder order: with goals 10, 50 and 100, a claimed 10 and progress 60 it
    // stops at 50 and the dot shows; at progress 40 it does not. With everything claimed there is
    // no goal to read, so the end test has to come first.
    const auto unclaimed = std::ranges::find_if(row->reward, [&](const ActiveLimitRow::Goal& goal) {
        return std::ranges::count(progress.claimed, goal.goal) == 0;
    });
    return unclaimed != row->reward.end() && unclaimed->goal <= progress.progress;
}

// `i` counts from 1, as the cards do. The lookup adds no row, unlike progressOf, and a type
// without one reads as unclaimed.
bool LimitAwardViewModel::getIsGetAward(int type, int i) const {
    const ActiveLimitRow* row = getLimitActiveConfig(type);
    const auto found = data.limit.find(type);
    if (!row || i < 1 || i > static_cast<int>(row->reward.size()) || found == data.limit.end()) return false;
    return std::ranges::count(found->second.claimed, row->reward[i - 1].goal) > 0;
}

const LimitAwardViewModel::Progress& LimitAwardViewModel::progressOf(int type) {
    // The returned reference points into the map and lasts until mappingEnter clears it.
    return data.limit.try_emplace(type, Progress{.type = type}).first->second;
}

std::string LimitAwardViewModel::getLimitActiveDate(const ActiveWindow& window) {
    return window.dateSpan(timelib::formatMonthDay);
}

const ActiveLimitRow* LimitAwardViewModel::getLimitActiveConfig(int type) {
    return serverData().table<ActiveLimitRow>().findIf(
        [type](const ActiveLimitRow& row) { return row.acitveType == type; });
}

void LimitAwardViewModel::mappingEnter(const Json& reply) {
    // The instance outlives a change of role or area: keeping rows that this reply lacks would show another role's
    // progress and claims.
    data.limit.clear();
    for (const Json& row : reply.list("info")) {
        std::vector<Amount> claimed;
        for (const Json& goal : row.list(3)) claimed.push_back(goal.asAmount());
        // If two rows carry the same type, the later one replaces the earlier.
        data.limit[row.integer(1)] = {.type = row.integer(1), .progress = row.amount(2), .claimed = std::move(claimed)};
    }
}

std::vector<ActiveWindow> LimitAwardViewModel::getOpenAcctive() {
    // A goal type without a ladder has nothing to show or to light a dot with.
    std::vector<ActiveWindow> open = activeTime::getOpenActive(ActiveFamily::limitAward);
    std::erase_if(open, [](const ActiveWindow& window) { return !getLimitActiveConfig(window.smallType); });
    return open;
}

void LimitAwardViewModel::reqEnter(Action done) {
    request(
        {.cmd = "090500"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void LimitAwardViewModel::reqGetLimitRank(int type, Action done) {
    request(
        {.cmd = "090501", .data = {{"limitType", type}}},
        [this](const Json& reply) {
            data.limitRank = reply.each("rank", [](const Json& row) {
                return RankRow{.name = row.text(1), .progress = NumberOrText::from(row[3])};
            });
            // The rank dialog reads this and `limitRank` from `data` when its callback runs, so
            // both are filled here.
            data.limitInfo = NumberOrText::from(reply["info"][1]);
        },
        done);
}

void LimitAwardViewModel::reqGetLimitAward(Claim claim, Callback<void(const Awards&)> done) {
    const auto receive = [this, claim](const Json& reply) {
        const Awards reward = parseAwards(reply.list("reward"));
        userModel().award(reward);
        // The claim is recorded before the awards are returned, and a type without a row gets one
        // first.
        data.limit.try_emplace(claim.limitType, Progress{.type = claim.limitType})
            .first->second.claimed.push_back(claim.goal);
        return reward;
    };
    request({.cmd = "090502", .data = {{"limitType", claim.limitType}, {"goal", claim.goal}}}, receive, done);
}

}  // namespace tavorin::active
