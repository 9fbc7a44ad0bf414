#pragma once

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "model/childModel.h"

namespace tavorin::marriage {

/// Another player's child who seeks a match: a received proposal, or a candidate.
struct MarriageOffer {
    std::string fatherName;
    Child child;
    Amount totalAttr = 0;
    Amount requestID = 0;
};

enum class UseType { props = 1, gold = 2 };
enum class MarryType { wholeServer = 1, onePlayer = 2 };
enum class SortOrder { highestFirst, lowestFirst };
enum class ConsentResult { withdrawn = 1, taken = 2, timedOut = 3, married = 4 };
enum class StopResult { withdrawn = 1, alreadyMarried = 2, refused = 3, timedOut = 4 };

/// One way to pay for a wedding.
struct MarryCost {
    UseType useType{};
    AwardTuple costFormat;
};

/// Whether the child has a proposal of its own that must be withdrawn before anything else.
bool isPending(const ChildModel& child);
/// Whether that proposal still waits for its answer.
bool isOutstanding(const ChildModel& child);

class MarriageViewModel : public ViewModel {
public:
    static constexpr Amount refreshGold = 100;
    /// Stands for every received proposal in a refusal.
    static constexpr Amount allProposals = 0;

    /// Child ids.
    struct AdultLists {
        std::vector<int> married;
        std::vector<int> unmarried;
    };
    struct Candidates {
        GameTime downTime = 0;  ///< When they were drawn.
        std::vector<MarriageOffer> sideInfo;
    };
    struct Proposal {
        int childID = 0;
        MarryType marryType{};
        Amount goalUserID = 0;
        MarryCost cost;
    };
    struct Consent {
        int childID = 0;
        Amount requestID = 0;
        int index = 0;  ///< The candidate's position from 1; 0 for a received proposal.
    };
    struct MarryNum {
        Amount openProposals = 0;
        int lifeInDays = 0;
    };

    /// The children whose proposals were accepted since the last visit.
    std::vector<int> tInformMarryChild;
    MarryNum tMarryNum;
    Candidates lookMarryChildInfo;
    /// The received proposals.
    std::vector<MarriageOffer> tMarryInfo;

    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);

    /// The married by wedding, latest first; the pending and then the free by total attributes, highest first.
    static AdultLists getadultChildList();
    /// The children who may answer a proposal by a child of that sex and exam rank.
    static std::vector<int> getNoMarry(SortOrder order, Sex sex, int identityID);
    /// "100/同心結"
    static std::string getCostStr(int identityID);
    /// Gold first, then the props.
    static std::vector<MarryCost> getChildMarryCost(int childID);

    // In seconds; negative once the moment has passed.
    GameTime timeToExpiry(const ChildModel& child) const;
    GameTime timeToFreeRefresh() const;

    void reqMarry(const Proposal& proposal, Action done);
    void reqLookMarryObject(int childID, Action done);
    void reqRefreshMarryObject(int childID, Action done);
    void reqConsentMarry(const Consent& consent, const MarryCost& cost, Callback<void(ConsentResult)> done);
    void reqStopMarry(int childID, Callback<void(StopResult, const Awards& returned)> done);
    void reqTurnDownMarry(Amount requestID, Action done);
    void reqLookMarry(Action done);

private:
    void mappingCandidates(const Row& info);
};

}  // namespace tavorin::marriage
