#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "gamelib/figures/playerFigure.h"

namespace tavorin::feast {

struct ThanksOptions {
    std::string name;
    playerFigure::Look look;
    Awards tAward;
};

/// The host thanks the guest, and the join's awards float out of a treasure box; a tap once they have risen runs
/// `done` and closes it.
void showThanks(Group& parent, const ThanksOptions& options, Action done);
/// Shakes the disrupted seat for 1100 ms behind a transparent mask, then puts it back and runs `done`.
void shakeSeat(Group& parent, Node& seat, Action done);
/// "前往<host>的宴會中...": `done` runs after two seconds, and the walk then fades away.
void playJoinWalk(Group& parent, const std::string& hostName, Action done);
/// A newly hosted feast is ready: the player's number to pass on. A tap removes it.
Ref<Group> showReadyNotice(Group& parent, int feastType);

}  // namespace tavorin::feast
