#pragma once

#include <string>
#include <vector>

#include "data/tables/familyTables.h"
#include "data/tables/servantTables.h"
#include "model/childModel.h"

namespace tavorin {

struct WifeSkill : WifeSkillRow {
    int lv = 1;
};

/// A wife: locked until the player has her.
struct WifeModel {
    WifeModel() = default;
    explicit WifeModel(int id) { setWifeID(id); }

    bool isLock = true;
    int wifeID = 0;
    std::string name;
    Amount favor = 1;
    Amount charm = 1;
    Amount exp = 0;
    std::string unLock;  ///< How she is met.
    std::string info;
    std::string sIdentity;
    int place = 1;
    std::vector<WifeSkill> skill;
    /// The ids of her children, in the order in which they were added. The records stand in the player's `childs`.
    std::vector<int> childs;

    /// Fills the record from its row, with every skill at level 1.
    void setWifeID(int id);
    void setFavor(Amount value) { favor = value; }
    /// Each id is a position in her list of skills, from 1.
    void initSkill(const std::vector<IdAndLevel>& levels);
    /// Makes her the player's, so that her skills count at once.
    void setUnLock();
    /// Enters a child as hers and the player's, and gives the player's record of it.
    ChildModel& addChild(ChildModel child);

    /// Adds her working skills to the wife bonuses of the player's servants.
    void callSkill() const;

    // Of the player's record; empty or 0 for an unknown id.
    static std::string getWifeName(int wifeID);
    static Amount getWifeExp(int wifeID);

    /// Her lines. A wife without any borrows another's.
    static std::vector<std::string> getAllSpeackText(int wifeID);
    /// The first of them.
    static std::string getSpaeckText(int wifeID);
    /// The name of her voice's sound.
    static std::string getSoundName(int wifeID);
};

}  // namespace tavorin
