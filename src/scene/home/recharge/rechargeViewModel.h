#pragma once

#include <optional>

#include "gamelib/gReq.h"
#include "gamelib/viewModel.h"

namespace tavorin::recharge {

/// The purchase chain, for every screen that sells something for money.
class RechargeViewModel final : public ViewModel {
public:
    using Verified = Callback<void(bool vipChanged)>;

    void reqEnter(Action done) override;
    /// Verifies the orders that the entry found open. Without any, `done` does not run.
    void recheckOrderList(Verified done);
    /// Registers an order for the product at `index`, from 1, takes the payment and has it verified. The chain needs no
    /// screen: the player's state follows even when the owner of `done` has gone.
    static void lordBox(int index, Verified done);
    /// The same chain for a card, which has no first purchase to remember; `done` gets the cards' new ends.
    static void lordCard(int index, Callback<void(const Requests::Recharge&)> done);
    /// Whether the product has been bought before, and so counts double no more.
    static bool isDouble(int productID);

private:
    void mappingEnter(const Json& reply);

    std::vector<std::string> unVerify_;
};

/// How far the recharged total has come towards the next VIP level, in per cent; nothing at the top level.
std::optional<double> nextLevelShare();

}  // namespace tavorin::recharge
