#pragma once

#include "gamelib/battle/strikeRoster.h"

namespace tavorin {

enum class AttackType;

/// A fight in which servants strike one at a time, as the servant picker sees it. A view-model is one, or holds one for
/// each of its fights.
class StrikeSource {
public:
    virtual ~StrikeSource() = default;

    StrikeRoster roster;

    virtual AttackType attackType() const = 0;
    virtual StrikeOrder upDown() const = 0;
    /// Also stores it, where the fight remembers it.
    virtual void setUpDown(StrikeOrder order) = 0;

    virtual StrikeStatus getServantStatus(int servantID) const { return roster.getServantStatus(servantID); }
    /// As the player is shown it, with any bonus of this fight.
    virtual Amount shownFightValue(Amount plainValue) const { return plainValue; }
};

}  // namespace tavorin
