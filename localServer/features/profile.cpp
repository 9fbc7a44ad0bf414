/*
 * Raises the role's office one level at a time for merit, and lets a prop expand one of two kinds
 * of production.
 */
#include "base/household.h"
#include "base/propUse.h"

namespace tavorin::server {
namespace {

constexpr int expansionPropID = 20;
constexpr int firstWifeID = 1;

Json promote(Call& call) {
    const int level = call.role.integer("officeLV") + 1;
    const Json& office = requireRow(call.table("office"), "officeLV", level, "大人已位極人臣");
    require(call.role.amount("exp") >= office.amount("exp"), "政績不足，無法升官！");
    call.role.set("officeLV", level);
    // Only the price is taken, so surplus merit carries over: 120 held against a price of 100
    // leaves 20, which the reply shows.
    const Amount merit = increase(call.role, "exp", -office.amount("exp"));
    if (level == 2) addWife(call, firstWifeID);
    // An ID of 0 means that the office brings no servant.
    if (const int servantID = office.integer("unLockServantID")) addServant(call, servantID);
    return Json::object({{"info", Json::array({level, merit})}});
}

const PropUse expansion({expansionPropID, [](Call& call, int count) {
                             const int production = call.request.integer("attach");
                             require(production == 1 || production == 2, "請選擇要擴建的資產");
                             // The expansion is returned as an award, with the chosen kind as its
                             // ID and the number of props as its amount.
                             return Awards{{AwardKind::production, production, 0, count}};
                         }});

const Feature feature({.commands = {{"030400", promote}}});

}  // namespace
}  // namespace tavorin::server
