#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/loop/timers.h"

namespace tavorin::multiActive {

/// How one drop of a prop on the boss is played, over everything, on a layer that a tap may cut short.
struct DropShow {
    /// 1 a rain of the prop, 2 a pop, any other a flight upwards.
    int animation = 3;
    /// The prop's drop picture.
    std::string picture;
    /// The prop's slot, which rises before it hits.
    Ref<Node> slot;
    /// Once the slot has risen: the screen's own part of the hit, with how long its bar falls.
    Callback<void(Milliseconds barTime)> onHit;
    /// Once, at the end or at a tap after the skip time; the layer and the effects are gone by then.
    Action onEnd;
};

/// Plays it on `root`.
void playDrop(Group& root, DropShow show);

/// How long the bar falls, and from when a tap may end the show.
struct DropTimes {
    Milliseconds bar;
    Milliseconds skip;
};
DropTimes dropTimes(int animation);

}  // namespace tavorin::multiActive
