#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "data/tables/activeTime.h"
#include "gamelib/viewModel.h"

namespace tavorin::multiRank {

/// A contest's type is the `smallType` of its window.
enum class ContestType { power = 1, intimacy = 2, yamen = 3 };

enum class AwardKind { area = 1, personal = 2 };
enum class ClaimState { claimed = 0, claimable = 1, notEntitled = 2 };

/// The hub's word for a contest's award states.
struct AwardState {
    bool areaClaimed = false;
    bool personalClaimed = false;
    int entryProp = 0;
};

/// A place: a number, "10000+" below the ten thousandth, or none.
struct Place {
    std::optional<Amount> number;
    bool isBeyond = false;

    static Place parse(const Json& value);
    /// "10000+", the number, or "" for none.
    std::string text() const;
};

struct RankRow {
    int areaType = 0;
    std::string nickName;
    /// A number or its decimal text; totals may pass 32 bits.
    Amount growth = 0;
    Amount userID = 0;
};

struct PersonalTier {
    Amount min = 0;
    Amount max = 0;
    Awards rewards;
};

struct DetailsTexts {
    std::string rules;
    std::string personal;
    std::string noProp;  ///< Two lines joined by "\n".
};

/// The cross-server contest hub. Its "_RC" requests go to the cross-server server that the entry reply names.
class MultiListRankViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);
    /// The player's personal place, from the award list.
    void mappingAwardList(const Json& reply) { perRankInfo = Place::parse(reply["info"][1]); }
    bool getIsOpen() const override { return !getOpenActive().empty(); }

    static std::vector<ActiveWindow> getOpenActive();
    static const ActiveWindow* getRankActiveConfig(int type);
    static std::vector<PersonalTier> getRankActiveAwardConfig(int type);
    /// Row 1 for the winning area, row 2 for the losing one.
    static Awards getAreaAwards(int type, int areaRank);
    /// The words of the growth compared.
    static std::string growthWord(int type);

    /// The player's personal tier from 1, or 0.
    int getMyRankType(int type) const;
    ClaimState rankState(int type, AwardKind which) const;
    DetailsTexts getActiveDetailsText(int type) const;
    /// Makes the player a participant when holding the entry prop, else a spectator.
    void getIsCanJoin(int type) const;
    bool holdsEntryProp(int type) const;

    void reqAwardList(int activeType, Action done);
    void reqRankList(int activeType, Action done);
    void reqGetAtListAward(int rankType, AwardKind awardType, Callback<void(const Awards&)> done);

    /// `myArea` once the hub has named it, else the logged-in area.
    static int areaType();

    const Place& perRankPlace() const { return perRankInfo; }
    const Place& myPlace() const { return tMyData.place; }
    Amount myGrowth() const { return tMyData.growth; }
    const std::vector<RankRow>& playerRows() const { return tPlayerData; }
    const AwardState* awardState(int type) const;
    int iAreaRank = 0;

private:
    std::vector<AwardState> awardState_;  ///< By type, from 1.
    Place perRankInfo;
    struct {
        Place place;
        Amount growth = 0;
    } tMyData;
    std::vector<RankRow> tPlayerData;
};

}  // namespace tavorin::multiRank
