#pragma once

#include <array>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "model/userModel.h"
#include "tools/timelib.h"

namespace tavorin::producing {

/// The levy order, which restores collects.
inline constexpr int restorePropID = 72;

/// One of the three things that can be collected.
struct Item {
    int maximum() const { return userModel().getProducingMax(slot); }
    Amount yield() const { return userModel().getProducingNumber(resource); }
    /// Seconds until a collect comes back.
    std::int64_t getProducingCool() const;
    /// One second's worth of recovery. Returns whether a collect came back.
    bool recover();

    ProducingSlot slot;
    PlayerValue resource;
    int count = 0;
    /// From when the next recovery is counted.
    GameTime stamp = 0;
};

/// What one item has brought, to be shown in equal waves.
struct Harvest {
    Item* item;
    Amount gain = 0;
    int waves = 1;
    int miracles = 0;
};

class ProducingViewModel final : public ViewModel {
public:
    std::array<Item, 3> items{{{ProducingSlot::money, PlayerValue::money},
                               {ProducingSlot::food, PlayerValue::food},
                               {ProducingSlot::soldier, PlayerValue::soldier}}};

    void reqEnter(Action done) override;
    // These two refuse with a toast what cannot succeed.
    void reqProgress(Item& item, Callback<void(const Harvest&)> done);
    void reqOneKey(Callback<void(const std::vector<Harvest>&)> done);
    void reqRestore(Item& item, int count, Action done);

private:
    std::vector<Harvest> mapOneKey(const Json& reply);
};

}  // namespace tavorin::producing
