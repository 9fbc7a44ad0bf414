/*
 * Draws the pieces a feast house is put together from: the background bands and the seat boxes
 * that stand on them. A seat's number decides its side, and its guest's way of joining decides the
 * desk, the dish and the colour of the name. Nothing here keeps state, so a changed seat is shown
 * by building its box again.
 */
#include "scene/map/feast/houseSeats.h"

#include "engine/core/utf8.h"
#include "gamelib/figures/playerFigure.h"
#include "scene/map/feast/feastScene.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Size seatSize{210, 260};

/// The name written downwards, one character to a line.
Ref<Group> newNamePlate(const std::string& name, Color ink) {
    // Decoding first makes each cut fall between characters and not inside a UTF-8 sequence. Names
    // beyond six characters are cut short, and an empty name leaves the bare plate.
    auto plate = newGroup();
    plate->add(newImage("assets/image/box/box101.png"));
    const std::u32string letters = utf8::decode(name);
    const int shown = std::min<int>(std::ssize(letters), 6);
    for (int index = 0; index < shown; ++index) {
        // Centres the column on the plate, 22 to a line: three letters stand at -22, 0 and 22, six
        // run from -55 to 55.
        const double y = (index - (shown - 1) / 2.0) * 22;
        plate->add(newText(utf8::encode(letters.substr(index, 1)), {.size = 20, .color = ink}), {0, y});
    }
    return plate;
}

Ref<Group> newHead(const Guest& guest, bool isLeft) {
    auto head = newGroup();
    const auto face = head->add(playerFigure::createHead(guest.look));
    face->setScale(0.5);
    const auto frame = head->add(newImage("assets/image/button/btn89.png"));
    // One picture serves both sides, mirrored for the left.
    if (isLeft) frame->xScale = -1;
    animations::breathingScale(*head, {.showScale = 1, .hideScale = 0.92});
    return head;
}

}  // namespace

Ref<Group> newBand(int feastType) {
    auto band = newGroup();
    // A transparent rectangle that spans the full band.
    band->add(newRect({screen::width, bandHeight}), {0, 0}, anchor::left)->alpha = 0;
    band->add(newPicture(fmt::format("bg/bg{}_2.jpg", feastType)), {0, 0}, anchor::left)
        ->setSize({screen::width, bandHeight});
    return band;
}

// `guest` may be null for a free seat, which then gets its desk and nothing more. Odd seats are on
// the left: 1 and 3 left, 2 and 4 right.
Ref<Group> newSeatBox(int feastType, int seat, const Guest* guest) {
    const bool isLeft = seat % 2 == 1;
    auto box = newGroup();
    box->add(newRect(seatSize), {0, 0})->alpha = 0;
    const std::string side = isLeft ? "left" : "right";
    const bool isDisrupted = guest && guest->joinType == static_cast<int>(JoinType::disruption);
    // A disrupted seat shows the same fallen desk on either side and at any kind of feast.
    box->add(newPicture(isDisrupted ? "desk/fall2.png" : fmt::format("desk/{}{}.png", side, feastType)), {0, 40});
    if (!guest) return box;

    // A dish for a gift; an unknown way of joining brings none.
    if (guest->joinType >= 1 && guest->joinType < static_cast<int>(JoinType::disruption)) {
        box->add(newPicture(fmt::format("desk/{}.png", guest->joinType)), {0, 20});
    }
    const Color ink = isDisrupted ? gColor::hex("ff0000") : gColor::lightWhite;
    box->add(newNamePlate(guest->name, ink), {isLeft ? -95 : 95, 10});
    box->add(newHead(*guest, isLeft), {0, -65});
    return box;
}

}  // namespace tavorin::feast
