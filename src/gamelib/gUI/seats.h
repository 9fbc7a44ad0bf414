#pragma once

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

}  // namespace tavorin::gUI
