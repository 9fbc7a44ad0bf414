#pragma once

#include <map>

#include "gamelib/viewModel.h"
#include "model/childModel.h"

namespace tavorin::children {

constexpr int vitalityProp = 55;
constexpr GameTime vitalityCoolTime = 10'800;

/// How a child fared in a training.
struct TrainingSummary {
    bool hasRisen = false;
    /// Whether it had a name, vitality and a level to gain beforehand.
    bool hasTrained = false;
};

struct Training {
    bool isMiracle = false;
    /// Of a one-key training, by child id.
    std::map<int, TrainingSummary> summaries;
};

/// The minor children in their seats, and their upbringing. Naming is `gReq().reqChangeName`.
class ChildViewModel : public ViewModel {
public:
    using Minors = std::vector<ChildModel*>;

    void reqEnter(Action done) override;
    /// Refused with a toast without vitality.
    void reqCultivate(const ChildModel& child, Callback<void(const Training&)> done);
    void reqAdult(int childID, Action done);
    void reqExtension(Action done);
    void reqRecoverVitality(int childID, int propID, Action done);
    /// Refused with a toast when no child can train.
    void reqOneKey(Callback<void(const Training&)> done);
    /// Refused with a toast when the player holds fewer than `needValue` of the prop.
    void reqOneRestore(int propID, int needValue, Action done);

    /// In id order, with their vitality brought up to date.
    static Minors getMinorList();
    static void calTrainTime(ChildModel& child);
    // Positions in that list count from 1.
    static std::optional<int> getchildIdIndex(int childID);
    /// The first child with a name and vitality, else the first seat.
    static int getFirstCanTransIndex();
    static bool isCanTrain();
    static bool isCanRestore() { return getRestoreNeedValue() > 0; }
    /// The number of children who could train but for their vitality.
    static int getRestoreNeedValue();
    /// Whether the child has reached its highest level, and waits for the examination.
    static bool isGrown(const ChildModel& child) { return child.lv >= child.getMaxLV(); }
    /// Nothing when the tables know no next level.
    static std::optional<Amount> getNextLevelExp(const ChildModel& child);
    /// No more than there can be.
    static int getSeatCount();
    /// In gold; nothing once every seat is bought.
    static std::optional<Amount> getNextSeatPrice();
};

}  // namespace tavorin::children
