/*
 * Holds the state of the cross-server contests: it sends the requests, turns replies into claim
 * states, ranks and rewards, and joins them with the award tables. The reply to reqEnter fills
 * awardState_, on which the entry prop, claim and role questions all depend; until then they
 * answer as for an unknown contest. Contest types count from 1 and index that vector, while the
 * award tables are keyed by the area id that multiAreaConfig gives for the type. Claiming an award
 * updates the same state and credits the user.
 */
#include "scene/active/multiListRank/multiListRankViewModel.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/tables/propTables.h"
#include "gamelib/chatRequests.h"
#include "model/userModel.h"

namespace tavorin::multiRank {
namespace {

// The server's text for a place too low to be counted; parse() recognises it and text() gives it
// back unchanged.
constexpr std::string_view beyondPlace = "10000+";

struct AreaConfigRow {
    static constexpr std::string_view table = "multiAreaConfig";
    static AreaConfigRow parse(const Json& record) { return {.areaID = record.integer("areaID")}; }

    int areaID = 0;
};

struct PerRankAwardRow {
    static constexpr std::string_view table = "multiPerRankAward";
    static PerRankAwardRow parse(const Json& record) {
        // The order of the tiers matters: getMyRankType() reports a tier by its position in this
        // list, counted from 1.
        return {.tiers = record.each("rankDetail", [](const Json& tier) {
            return PersonalTier{.min = tier.amount("min"),
                                .max = tier.amount("max"),
                                .rewards = parseAwards(tier.list("rewardFormat"))};
        })};
    }

    std::vector<PersonalTier> tiers;
};

struct AreaRankAwardRow {
    static constexpr std::string_view table = "multiAreaRankAward";
    static AreaRankAwardRow parse(const Json& record) {
        return {.byRank =
                    record.each("rankDetail", [](const Json& row) { return parseAwards(row.list("rewardFormat")); })};
    }

    std::vector<Awards> byRank;
};

// A type without a row gives 0, which the callers then use as an ordinary key; if no award row has
// it, they return empty awards.
int areaIDOf(int type) {
    const AreaConfigRow* row = serverData().table<AreaConfigRow>().find(type);
    return row ? row->areaID : 0;
}

std::string propName(int propID) {
    const PropRow* row = serverData().table<PropRow>().find(propID);
    return row ? row->name : "";
}

}  // namespace

// Three results are possible: the beyond text sets only isBeyond, a numeric value such as 37 sets
// only the number, and anything else leaves a place with neither, which text() shows as empty.
Place Place::parse(const Json& value) {
    if (value.isText() && value.asText() == beyondPlace) return {.isBeyond = true};
    if (!value.toNumber()) return {};
    return {.number = value.asAmount()};
}

std::string Place::text() const {
    if (isBeyond) return std::string(beyondPlace);
    return number ? std::to_string(*number) : "";
}

int MultiListRankViewModel::areaType() {
    return contestArea();
}

void MultiListRankViewModel::reqEnter(Action done) {
    request(
        {.cmd = "200200"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void MultiListRankViewModel::mappingEnter(const Json& reply) {
    // The reply carries the whole list, so the old one is dropped first. The order of the rows is
    // the key: the first belongs to type 1, the second to type 2.
    awardState_.clear();
    for (const Json& row : reply.list("rankInfo")) {
        // The third column is itself a list with the two claim flags, area first and personal
        // second.
        const Json& claimed = row[2];
        awardState_.push_back({.areaClaimed = claimed.integer(1) != 0,
                               .personalClaimed = claimed.integer(2) != 0,
                               .entryProp = row.integer(3)});
    }
    const Json& info = reply["info"];
    runtimeData().areaRankUrl = info.text(1);
    // A reply without an area leaves the stored one as it was, instead of overwriting it with a
    // default.
    if (info.optionalInteger(2)) userModel().data.myArea = info.integer(2);
}

std::vector<ActiveWindow> MultiListRankViewModel::getOpenActive() {
    std::vector<ActiveWindow> open = activeTime::getOpenActive(ActiveFamily::crossContest);
    // Only the yamen's contest has screens.
    std::erase_if(open, [](const ActiveWindow& window) { return ContestType{window.smallType} != ContestType::yamen; });
    return open;
}

const ActiveWindow* MultiListRankViewModel::getRankActiveConfig(int type) {
    return activeTime::findWindow(ActiveFamily::crossContest, type);
}

std::vector<PersonalTier> MultiListRankViewModel::getRankActiveAwardConfig(int type) {
    const PerRankAwardRow* row = serverData().table<PerRankAwardRow>().find(areaIDOf(type));
    return row ? row->tiers : std::vector<PersonalTier>{};
}

Awards MultiListRankViewModel::getAreaAwards(int type, int areaRank) {
    const AreaRankAwardRow* row = serverData().table<AreaRankAwardRow>().find(areaIDOf(type));
    // The table has one entry for the winning area and one for the rest: rank 1 reads index 0, and
    // any other rank, 0 included, reads index 1. A missing row or entry gives empty awards.
    const std::size_t index = areaRank == 1 ? 0 : 1;
    return row && index < row->byRank.size() ? row->byRank[index] : Awards{};
}

std::string MultiListRankViewModel::growthWord(int type) {
    switch (ContestType{type}) {
        case ContestType::power: return "勢力漲幅";
        case ContestType::intimacy: return "親密漲幅";
        default: return "衙門分數漲幅";
    }
}

// Gives null for a type outside the list, as for every type before the first reply. The pointer
// goes into awardState_, so it must not be kept across mappingEnter(), which clears that vector.
const AwardState* MultiListRankViewModel::awardState(int type) const {
    return type >= 1 && type <= std::ssize(awardState_) ? &awardState_[static_cast<std::size_t>(type - 1)] : nullptr;
}

bool MultiListRankViewModel::holdsEntryProp(int type) const {
    // Needs a known contest, a prop id above 0 and at least one such prop in the user's bag.
    const AwardState* state = awardState(type);
    return state && state->entryProp > 0 && userModel().getPropNumber(state->entryProp) > 0;
}

// Returns the tier's position from 1, or 0 for none. With tiers 1 to 10 and 11 to 50, place 12
// gives 2; both bounds belong to the tier. A place beyond the count has no number and so also
// gives 0.
int MultiListRankViewModel::getMyRankType(int type) const {
    if (!perRankInfo.number) return 0;
    int tier = 0;
    const auto tiers = getRankActiveAwardConfig(type);
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        // A later matching tier replaces an earlier one.
        if (tiers[index].min <= *perRankInfo.number && *perRankInfo.number <= tiers[index].max)
            tier = static_cast<int>(index) + 1;
    }
    return tier;
}

ClaimState MultiListRankViewModel::rankState(int type, AwardKind which) const {
    const AwardState* state = awardState(type);
    const bool isClaimed = state && (which == AwardKind::area ? state->areaClaimed : state->personalClaimed);
    // Tested first, so a claimed award stays claimed even if the entry prop or the rank tier no
    // longer holds.
    if (isClaimed) return ClaimState::claimed;
    // The area award depends on the claim flag alone here, while the personal one also needs the
    // entry prop and a rank inside a tier.
    if (which == AwardKind::area) return ClaimState::claimable;
    return holdsEntryProp(type) && getMyRankType(type) > 0 ? ClaimState::claimable : ClaimState::notEntitled;
}

DetailsTexts MultiListRankViewModel::getActiveDetailsText(int type) const {
    const AwardState* state = awardState(type);
    // An unknown contest passes 0, and a prop that is not in the table gives an empty name, so the
    // texts are still built but with nothing between the brackets.
    const std::string prop = propName(state ? state->entryProp : 0);
    const std::string word = growthWord(type);
    return {
        .rules = fmt::format("活動期間內，擁有【{}】的玩家，活動{}將計入對應區服中，活動結束時將對比各區{}判斷勝負。",
                             prop, word, word),
        .personal = fmt::format("活動期間，個人活動{}在兩個區服中的排名。", word),
        .noProp = fmt::format("大人未擁有【{}】\n無法參加本次活動", prop)};
}

void MultiListRankViewModel::getIsCanJoin(int type) const {
    // The method is const because it changes only the shared user data, not this model.
    userModel().data.isPlayer = holdsEntryProp(type) ? ContestRole::participant : ContestRole::spectator;
}

void MultiListRankViewModel::reqAwardList(int activeType, Action done) {
    request(
        {.cmd = "010111_RC", .data = {{"areaType", areaType()}, {"rankType", activeType}}},
        [this](const Json& reply) { mappingAwardList(reply); }, done);
}

void MultiListRankViewModel::reqRankList(int activeType, Action done) {
    request(
        {.cmd = "010113_RC", .data = {{"areaType", areaType()}, {"rankType", activeType}}},
        [this](const Json& reply) {
            // Goes through Place because the server may send either a number or the beyond text
            // here.
            tMyData.place = Place::parse(reply["info"][1]);
            tMyData.growth = reply["info"].amount(2);
            // The list is replaced as a whole by each reply. The columns are read by position and
            // the fourth, index 3, is passed over.
            tPlayerData = reply.each("rank", [](const Json& row) {
                return RankRow{.areaType = row.integer(1),
                               .nickName = row.text(2),
                               .growth = row.amount(4),
                               .userID = row.amount(5)};
            });
        },
        done);
}

void MultiListRankViewModel::reqGetAtListAward(int rankType, AwardKind awardType, Callback<void(const Awards&)> done) {
    const auto receive = [this, rankType, awardType](const Json& reply) {
        // Marks the award as claimed locally, so rankState() is right without asking the server
        // again. A type outside the list has no flag to set, but its rewards are still credited
        // below.
        if (rankType >= 1 && rankType <= std::ssize(awardState_)) {
            AwardState& state = awardState_[static_cast<std::size_t>(rankType - 1)];
            (awardType == AwardKind::area ? state.areaClaimed : state.personalClaimed) = true;
        }
        const Awards rewards = parseAwards(reply.list("reward"));
        // The rewards are credited here, before they are returned, so the receiver of `done`
        // should only show them and not add them again.
        userModel().award(rewards);
        return rewards;
    };
    // The award kind is sent as the enumerator's number, so changing the values of AwardKind would
    // change the request.
    request({.cmd = "010112_RC",
             .data = {{"rankType", rankType},
                      {"areaType", areaType()},
                      {"rewardType", static_cast<int>(awardType)},
                      {"userID", userModel().data.userID}}},
            receive, done);
}

}  // namespace tavorin::multiRank
