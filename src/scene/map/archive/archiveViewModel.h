#pragma once

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"

namespace tavorin::archive {

struct AchieveStep {
    Amount rewardID = 0;  ///< The goal.
    Awards rewardFormat;
};

/// By achievement id.
struct AchieveRow {
    static constexpr std::string_view table = "achieve";
    static AchieveRow parse(const Json& record);

    std::string title;
    std::string name;  ///< Of its steps.
    std::vector<AchieveStep> reward;
};

enum class StepState { claimed, open, notYetOpen };

/// A ladder of rising goals, and how far the player has climbed it. Steps count from 1.
struct Achievement {
    int id = 0;
    std::optional<AchieveRow> config;
    Amount progress = 0;
    int claimed = 0;

    int stepCount() const { return config ? static_cast<int>(config->reward.size()) : 0; }
    const AchieveStep& step(int number) const { return config->reward[number - 1]; }
    bool isFinished() const { return claimed >= stepCount(); }
    /// Whether the next step's award is waiting.
    bool canClaim() const { return !isFinished() && progress >= step(claimed + 1).rewardID; }
    StepState stateOf(int number) const;
    /// The step numbers as they are listed: those still to claim come first.
    std::vector<int> getArchiveDetailList() const;
    /// The progress, "/" and a step's goal.
    std::string progressText(int number) const;
};

class ArchiveViewModel : public ViewModel {
public:
    void reqEnter(Action done) override;
    /// Claims the open step.
    void reqArchiveAwards(int achieveID, Callback<void(const Awards&)> done);

    int count() const { return static_cast<int>(archivement_.size()); }
    /// Ids run from 1 to `count`.
    const Achievement& achievement(int achieveID) const { return archivement_[achieveID - 1]; }

private:
    void mappingEnter(const Json& reply);

    std::vector<Achievement> archivement_;
};

}  // namespace tavorin::archive
