/*
 * Holds the player's standing in each sprint and answers whether a rank wins and whether its claim
 * is open. The entry reply fills the rows, a fetched rank list refreshes one row's rank, and a
 * claim moves its state. The queries join these rows with the activity windows and the award
 * tables. The alliances' sprint differs throughout: it has its own award table, requests and claim
 * states.
 */
#include "scene/active/atlistRank/atlistRankViewModel.h"

#include <array>

#include "data/serverData.h"
#include "model/userModel.h"

namespace tavorin::atlistRank {
namespace {

// Ordered by type, starting at 1: type 7 reads index 6, "銀兩消耗".
constexpr std::array<std::string_view, 10> labels = {"勢力漲幅",     "親密度漲幅", "衙門漲幅", "關卡漲幅", "經驗漲幅",
                                                     "宴會分數漲幅", "銀兩消耗",   "糧食消耗", "士兵消耗", "關卡進度"};

// The same search for either table; null when no row has the type.
template <class Row>
const Row* awardRowOf(int type) {
    return serverData().table<Row>().findIf([type](const Row& row) { return row.rankType == type; });
}

}  // namespace

std::string_view valueLabel(int type) {
    // The range test comes before the lookup, so types 0 and 11 give an empty label instead of
    // reading outside the array.
    return type >= 1 && type <= static_cast<int>(labels.size()) ? labels[type - 1] : "";
}

// Replaces all rows, so a type that the new reply omits disappears. If a type comes twice, the
// later row stays.
void AtlistRankViewModel::mappingEnter(const Json& reply) {
    data.atListinfo.clear();
    for (const Json& row : reply.list("info")) {
        const int type = row.integer(1);
        data.atListinfo[type] = {.type = type, .rank = NumberOrText::from(row[2]), .state = row.integer(3)};
    }
}

// Looks up with `find`, since `[]` would add a row for an unknown type and `shownSprints` takes a
// row's presence as a sign that the sprint can be shown. The result is a copy and does not follow
// later changes.
SprintRow AtlistRankViewModel::row(int type) const {
    const auto found = data.atListinfo.find(type);
    return found == data.atListinfo.end() ? SprintRow{.type = type, .rank = NumberOrText(std::string())}
                                          : found->second;
}

// With `max` 10, rank 10 is within and 11 is not; a rank that holds no number is out.
bool AtlistRankViewModel::checkInRank(const NumberOrText& rank, int max, int type) const {
    const auto within = [&rank, max] {
        const std::optional<double> number = rank.number();
        return number && *number <= max;
    };
    if (type != allianceType) return within();
    // The alliances' answer depends on the stored state as well as the given rank. A finished
    // claim counts as in rank whatever the number, which lets the panel show it as claimed rather
    // than not qualified.
    switch (row(type).state) {
        case claimable: return within();
        case allianceClaimed: return true;
        default: return false;
    }
}

bool AtlistRankViewModel::checkInRankByRankType(const NumberOrText& rank, int type) const {
    return row(type).state != claimed && checkInRank(rank, prizeLine(type), type);
}

// For player sprints this looks at the state alone, so an unranked player also gets true;
// `placeNow` therefore tests the rank first.
bool AtlistRankViewModel::rankState(int type) const {
    const SprintRow own = row(type);
    if (type == allianceType) return own.state == claimable && checkInRank(own.rank, prizeLine(type), type);
    return own.state == notClaimed;
}

std::vector<ActiveWindow> AtlistRankViewModel::getOpenAcctive() const {
    return activeTime::getOpenActive(ActiveFamily::rankSprint);
}

const ActiveWindow* AtlistRankViewModel::getRankActiveConfig(int type) const {
    return activeTime::findWindow(ActiveFamily::rankSprint, type);
}

// Both tables keep their tiers in the same type, so callers need not know which was searched. The
// pointer leads into the table's row, not to a copy.
const std::vector<SprintTier>* AtlistRankViewModel::getRankActiveAwardConfig(int type) const {
    if (type == allianceType) {
        const RankGrowth2Row* found = awardRowOf<RankGrowth2Row>(type);
        return found ? &found->rankDetail : nullptr;
    }
    const RankGrowthRow* found = awardRowOf<RankGrowthRow>(type);
    return found ? &found->rankDetail : nullptr;
}

int AtlistRankViewModel::prizeLine(int type) const {
    const std::vector<SprintTier>* tiers = getRankActiveAwardConfig(type);
    // Relies on the best-first order: tiers 1-1, 2-3 and 4-10 give 10. The fallback 0 keeps rank 1
    // and below out.
    return tiers && !tiers->empty() ? tiers->back().max : 0;
}

// Empty until the entry reply has been mapped, because the rows come from it.
std::vector<ActiveWindow> AtlistRankViewModel::shownSprints() const {
    std::vector<ActiveWindow> shown;
    for (const ActiveWindow& window : getOpenAcctive()) {
        const std::vector<SprintTier>* tiers = getRankActiveAwardConfig(window.smallType);
        if (data.atListinfo.contains(window.smallType) && tiers && !tiers->empty()) shown.push_back(window);
    }
    return shown;
}

void AtlistRankViewModel::reqEnter(Action done) {
    request(
        {.cmd = "090700"},
        [this](const Json& reply) {
            enterData_ = reply;
            mappingEnter(reply);
        },
        done);
}

// Both list requests end here and share one buffer, so a list of one type overwrites that of
// another. The value is at index 3 in a listed entry but at index 2 in the player's own line.
void AtlistRankViewModel::readList(int rankType, const Json& reply) {
    data.tPlayerData.clear();
    for (const Json& entry : reply.list("rank"))
        data.tPlayerData.push_back({.name = entry.text(1), .value = NumberOrText::from(entry[3])});
    const Json& own = reply["info"];
    data.tMyData = {
        .rank = NumberOrText::from(own[1]), .value = NumberOrText::from(own[2]), .allianceName = own.text(3)};
    // Updates the rank and leaves the claim state as it was; a type without a row gets one, with
    // the state `notClaimed`.
    SprintRow& kept = data.atListinfo[rankType];
    kept.type = rankType;
    kept.rank = data.tMyData.rank;
}

// The state changes even when the reply carries no reward list; only the awarding depends on it.
void AtlistRankViewModel::claim(int rankType, int state, const Json& reply) {
    setState(rankType, state);
    if (reply["reward"].isArray()) userModel().award(parseAwards(reply.list("reward")));
}

void AtlistRankViewModel::reqPlayerData(int rankType, ReplyCallback done) {
    request(
        {.cmd = "090701", .data = {{"rankType", rankType}}},
        [this, rankType](const Json& reply) { readList(rankType, reply); }, done);
}

void AtlistRankViewModel::reqAllianceRank(int rankType, ReplyCallback done) {
    request(
        {.cmd = "090703", .data = {{"rankType", rankType}}},
        [this, rankType](const Json& reply) { readList(rankType, reply); }, done);
}

// Ends in `claimed`, whereas the alliances' request below ends in `allianceClaimed`; `checkInRank`
// and the red dot rely on that difference.
void AtlistRankViewModel::reqGetAtListAward(int rankType, ReplyCallback done) {
    request(
        {.cmd = "090702", .data = {{"rankType", rankType}}},
        [this, rankType](const Json& reply) { claim(rankType, claimed, reply); }, done);
}

void AtlistRankViewModel::reqAllianceAward(int rankType, ReplyCallback done) {
    request(
        {.cmd = "090704", .data = {{"rankType", rankType}}},
        [this, rankType](const Json& reply) { claim(rankType, allianceClaimed, reply); }, done);
}

}  // namespace tavorin::atlistRank
