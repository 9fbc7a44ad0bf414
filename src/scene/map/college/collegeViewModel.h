#pragma once

#include "data/awardTuple.h"
#include "gamelib/timedSeats.h"
#include "gamelib/viewModel.h"

namespace tavorin {
class ServantModel;
}

namespace tavorin::college {

/// By seat id.
struct CollegeSeatRow {
    static constexpr std::string_view table = "collegeSeat";
    static CollegeSeatRow parse(const Json& record);

    std::int64_t seconds = 0;  ///< Of one study.
    Awards rewardFormat;
    Amount gold = 0;  ///< The price of building it.
};

/// What a finished study has brought.
struct Claim {
    int seatID = 0;
    Awards awards;  ///< In full, the miracle included.
    bool isMiracle = false;
};

/// The college, in whose seats servants study for a time.
class CollegeViewModel : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqSetServant(int seatID, int servantID, Action done);
    void reqAddSeat(Action done);
    void reqGetReward(int seatID, Callback<void(const Claim&)> done);
    /// Claims every finished study; refused with a toast when there is none.
    void reqOneGetReward(Callback<void(const std::vector<Claim>&)> done);

    const TimedSeats& seatStatus() const { return seatStatus_; }
    /// Null when every seat is built.
    const CollegeSeatRow* getNextSeatConfig() const;
    /// Those in service, the most gifted first; the seated ones after all others.
    std::vector<ServantModel*> getServantWithSort() const;

private:
    void book(const Claim& claim);

    TimedSeats seatStatus_;
};

/// All zero for a seat that the table lacks.
CollegeSeatRow getSeatConfig(int seatID);
/// A length of time in one unit, rounded up: "3小時", "60分", "45秒".
std::string getSecToUp(std::int64_t seconds);

}  // namespace tavorin::college
