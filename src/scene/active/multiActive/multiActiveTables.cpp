/*
 * Turns the server's table records into typed rows, which the view-model then finds by activeID.
 * Each parse function reads one record and leaves nested lists to the shared helpers. Player and
 * alliance tiers share one template, whose flag selects the shape of the reward list.
 */
#include "scene/active/multiActive/multiActiveTables.h"

namespace tavorin::multiActive {
namespace {

/// A price is one tuple, or an empty list for nothing.
std::optional<AwardTuple> optionalAward(const Json& value) {
    // The empty list must be caught before parseAward, so that a free prop ends up without a cost
    // instead of with a blank tuple.
    if (!value.isArray() || value.size() == 0) return std::nullopt;
    return parseAward(value);
}

// Gives both kinds of tier the same form, a list of award lists. A player's tier always gets
// exactly one; an alliance's tier gets one for each entry in its record.
std::vector<RankTier> parseTiers(const Json& record, bool isAlliance) {
    return record.each("rankDetail", [isAlliance](const Json& tier) {
        RankTier parsed{.minRank = tier.integer("minRank"), .maxRank = tier.integer("maxRank")};
        if (!isAlliance) {
            parsed.rewardFormat.push_back(parseAwards(tier.list("rewardFormat")));
        } else {
            // Each of the two entries is a list whose first element is the award list.
            for (const Json& entry : tier.list("rewardFormat"))
                parsed.rewardFormat.push_back(parseAwards(entry.list(1)));
        }
        return parsed;
    });
}

}  // namespace

PowerfulRow PowerfulRow::parse(const Json& record) {
    // A record without an animation value falls back to 1, the same default as the field's own.
    PowerfulRow row{.activeID = record.integer("activeID"),
                    .activityUrl = record.text("activityUrl"),
                    .activityVer = record.amount("activityVer"),
                    .maxBlood = record.amount("maxBlood"),
                    .buttionTxt = record.text("buttionTxt"),
                    .animation = record.integer("animation", 1)};
    // The order must be kept, since noticeText picks a text by its place in this list.
    for (const Json& text : record.list("noticeTxt")) row.noticeTxt.push_back(text.asText());
    return row;
}

BuyItemRow BuyItemRow::parse(const Json& record) {
    return {.activeID = record.integer("activeID"), .buy = record.each("buy", [](const Json& entry) {
                return ShopEntry{.propID = entry.integer("propID"),
                                 .integral = entry.amount("integral"),
                                 .limitTimes = entry.integer("limitTimes"),
                                 .costFormat = optionalAward(entry["costFormat"]),
                                 .sceneID = entry.integer("sceneID")};
            })};
}

// Unlike a shop price, an offer's award is parsed as a plain tuple, with no form for nothing.
ExchangeItemRow ExchangeItemRow::parse(const Json& record) {
    return {.activeID = record.integer("activeID"), .exchange = record.each("exchange", [](const Json& offer) {
                return ExchangeOffer{.exchangeID = offer.integer("exchangeID"),
                                     .exchangeFormat = parseAward(offer["exchangeFormat"]),
                                     .integral = offer.amount("integral"),
                                     .limitTimes = offer.integer("limitTimes")};
            })};
}

// The flag that selects the table name at compile time is passed on as the ordinary argument of
// parseTiers, so the name and the record's shape cannot drift apart.
template <bool isAlliance>
RankAwardRow<isAlliance> RankAwardRow<isAlliance>::parse(const Json& record) {
    return {.activeID = record.integer("activeID"), .rankDetail = parseTiers(record, isAlliance)};
}

// The body of parse lives in this source file, so both forms are instantiated here for other files
// to link against. A further form would need its own line.
template struct RankAwardRow<false>;
template struct RankAwardRow<true>;

}  // namespace tavorin::multiActive
