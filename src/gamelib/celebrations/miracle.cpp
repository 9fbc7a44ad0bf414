/*
 * Plays the miracle banner as a chain in which the end of each step starts the next: the banner
 * slides in, the label and then the picture are stamped on it, the plate appears and rises with
 * its text, and all of it fades. From the slide to the removal this takes 500 + 800 + 800 + 800 +
 * 2300 = 5200 ms. `miracleRepeats` stands apart and only reads the table.
 */
#include <fmt/format.h>

#include "data/tables/playerTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Point bannerPlace{375, 260};
constexpr Point platePlace{375, 440};
constexpr Milliseconds beat = 800ms;

/// Its steps stand in the order in which they follow each other.
class MiracleBanner final : public Group {
public:
    explicit MiracleBanner(int miracleID) : miracleID_(miracleID) {
        gMusic().playEffect("miracle");
        const auto banner = add(newImage("assets/image/box/box54.png"), bannerPlace);
        plate_ = add(newGroup(), platePlace);
        plate_->add(newImage("assets/image/box/box55.png"));
        // Present but transparent until `stampPicture` fades it in.
        plate_->alpha = 0;
        tween::from(*banner, {.x = -screen::center.x, .time = 500ms, .onComplete = {*this, [this] { stampLabel(); }}});
    }

private:
    void stampLabel() {
        const Point place = bannerPlace - Point(0, 15);
        const auto label = add(newImage("assets/image/tip/tip111.png"), place);
        picture_ = add(newOptionalImage(fmt::format("assets/image/tip/miracle/trigger{}.png", miracleID_)), place);
        picture_->isVisible = false;
        // Label and picture are centred as a pair while the picture is still hidden, so the label
        // need not move when it appears.
        layout::centerInX(place.x, {label, picture_});
        animations::seal(*label);
        after(beat, {*this, [this] { stampPicture(); }});
    }

    void stampPicture() {
        picture_->isVisible = true;
        animations::seal(*picture_);
        tween::to(*plate_, {.alpha = 1, .time = beat, .onComplete = {*this, [this] { raiseLine(); }}});
    }

    void raiseLine() {
        // For a miracle without a row the plate rises without words, and the chain goes on to its
        // end.
        if (const MiracleRow* row = serverData().table<MiracleRow>().find(miracleID_))
            plate_->add(newText(row->text, {.size = 28}));
        tween::to(*plate_, {.y = platePlace.y - 100, .time = beat, .onComplete = {*this, [this] { fadeAway(); }}});
    }

    void fadeAway() {
        tween::to(*this, {.alpha = 0, .time = 1000ms, .delay = 1300ms, .onComplete = {*this, [this] { remove(); }}});
    }

    int miracleID_;
    Ref<Group> plate_;
    Ref<Node> picture_;
};

}  // namespace

Ref<Group> miracle(Miracle miracleID) {
    return stage().add(make<MiracleBanner>(static_cast<int>(miracleID)));
}

int miracleRepeats(Miracle miracleID) {
    constexpr double most = 100;
    const MiracleRow* row = serverData().row<MiracleRow>(static_cast<int>(miracleID));
    // Clamped before the cast, since converting a double beyond the range of int is undefined. 0.5
    // gives 1, 2.5 gives 2 and 250 gives 100; a missing row gives 1.
    return row ? static_cast<int>(std::clamp(row->multiple, 1.0, most)) : 1;
}

}  // namespace tavorin::gUI
