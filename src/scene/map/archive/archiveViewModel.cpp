/*
 * Turns the server's records into achievements and works out the state of their steps. `reqEnter`
 * rebuilds the whole vector; `reqArchiveAwards` changes a single entry, credits the awards to the
 * user and hands them on for display. Ids are not read from the reply but follow from a record's
 * place in it, so the vector must keep the server's order and leave no record out.
 */
#include "scene/map/archive/archiveViewModel.h"

#include <fmt/format.h>

#include "model/userModel.h"

namespace tavorin::archive {
namespace {

/// Its progress and goals are office levels.
constexpr int officeAchievement = 2;

AchieveStep parseStep(const Json& record) {
    return {.rewardID = record.amount("rewardID"), .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

std::string officeName(Amount level) {
    return UserModel::getOfficeName(Json(level).asInteger());
}

}  // namespace

AchieveRow AchieveRow::parse(const Json& record) {
    return {.title = record.text("title"), .name = record.text("name"), .reward = record.each("reward", parseStep)};
}

// Depends on the claimed count alone, not on the progress: with 2 claimed, steps 1 and 2 are
// claimed, 3 is open and 4 onwards are not yet open. Whether the open step can be paid out is for
// `canClaim` to say.
StepState Achievement::stateOf(int number) const {
    if (number <= claimed) return StepState::claimed;
    return number - 1 == claimed ? StepState::open : StepState::notYetOpen;
}

std::vector<int> Achievement::getArchiveDetailList() const {
    std::vector<int> numbers;
    for (int number = 1; number <= stepCount(); ++number) numbers.push_back(number);
    // The stable form keeps both parts in rising order: 2 claimed of 5 gives 3, 4, 5, 1, 2.
    std::ranges::stable_partition(numbers, [this](int number) { return number > claimed; });
    return numbers;
}

std::string Achievement::progressText(int number) const {
    // The config must be set and the number must lie between 1 and `stepCount`; `step` checks
    // neither.
    const Amount goal = step(number).rewardID;
    if (id == officeAchievement) return officeName(progress) + "/" + officeName(goal);
    return fmt::format("{}/{}", progress, goal);
}

void ArchiveViewModel::reqEnter(Action done) {
    request(
        {.cmd = "110100"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void ArchiveViewModel::mappingEnter(const Json& reply) {
    // The ids below are counted from the vector's size, so it must be empty before the first
    // record.
    archivement_.clear();
    for (const Row& row : reply.list("info")) {
        // `count` is read before the entry is pushed, so the first record gets id 1. A negative
        // claimed count is raised to 0.
        Achievement entry{.id = count() + 1, .progress = row.amount(2), .claimed = std::max(row.integer(3), 0)};
        // An entry without a config is still stored; leaving it out would shift the ids of those
        // after it.
        if (const AchieveRow* config = serverData().table<AchieveRow>().find(entry.id)) entry.config = *config;
        archivement_.push_back(std::move(entry));
    }
}

void ArchiveViewModel::reqArchiveAwards(int achieveID, Callback<void(const Awards&)> done) {
    const auto receive = [this, achieveID](const Json& reply) {
        const Row& info = reply["info"];
        Achievement& entry = archivement_[achieveID - 1];
        // The current values serve as fallbacks for the progress and the claimed count.
        entry.progress = info.amount(1, entry.progress);
        entry.claimed = std::max(info.integer(2, entry.claimed), 0);
        const Awards awards = parseAwards(info.list(3));
        userModel().award(awards);
        return awards;
    };
    // The step asked for is the one after the last claimed, taken from the model as the request is
    // made.
    request({.cmd = "110101", .data = {{"achieveID", achieveID}, {"index", achievement(achieveID).claimed + 1}}},
            receive, done);
}

}  // namespace tavorin::archive
