/*
 * Turns the record of a special fund into a typed row.
 */
#include "data/tables/specialFunds.h"

namespace tavorin {

// The keys have to match the record letter for letter, `founID` and `rewadFormat` included.
SpecialFundRow SpecialFundRow::parse(const Json& record) {
    return {.founID = record.integer("founID"),
            .foundationName = record.text("foundationName"),
            .foundDay = record.integer("foundDay"),
            .type = record.integer("type"),
            .rewadFormat = parseAwards(record.list("rewadFormat")),
            .nowValue = record.amount("nowValue"),
            .percentValue = record.number("percentValue"),
            .VIPLimit = record.integer("VIPLimit")};
}

}  // namespace tavorin
