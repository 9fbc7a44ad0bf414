/*
 * Counts each servant's strikes per fight and day. spendStrike marks a servant as used and counts
 * the strike; the restore command takes a token and clears the mark but not the count, which is
 * how a second restore is refused.
 */
#include "base/strikes.h"

#include "base/allowances.h"
#include "base/attributes.h"
#include "base/awards.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

constexpr int restoreToken = 71;
constexpr int servantField = 1;
constexpr int strikesField = 2;
constexpr int usedField = 3;

Json restoreServant(Call& call) {
    const auto fight = static_cast<StrikeFight>(call.request.integer("attackType"));
    Json& row = requireRow(strikeRows(call, fight), servantField, call.request["servantID"], "該門客尚未出戰");
    require(row.flag(usedField), "該門客無需恢復");
    // After one strike the row is [id, 1, 1] and passes; restored and used again it is [id, 2, 1]
    // and is refused.
    require(row.integer(strikesField) == 1, "該門客今日已無法恢復");
    take(call, AwardTuple::prop(restoreToken));
    row.set(usedField, 0);
    return {};
}

const Feature strikes({.commands = {{"100000", restoreServant}}});

}  // namespace

Json& strikeRows(Call& call, StrikeFight fight) {
    Json& rows = daily(call).edit("strikes").edit(keyOf(static_cast<int>(fight)));
    // The first use of a fight in a day finds no list yet.
    if (!rows.isArray()) rows = Json::array();
    return rows;
}

Amount spendStrike(Call& call, StrikeFight fight, int servantID) {
    requireServant(call, servantID);
    require(!isExiled(call.role, servantID), "該門客已被流放");
    Json& rows = strikeRows(call, fight);
    if (!findRow(rows, servantField, servantID)) rows.push(Json::array({servantID, 0, 0}));
    // Looked up again because the row may only just have been pushed.
    Json& row = *findRow(rows, servantField, servantID);
    require(!row.flag(usedField), "該門客已出戰");
    increase(row, strikesField);
    row.set(usedField, 1);
    return servantFightValue(call, call.role, servantID);
}

}  // namespace tavorin::server
