/*
 * Counts what a role does and reads its progress by the name of a measure. A deed goes into two
 * tallies, one for good and one for the day. Progress comes from the role's present state where it
 * can be read there, and otherwise from the lasting tally.
 */
#include "base/deeds.h"

#include "base/allowances.h"
#include "base/attributes.h"
#include "base/household.h"
#include "base/players.h"

namespace tavorin::server {
namespace {

Amount highestServantLevel(const Json& role) {
    Amount highest = 0;
    for (const auto& [id, servant] : role["servants"].members()) highest = std::max(highest, servant.amount("lv"));
    return highest;
}

void countLoginDay(Call& call) {
    countDeed(call, "login");
}

// A new role gets its first login day at once, without waiting for a new day.
const Feature deeds({.newRole = countLoginDay, .newDay = countLoginDay});

}  // namespace

void countDeed(Call& call, std::string_view deed, Amount times) {
    increase(call.role.edit("deeds"), deed, times);
    increase(daily(call).edit("deeds"), deed, times);
}

Amount deedsToday(Call& call, std::string_view deed) {
    return daily(call)["deeds"].amount(deed);
}

Amount progressOf(const Call& call, std::string_view measure) {
    const Json& role = call.role;
    if (measure == "officeLV" || measure == "vipLV") return role.amount(measure);
    if (measure == "servants" || measure == "wives" || measure == "children") return role[measure].size();
    if (measure == "servantLV") return highestServantLevel(role);
    // The map the role stands on is not yet cleared: on map 5, four are.
    if (measure == "mapsCleared") return mapPositionOf(role).mapID - 1;
    if (measure == "influence") return roleAttributes(call, role).total();
    if (measure == "favor") return totalFavor(role);
    // Any other name is looked up as a deed, so a misspelt measure is not refused.
    return role["deeds"].amount(measure);
}

}  // namespace tavorin::server
