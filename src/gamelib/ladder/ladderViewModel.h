#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/gUI/rankDialog.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

/// What the crusade and the trade share. Each is a ladder of steps that starts again at midnight, is climbed by
/// spending one resource, and has a one-key fight and a ranking.
namespace tavorin::ladder {

/// What tells one ladder from the other.
struct Terms {
    std::string name;  ///< "討伐"
    PlayerValue currency;
    std::string currencyName;
    std::string enterCmd;
    std::string costsCmd;
    std::string oneKeyCmd;
    std::string rankCmd;
    std::string rankField;
};

struct Rank {
    std::vector<gUI::RankEntry> entries;
    std::string ownPlace;
    std::string ownScore;
};

class LadderViewModel : public ViewModel {
public:
    const Terms terms;
    /// Whether the last reply moved the player to another step.
    bool isWin = false;
    /// What the last fight paid.
    Awards awardWin;
    /// What it costs to win one step, two steps and so on. Held until the next fight.
    std::optional<std::vector<Amount>> oneKeyData;

    /// The step to fight next; past the last one when the day's are all won.
    virtual int currentStep() const = 0;
    /// What the player has of the ladder's currency.
    Amount funds() const;
    /// Whether the data belongs to an earlier day.
    bool isDayOver() const { return refTime_ <= timelib::getCurTime(); }

    void reqEnter(Action done) override;
    /// Runs `ready` once `oneKeyData` holds a cost, or toasts that there is none.
    void reqEnterOneKey(Action ready);
    /// Fights up to that step, and tells how many were won.
    void reqOneKeyFight(int levelNum, Callback<void(int stepsWon)> done);
    void reqRank(Callback<void(const Rank&)> done);
    /// Takes over a reply's progress; one without it renews the day and counts as no step won.
    void mappingEnter(const Json& reply);

protected:
    explicit LadderViewModel(Terms terms) : terms(std::move(terms)) {}

    /// Held where sums and differences of steps cannot overflow.
    static int parseStep(const Json& value);
    virtual void readProgress(const Json& reply) = 0;
    /// Takes over the reply to a fight.
    virtual void settle(const Json& reply, Awards awards);

private:
    void offerOneKey(const Action& ready) const;

    GameTime refTime_ = 0;
};

}  // namespace tavorin::ladder
