/*
 * Turns the records of wives, luck prices and children into typed rows. A wife's record carries
 * her skills inside it, and each skill carries its effect as a row of values, so parsing goes from
 * `WifeRow` through `WifeSkillRow` to `parseWifeSkillEffect`, which has `selectedAttributes`
 * expand the attribute code. The other parsers read flat records, apart from the award lists of a
 * marriage.
 */
#include "data/tables/familyTables.h"

namespace tavorin {
namespace {

// Codes 6 to 11 run through the six pairs of the four attributes: 7 gives force and political, 11
// political and charm.
std::vector<Attribute> selectedAttributes(int code) {
    using enum Attribute;
    switch (code) {
        case 1: return {force};
        case 2: return {brains};
        case 3: return {political};
        case 4: return {charm};
        case 5: return {force, brains, political, charm};
        case 6: return {force, brains};
        case 7: return {force, political};
        case 8: return {force, charm};
        case 9: return {brains, political};
        case 10: return {brains, charm};
        case 11: return {political, charm};
        // An unknown code, such as 0 or 12, selects nothing.
        default: return {};
    }
}

// Positions count from 1. [1, 12, 7, 2, 0, 0.5] is an attribute bonus for servant 12, to force and
// political, as a percentage with 0.5 a level; the fifth position isn't read.
WifeSkillEffect parseWifeSkillEffect(const Row& format) {
    return {.isAttributeBonus = format.integer(1) == 1,
            .servantID = format.integer(2),
            .attributeCode = format.integer(3),
            .attributes = selectedAttributes(format.integer(3)),
            .isPercentage = format.integer(4) == 2,
            .amountPerLevel = format.number(6)};
}

}  // namespace

WifeSkillRow WifeSkillRow::parse(const Json& record) {
    return {.favor = record.amount("favor"),
            .name = record.text("name"),
            .effectFormat = parseWifeSkillEffect(record["effectFormat"]),
            .maxLV = record.integer("maxLV"),
            .skillID = record.integer("skillID"),
            .skillType = record.integer("skillType")};
}

WifeRow WifeRow::parse(const Json& record) {
    return {.wifeID = record.integer("wifeID"),
            .name = record.text("name"),
            .favor = record.amount("favor"),
            .info = record.text("info"),
            .unLock = record.text("unLock"),
            .sIdentity = record.text("sIdentity"),
            .skill = record.each("skill", WifeSkillRow::parse),
            .place = record.integer("place"),
            .charm = record.amount("charm")};
}

FindLuckGoldRow FindLuckGoldRow::parse(const Json& record) {
    return {.min = record.integer("min"), .max = record.integer("max"), .luckGold = record.amount("luckGold")};
}

ChildExpRow ChildExpRow::parse(const Json& record) {
    return {.lv = record.integer("lv"), .exp = record.amount("exp")};
}

ChildIdentityRow ChildIdentityRow::parse(const Json& record) {
    return {.identityID = record.integer("identityID"),
            .min = record.amount("min"),
            .max = record.amount("max"),
            .marryGold = record.amount("marryGold"),
            .marryFormat = parseAwards(record.list("marryFormat")),
            .marryRewardFormat = parseAwards(record.list("marryRewardFormat"))};
}

}  // namespace tavorin
