#pragma once

#include "gamelib/timedSeats.h"
#include "gamelib/viewModel.h"

namespace tavorin {
class ServantModel;
}

namespace tavorin::exile {

struct ExileConfig {
    int days = 0;
    /// For each day by which a recall is early.
    Amount goldPerDay = 0;
    /// Exiling takes more servants in service than this.
    int leastServants = 0;
};

/// Exile takes a servant out of play for a time, or until the player pays for a recall.
class ExileViewModel : public ViewModel {
public:
    bool getIsOpen() const override;
    void reqEnter(Action done) override;
    /// Refused with a toast when too few servants would stay.
    void reqExileServant(int seatID, int servantID, Action done);
    void reqAddSeat(Action done);
    void reqRecallServant(int seatID, Action done);

    const ExileConfig& exileConfig() const { return exileConfig_; }
    const TimedSeats& tExileList() const { return tExileList_; }
    /// In gold; nothing when every seat is built.
    std::optional<Amount> getNextSeatPrice() const;
    /// In gold. A day that has begun counts in full, and after the end it is free.
    Amount getRecallPrice(int seatID) const;

private:
    ExileConfig exileConfig_;
    TimedSeats tExileList_;
};

/// Those in service, the weakest first.
std::vector<ServantModel*> getServantOrderLiuF();
/// Something for an exile to cry out.
std::string getServantText();

}  // namespace tavorin::exile
