#pragma once

#include <array>

#include "engine/display/group.h"
#include "engine/loop/timers.h"

namespace tavorin::trade {

/// The player's pan hangs on the left.
enum class Side { player, city };

constexpr Side opposite(Side side) {
    return side == Side::player ? Side::city : Side::player;
}

/// A pair of scales into which silver falls, in screen coordinates.
class Scales : public Group {
public:
    static constexpr int pileSize = 25;
    /// With the five that crown the pile.
    static constexpr int fullPileSize = 30;

    struct Tilt {
        /// Whose pan sinks.
        Side side;
        double angle;
        Milliseconds time;
        /// Moves the sinking pan outwards.
        double swing = 0;
    };
    struct Drop {
        Side side;
        /// Its place in the pile, from 1.
        int index;
        Point origin;
        Milliseconds delay;
        Action onLanded;
    };

    Scales();

    void moveScales(const Tilt& tilt, Action onArrival);
    void drop(const Drop& drop);

private:
    struct CoinTarget {
        /// How far beside the origin the coin appears.
        int birth;
        Point place;
    };
    struct Pan {
        /// Holds the coins too, so that they move with it.
        Ref<Group> group;
        std::vector<CoinTarget> targets;
    };

    Pan hangPan(std::string_view path, Point place);
    const Pan& pan(Side side) const { return pans_[static_cast<int>(side)]; }

    Ref<Node> beam_;
    std::array<Pan, 2> pans_;
};

}  // namespace tavorin::trade
