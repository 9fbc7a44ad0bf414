#pragma once

#include <optional>

#include "data/tables/servantTables.h"

namespace tavorin {

/// A servant's skill: its row of `servantSkill`, and its level.
struct ServantSkillModel : ServantSkillRow {
    // The two skills that every servant has.
    static constexpr int critRatioSkillID = 1;
    static constexpr int critDamageSkillID = 2;

    /// Leaving either id at 0 is a programming error, and throws.
    ServantSkillModel(int skillID, int servantID);

    int skillLV = 1;
    int servantID;

    void setSkillID(int id);

    /// The effect as a fraction: 0.15 for 15 per cent.
    double getValue() const { return getValue(skillLV); }
    double getValue(int level) const { return initial / 100 * level; }

    /// What it takes to rise from a level; nothing at the top.
    std::optional<Amount> getUpNeedExp() const { return getUpNeedExp(skillLV); }
    std::optional<Amount> getUpNeedExp(int level) const;
    /// Asks the player's record of the holder.
    bool getIsCanUpByExp() const;
};

}  // namespace tavorin
