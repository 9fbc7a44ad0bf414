#pragma once

#include <string>

#include "engine/core/json.h"
#include "gamelib/battle/strikeSlot.h"

namespace tavorin {

class StrikeSource;

/// How one strike plays, as the feature learns it from the server's reply.
struct StrikePlay {
    /// Another player ended the fight first: nothing plays, and the flow's `onForestalled` runs instead.
    bool isForestalled = false;
    /// The number that rises from the enemy.
    Amount hurtValue = 0;
    /// At the hit: the enemy's blood, and whatever else shows the hurt.
    Action onHurt;
    /// Once the strike has played: the feature's card, which runs `next` as it closes to offer the next servant.
    Callback<void(Action next)> showResult;
};

/// Plays a strike, given the reply to its request.
using PlayStrike = Callback<void(const StrikePlay&)>;

/// A boss struck by one servant at a time: the slot with the servant who strikes next, the picker that changes him, and
/// the strike itself (request, fight animation, hurt, result card, next servant). The feature gives what differs:
///
///     flow_ = add(make<StrikeFlow>({.host = *this, .source = *model_, .enemy = boss_, .request = ...}), place);
///     flow_->offer(servantID);
///
/// where the request sends, and answers its reply with `play(StrikePlay{...})`.
class StrikeFlow : public Group {
public:
    struct Options {
        /// Where the picker opens: the screen, above all of it.
        Group& host;
        /// Must outlive the flow, as the view-model of its screen does.
        StrikeSource& source;
        /// Of the slot; its `onPick`, `onStrike` and `source` are the flow's.
        StrikeSlot::Options slot;
        /// What the servant's figure flies at.
        Ref<Node> enemy;
        /// The animation's view, as `FightAnimationOptions::iViewID`.
        int viewID = 0;
        /// A line above the picker's list, made as it opens.
        Callback<Ref<Node>()> pickerNotice;
        /// Played as the picker opens.
        std::string pickSound;
        /// Whether a servant who may not strike now shows the empty seat.
        bool isOnlyFreeShown = false;
        /// Sends the strike of `servantID`, and calls `play` with the reply; or does not, when the strike may not be
        /// made.
        Callback<void(int servantID, PlayStrike play)> request;
        Action onForestalled;
        /// The servant offered after a result card that calls for the next.
        Callback<int()> nextServant;
    };

    explicit StrikeFlow(Options options);

    /// Shows `servantID` in the slot; 0 empties it.
    void offer(int servantID);
    /// Offers the one `nextServant` gives.
    void offerNext() { offer(options_.nextServant()); }
    int servantID() const { return slot_->servantID(); }

private:
    void openPicker();
    void strike(int servantID);
    void play(const StrikePlay& strike);

    Options options_;
    Ref<StrikeSlot> slot_;
};

}  // namespace tavorin
