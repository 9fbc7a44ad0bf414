#pragma once

#include <map>

#include "data/awardTuple.h"
#include "engine/core/time.h"
#include "engine/display/group.h"

namespace tavorin::producing {

/// The layer on which what was collected flies into the counters at the top, which then count up.
class Counters final : public Group {
public:
    /// Each child of `gResource` is named after a resource and holds a `txtValue`.
    explicit Counters(Ref<Group> gResource);

    /// From a card whose middle is at that height.
    void flyIn(PlayerValue resource, Amount amount, double cardY);

private:
    void launchIcon(PlayerValue resource, Point from, Milliseconds delay, Action onArrival);
    void showGain(PlayerValue resource, Amount amount);
    void countUp();
    void show(PlayerValue resource, double value);
    Ref<Group> counterOf(PlayerValue resource) const;

    Ref<Group> gResource_;
    std::map<PlayerValue, double> shown_;
};

}  // namespace tavorin::producing
