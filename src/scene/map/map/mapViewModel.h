#pragma once

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"

namespace tavorin::cityMap {

/// A redeemed code's awards, which the player already has.
struct Gift {
    Awards awards;
    /// The wife who came with them.
    std::optional<int> wifeID;
};

class MapViewModel : public ViewModel {
public:
    /// Refreshes the red dots beside the queue. A failure is silent.
    void reqRed(Action done = {});
    /// `done` runs only for a code that was redeemed; a toast tells of any outcome.
    void reqCDKey(const std::string& code, Callback<void(const Gift&)> done);

    /// Whether one of the day's two raids is running.
    static bool isOpenRaid();
};

}  // namespace tavorin::cityMap
