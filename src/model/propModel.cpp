/*
 * Fills a prop record from its table row, looks up names and effects in the player's prop records,
 * and works out when a prop ends.
 */
#include "model/propModel.h"

#include "model/userModel.h"

namespace tavorin {

void PropModel::setPropID(int id) {
    // An unknown id leaves the other columns as they were.
    if (const PropRow* row = serverData().row<PropRow>(id)) PropRow::operator=(*row);
    propID = id;
    number = 0;
}

std::string PropModel::getPropName(int propID) {
    const PropModel* prop = userModel().prop(propID);
    return prop ? prop->name : "";
}

std::string PropModel::getPropEffect(int propID) {
    const PropModel* prop = userModel().prop(propID);
    return prop ? prop->effect : "";
}

GameTime PropModel::getEndTime() const {
    return timelib::nextMidnight(getTime + expiredSeconds);
}

}  // namespace tavorin
