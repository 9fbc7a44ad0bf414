/*
 * Builds a servant's skill from its table row and tells whether the holder can pay for its next
 * level.
 */
#include "model/servantSkillModel.h"

#include <stdexcept>

#include "model/userModel.h"

namespace tavorin {

ServantSkillModel::ServantSkillModel(int skillID, int servantID) : servantID(servantID) {
    if (skillID == 0) throw std::invalid_argument("技能ID為空，技能初始化錯誤！");
    if (servantID == 0) throw std::invalid_argument("門客ID為空，技能初始化錯誤！");
    setSkillID(skillID);
}

void ServantSkillModel::setSkillID(int id) {
    const ServantSkillRow* row = serverData().row<ServantSkillRow>(id);
    // Only the inherited row is replaced, so `skillLV` and `servantID` stay. An unknown id leaves
    // a default row that still carries it.
    ServantSkillRow::operator=(row ? *row : ServantSkillRow{.skillID = id});
}

std::optional<Amount> ServantSkillModel::getUpNeedExp(int level) const {
    // The list is indexed by the current level: with three entries, levels 0 to 2 have a cost and
    // level 3 has none.
    if (level < 0 || level >= std::ssize(expList)) return std::nullopt;
    return expList[level];
}

bool ServantSkillModel::getIsCanUpByExp() const {
    const ServantModel* holder = userModel().servant(servantID);
    const std::optional<Amount> cost = getUpNeedExp();
    return holder && cost && *cost <= holder->skillExp;
}

}  // namespace tavorin
