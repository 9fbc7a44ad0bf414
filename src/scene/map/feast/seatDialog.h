#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// How to take a free seat of another player's feast: one row for each join type, with its cost and its effect.
class SeatDialog : public gUI::Popup {
public:
    struct Options {
        int deskIndex = 0;
        Amount userID = 0;  ///< The host's.
        GameTime holdTime = 0;
        /// The seat's box, which a disruption shakes, and the hand that points at it.
        Ref<Node> obj;
        Ref<Node> imgGuide;
        /// Once the seat has gone to the player or to somebody else; not when the dialog is closed.
        Action onDone;
    };

    SeatDialog(FeastScene& scene, Options options);

private:
    Ref<Group> newRow(const FeastJoinRow& row, int position);
    void join(int position);
    void joined(int position, bool isMine, const Awards& awards);

    FeastScene& scene_;
    Options options_;
};

/// The player's gold on its bar, as it is now.
Ref<Group> newGoldBar();

}  // namespace tavorin::feast
