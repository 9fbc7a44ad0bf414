/*
 * Holds the state of missions, activity boxes and funds, and claims their rewards from the server.
 * `reqEnter` fills the state by laying the server's records over the data tables, and the getters
 * derive order and claim state from it on demand. The claiming requests credit the player and mark
 * the item as taken in the reply handler. The helpers at the end turn awards into text and points
 * into a share of the bar.
 */
#include "scene/home/mission/missionViewModel.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/gFunc/awardTexts.h"
#include "model/userModel.h"

namespace tavorin::missions {
namespace {

// Gives null for an unknown ID, and callers then skip the record. The pointer leads into the
// vector, so it holds only until that grows.
template <class Entry>
Entry* findByID(std::vector<Entry>& entries, int id, auto idOf) {
    const auto found = std::ranges::find(entries, id, idOf);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// The keys must match the table's records letter for letter, `acitvePoint` included.
MissionRow MissionRow::parse(const Json& record) {
    return {.missionID = record.integer("missionID"),
            .name = record.text("name"),
            .goal = record.amount("goal"),
            .initGoal = record.amount("initGoal"),
            .acitvePoint = record.integer("acitvePoint"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

ActivityBoxRow ActivityBoxRow::parse(const Json& record) {
    return {.goal = record.integer("goal"), .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

void MissionViewModel::reqEnter(Action done) {
    const auto receive = [this](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "070100"}, receive, done);
}

// Appends to both lists, so it expects them to be empty.
void MissionViewModel::mappingEnter(const Json& reply) {
    // The second value fills `progress`, the first member after the base, so the order of members
    // in `Mission` matters. A mission absent from the reply keeps `initGoal` and counts as
    // unclaimed.
    for (const MissionRow& row : serverData().table<MissionRow>()) missions_.push_back({row, row.initGoal});
    for (const Row& row : reply.list("mission")) {
        if (Mission* mission = findByID(missions_, row.integer(1), &Mission::missionID)) {
            mission->progress = row.amount(2);
            mission->isClaimed = row.flag(3);
        }
    }

    curActive_ = reply["active"].integer(1);
    for (const int goal : reply["active"].integers(2)) openedGoals_.insert(goal);

    // A fund starts without `endTime` and so as not bought; only a record in `haveBuy` gives it
    // one.
    for (const SpecialFundRow& row : serverData().table<SpecialFundRow>()) funds_.push_back({row});
    for (const Row& row : reply.list("haveBuy")) {
        if (Fund* fund = findByID(funds_, row.integer(1), &Fund::founID)) {
            fund->isClaimed = row.flag(2);
            fund->endTime = row.amount(3);
        }
    }
}

void MissionViewModel::reqGetMissionAward(int missionID, Action done) {
    const auto receive = [this, missionID](const Json& reply) {
        curActive_ += reply["info"].integer(1);
        userModel().award(parseAwards(reply["info"].list(2)));
        // The mission has to be marked before the red dot is refreshed, or it would still count as
        // due and keep the dot lit. The new points can also make a box due, which keeps it lit as
        // well.
        if (Mission* mission = findByID(missions_, missionID, &Mission::missionID)) mission->isClaimed = true;
        refreshRedDot();
    };
    request({.cmd = "070101", .data = {{"missionID", missionID}}}, receive, done);
}

void MissionViewModel::reqGetActiveAward(int goal, Callback<void(const Awards&)> done) {
    const auto receive = [this, goal](const Json& reply) {
        const Awards awards = parseAwards(reply.list("info"));
        openedGoals_.insert(goal);
        userModel().award(awards);
        refreshRedDot();
        // What is returned here becomes the argument of `done`.
        return awards;
    };
    request({.cmd = "070102", .data = {{"goal", goal}}}, receive, done);
}

void MissionViewModel::reqGetFoundAward(int founID, Action done) {
    const auto receive = [this, founID](const Json& reply) {
        userModel().award(parseAwards(reply.list("info")));
        // No refresh of the red dot follows, since that depends on missions and boxes only.
        if (Fund* fund = findByID(funds_, founID, &Fund::founID)) fund->isClaimed = true;
    };
    request({.cmd = "091502", .data = {{"founID", founID}}}, receive, done);
}

// Only ever clears the dot, and only when neither a mission nor a box is due.
void MissionViewModel::refreshRedDot() const {
    if (missionIsGet() && activeIsGet()) userModel().sceneData.isAddRed[static_cast<int>(RedSlot::missions)] = 0;
}

std::vector<Mission> MissionViewModel::getSortMissionIndex() const {
    std::vector<Mission> sorted = missions_;
    // Relies on the order of the values in `Claim`: due, not yet, taken. Being stable, the sort
    // keeps the table's order within each group.
    std::ranges::stable_sort(sorted, {}, &Mission::claim);
    return sorted;
}

std::vector<Fund> MissionViewModel::getSortFounIndex() const {
    std::vector<Fund> sorted = funds_;
    // False sorts before true, so the pairs run (false, false) to claim, (false, true) claimed,
    // (true, false) not bought.
    std::ranges::stable_sort(sorted, {}, [](const Fund& fund) { return std::pair(!fund.endTime, fund.isClaimed); });
    return sorted;
}

Claim MissionViewModel::boxClaim(int goal) const {
    // Reaching the goal exactly is enough: with 40 points the box at 40 is due and the one at 60
    // is not yet.
    if (goal > curActive_) return Claim::notYet;
    return openedGoals_.contains(goal) ? Claim::taken : Claim::due;
}

bool MissionViewModel::missionIsGet() const {
    return std::ranges::count(missions_, Claim::due, &Mission::claim) == 0;
}

bool MissionViewModel::activeIsGet() const {
    const auto isDue = [this](const ActivityBoxRow& box) { return boxClaim(box.goal) == Claim::due; };
    return !serverData().table<ActivityBoxRow>().findIf(isDue);
}

bool MissionViewModel::FounIsGet() const {
    return std::ranges::count(funds_, Claim::due, &Fund::claim) == 0;
}

std::string getAwardToStr(const Awards& awards) {
    std::vector<std::string> parts;
    for (const AwardTuple& award : awards) {
        const bool isNamed = award.kind == AwardKind::player || award.kind == AwardKind::prop;
        parts.push_back(isNamed ? gFunc::getAwardToStr({award}) : "");
    }
    return fmt::format("{}", fmt::join(parts, "、"));
}

std::string getAwardName(const Awards& awards) {
    // The test for an empty list comes first because `front` needs an element.
    return awards.empty() ? "" : gFunc::getAwardToStr({awards.front()}, "x");
}

// Interpolates between the boxes on either side of the points. With goals 20, 40, 60, boxes at
// 100, 200, 300 and a width of 320, 30 points lie halfway from 100 to 200, so 150 / 320 gives
// 46.875. 50 points lie halfway from 200 to the right end, so 260 / 320 gives 81.25.
double activityPercent(Amount points, const std::vector<int>& goals, const std::vector<double>& boxXs,
                       double barWidth) {
    if (goals.empty()) return 0;
    const std::size_t reached = std::ranges::find_if(goals, [&](int goal) { return goal > points; }) - goals.begin();
    // Also keeps the indexing below within both lists when their lengths differ.
    if (reached >= std::min(goals.size(), boxXs.size())) return 100;

    const double startGoal = reached > 0 ? goals[reached - 1] : 0;
    const double startX = reached > 0 ? boxXs[reached - 1] : 0;
    const double endX = reached + 1 < boxXs.size() ? boxXs[reached] : barWidth;
    // The floor of 1 prevents a division by zero when the first goal is 0.
    const double way = (static_cast<double>(points) - startGoal) / std::max(goals[reached] - startGoal, 1.0);
    return std::lerp(startX, endX, way) / barWidth * 100;
}

}  // namespace tavorin::missions
