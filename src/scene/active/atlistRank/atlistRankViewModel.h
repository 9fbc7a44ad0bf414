#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/activeTime.h"
#include "gamelib/activities/numberOrText.h"
#include "gamelib/viewModel.h"
#include "scene/active/atlistRank/atlistRankTables.h"

namespace tavorin::atlistRank {

/// The one sprint type that ranks alliances; its claim states differ from the others'.
constexpr int allianceType = 5;
/// The sprint type that ranks campaign progress; its values are stage points, shown by the stage's name.
constexpr int stageType = 10;

/// Claim states. Every type but the alliances': `notClaimed` or `claimed`. The alliances': `claimable` or
/// `allianceClaimed`, and anything else means nothing can be claimed.
enum ClaimState { notClaimed = 0, claimed = 1, claimable = 2, allianceClaimed = 3 };

/// The player's row of one sprint.
struct SprintRow {
    int type = 0;
    NumberOrText rank;  ///< For the alliances' sprint, the alliance's rank.
    int state = notClaimed;
};

/// A row of a fetched rank list; its rank is its place in the list.
struct RankEntry {
    std::string name;
    NumberOrText value;
};

/// The player's own line of a fetched rank list.
struct OwnEntry {
    NumberOrText rank;
    NumberOrText value;
    std::string allianceName;  ///< Only for the alliances' sprint.
};

/// What heads the value column of a type's rank list, and names the player's own value.
std::string_view valueLabel(int type);

/// The player's sprints. The screen keeps its instance for the run; the activity strip asks a fresh one.
class AtlistRankViewModel final : public ViewModel {
public:
    struct Data {
        std::map<int, SprintRow> atListinfo;
        std::vector<RankEntry> tPlayerData;
        OwnEntry tMyData;
    };
    Data data;

    void mappingEnter(const Json& reply);

    bool checkInRank(const NumberOrText& rank, int max, int type) const;
    bool checkInRankByRankType(const NumberOrText& rank, int type) const;
    /// Whether the claim of the type is open; every type but the alliances' leaves the rank to the caller.
    bool rankState(int type) const;
    bool getIsOpen() const override { return !getOpenAcctive().empty(); }
    std::vector<ActiveWindow> getOpenAcctive() const;
    const ActiveWindow* getRankActiveConfig(int type) const;
    /// The tiers of the type, best first; nothing when its award table has no row for it.
    const std::vector<SprintTier>* getRankActiveAwardConfig(int type) const;
    /// The lowest rank that wins anything, or 0 when the type has no tiers.
    int prizeLine(int type) const;
    /// The open sprints that the screen can show: those with their entry row and their award row.
    std::vector<ActiveWindow> shownSprints() const;

    /// The player's row of the type; an empty one when the entry reply had none.
    SprintRow row(int type) const;
    void setState(int type, int state) { data.atListinfo[type].state = state; }

    // Requests. Each completion runs after the reply has been applied, and not at all after a failure.
    /// The entry request; the screen reads its reply from `enterData`.
    void reqEnter(Action done) override;
    void reqPlayerData(int rankType, ReplyCallback done);
    void reqGetAtListAward(int rankType, ReplyCallback done);
    void reqAllianceRank(int rankType, ReplyCallback done);
    void reqAllianceAward(int rankType, ReplyCallback done);

    const Json& enterData() const { return enterData_; }

private:
    void readList(int rankType, const Json& reply);
    void claim(int rankType, int state, const Json& reply);

    Json enterData_;
};

}  // namespace tavorin::atlistRank
