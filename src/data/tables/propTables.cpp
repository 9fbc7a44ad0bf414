/*
 * Turns the records of props, single gifts and gift packages into typed rows, without checking
 * sale times or limits.
 */
#include "data/tables/propTables.h"

namespace tavorin {

// `PropStatus` can hold an int that has no enumerator, since a scoped enum is an int underneath: a
// status of 3 stays 3 and compares above `inert`.
PropRow PropRow::parse(const Json& record) {
    return {.propID = record.integer("propID"),
            .name = record.text("name"),
            .sort = record.integer("sort"),
            .effect = record.text("effect"),
            .status = PropStatus{record.integer("status")},
            .isExpired = record.flag("isExpired"),
            .expiredSeconds = record.amount("expiredSeconds"),
            .propUrl = record.text("propUrl"),
            .propVer = record.integer("propVer"),
            .isMultiUse = record.integer("isMultiUse")};
}

// Times are read with `amount`. Its result has to fit `GameTime`, since the braces reject a
// narrowing conversion.
GiftRow GiftRow::parse(const Json& record) {
    return {.giftID = record.integer("giftID"),
            .propFormat = parseAward(record["propFormat"]),
            .startTime = record.amount("startTime"),
            .endTime = record.amount("endTime"),
            .cost = record.amount("cost"),
            .buyTimes = record.integer("buyTimes"),
            .vip = record.integer("vip"),
            .sort = record.integer("sort")};
}

// A package holds several awards, so `giftFormat` is read as a list, where a `GiftRow` has one
// tuple.
FavourableRow FavourableRow::parse(const Json& record) {
    return {.giftID = record.integer("giftID"),
            .name = record.text("name"),
            .giftFormat = parseAwards(record.list("giftFormat")),
            .cost = record.amount("cost"),
            .startTime = record.amount("startTime"),
            .endTime = record.amount("endTime"),
            .sort = record.integer("sort"),
            .buyTimes = record.integer("buyTimes"),
            .vip = record.integer("vip")};
}

}  // namespace tavorin
