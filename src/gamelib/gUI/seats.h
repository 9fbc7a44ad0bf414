#pragma once

#include <map>

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"

/// What the screens with seats share: the college, the exile and the nursery.
namespace tavorin::gUI {

struct SeatOffer {
    /// In gold.
    Amount price = 0;
    /// Ends the sentence: "擴建書院？".
    std::string question;
    /// Sends the request, and runs `done` once it has succeeded.
    Callback<void(Action done)> buy;
    /// After the toast "擴建成功！".
    Action onBought;
};

/// Asks whether to buy one more seat. A player who lacks the gold is offered the store instead.
void offerSeat(const SeatOffer& offer);

/// The band along the top of the screen, with a title and the button that leads back to the hub.
Ref<Group> createSeatsHeader(std::string_view titlePath);

/// "當前席位：2/4" and, beside it, the pulsing button "btnAdd". Centred on its origin.
class SeatCount : public Group {
public:
    SeatCount(Color color, Action onExpand);

    void show(int occupied, int seats);
    Node& button() const { return *button_; }

private:
    Ref<Text> text_;
    Ref<Node> button_;
};

/// Seats two to a row, named "seat1" and so on, whose countdowns tick together. Its origin is midway between the first
/// two.
class SeatGrid : public Group {
public:
    struct Options {
        /// From one seat to the next, across and down.
        Size pitch;
        /// Fills an empty group, about its origin.
        Callback<void(Group& seat, int seatID)> drawSeat;
    };

    explicit SeatGrid(const Options& options);

    /// Draws that many seats afresh.
    void redrawAll(int seatCount);
    /// Whatever ran in the seat's old group ends with it.
    void redraw(int seatID);
    /// Nothing for a seat that is not drawn.
    Ref<Group> seat(int seatID) const;
    double rowsHeight() const { return (seatCount_ + 1) / 2 * options_.pitch.height; }

    /// For `drawSeat`: shows the seconds now and after every tick, and redraws the seat when none is left.
    void countDown(int seatID, std::int64_t seconds, Callback<void(std::int64_t seconds)> show);

private:
    struct Ticker {
        std::int64_t seconds;
        Callback<void(std::int64_t)> show;
    };

    Point placeOf(int seatID) const;
    void tick();

    Options options_;
    int seatCount_ = 0;
    std::map<int, Ticker> tickers_;  // By seat id.
};

}  // namespace tavorin::gUI
