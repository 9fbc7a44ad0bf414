/*
 * Holds what the features lean on: finding rows, adding to number fields, the table and random
 * helpers of `Call`, and the life of a role. `createRole` and `startDayIfDue` reach the features
 * through `runHooks`, in the order of `Feature::all()`.
 */
#include "frame/feature.h"

#include <fmt/format.h>

#include <utility>

#include "data/tableSchema.h"
#include "frame/rolePatch.h"
#include "frame/server.h"
#include "frame/tables.h"

namespace tavorin::server {
namespace {

// Keeps ids of different areas apart: the first role of area 22 becomes 2200001. This holds for up
// to 100,000 roles an area; the next one would get the first id of area 23.
constexpr int userIdsPerArea = 100'000;

void runHooks(Call& call, std::function<void(Call&)> FeatureParts::*hook) {
    for (const FeatureParts* feature : Feature::all()) {
        if (feature->*hook) (feature->*hook)(call);
    }
}

}  // namespace

const Json* findRow(const Json& list, Json::Field field, const Json& value) {
    // Without this, a null value would equal the absent field of a row and find a record that
    // nobody asked for.
    if (value.isNull()) return nullptr;
    const std::string wanted = value.asText(value.dump());
    for (const Json& row : list.elements()) {
        // The second test lets the number 5 find a row that holds "5", and the reverse. `has`
        // keeps rows without the field out of the comparison by text.
        if (row[field] == value || (row.has(field) && row.text(field) == wanted)) return &row;
    }
    return nullptr;
}

Json* findRow(Json& list, Json::Field field, const Json& value) {
    // The row is written through: the list must be this world's own, not one that it shares with an earlier one.
    if (list.isArray()) list.editElements();
    return const_cast<Json*>(findRow(std::as_const(list), field, value));
}

const Json& requireRow(const Json& list, Json::Field field, const Json& value, std::string_view refusal) {
    const Json* row = findRow(list, field, value);
    require(row != nullptr, refusal);
    return *row;
}

Json& requireRow(Json& list, Json::Field field, const Json& value, std::string_view refusal) {
    Json* row = findRow(list, field, value);
    require(row != nullptr, refusal);
    return *row;
}

Amount increase(Json& record, Json::Field field, Amount by) {
    Amount sum = 0;
    // The sum is checked before it is stored, so an overflow leaves the field as it was.
    require(!__builtin_add_overflow(record.amount(field), by, &sum), "數量過大");
    record.set(field, sum);
    return sum;
}

const Json& Call::table(std::string_view name) const {
    return tables.records(name);
}

const Json& Call::row(std::string_view tableName, const Json& key) const {
    const Json* found = tables.row(tableName, key);
    require(found != nullptr, "數據不存在");
    return *found;
}

int Call::random(int low, int high) {
    // Bounds in the wrong order are undefined for the distribution, so a `high` below `low` counts
    // as `low`: `random(1, 0)` gives 1.
    return std::uniform_int_distribution(low, std::max(low, high))(generator);
}

void createRole(Call& call, const Json& own) {
    call.role = own;
    call.role.set("userID", call.areaType * userIdsPerArea + increase(call.area, "roleCount"));
    call.role.set("createdAt", call.now);
    // Marks today as begun, so the `newDay` hooks first run on a later day.
    call.role.set("lastDay", startOfDay(call.now));
    runHooks(call, &FeatureParts::newRole);
    if (call.areaType == veteranArea) runHooks(call, &FeatureParts::veteran);
    applyWaitingPatches(call);
}

void startDayIfDue(Call& call) {
    if (call.role.isNull() || call.role.amount("lastDay") >= startOfDay(call.now)) return;
    // Runs once however many days were missed, and while `lastDay` still holds the day last seen,
    // so a hook can tell how long the role was away.
    runHooks(call, &FeatureParts::newDay);
    call.role.set("lastDay", startOfDay(call.now));
}

}  // namespace tavorin::server
