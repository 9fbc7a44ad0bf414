/*
 * Turns the records of servants, their books, skills, honours, chat lines and halos into typed
 * rows, and looks up the name of a specialty. Nested values have helpers: book groups are
 * flattened, [id, level] pairs become `IdAndLevel`, and a halo level's effect is read by position.
 * Halos take two tables, joined by `haloID`: `ServantHaloBaseRow` has the name and starting level,
 * `ServantHaloRow` the levels with their effects and costs.
 */
#include "data/tables/servantTables.h"

namespace tavorin {
namespace {

// The grouping is lost, but order and duplicates are kept: [[3, 1], [], [3]] gives 3, 1, 3.
std::vector<int> bookIDs(const Json& groups) {
    std::vector<int> ids;
    for (const Json& group : groups.elements()) {
        for (const Json& id : group.elements()) ids.push_back(id.asInteger());
    }
    return ids;
}

// Positions count from 1: [1, [2, 4], 2, 0, 5] is a percentage bonus of 5 to attributes 2 and 4,
// and the fourth position isn't read. Attributes are listed one by one, so the pair codes of a
// wife's skill don't apply: a 6 would become an `Attribute` of value 6.
HaloEffect parseHaloEffect(const Row& format) {
    return {.isAttributeBonus = format.integer(1) == 1,
            .attributes = format.each(2, [](const Json& number) { return Attribute{number.asInteger()}; }),
            .isPercentage = format.integer(3) == 2,
            .amount = format.number(5)};
}

}  // namespace

ServantRow ServantRow::parse(const Json& record) {
    return {.servantID = record.integer("servantID"),
            .name = record.text("name"),
            .specialtyID = Attribute{record.integer("specialtyID")},
            .servantType = record.integer("servantType"),
            .sort = record.integer("sort"),
            .books = bookIDs(record["books"]),
            .unLockFormat = parseAwards(record.list("unLockFormat")),
            .skills = record.each("skills", parseIdAndLevel),
            .halo = record.integers("halo")};
}

BookRow BookRow::parse(const Json& record) {
    return {.bookID = record.integer("bookID"),
            .name = record.text("name"),
            .specialtyID = Attribute{record.integer("specialtyID")},
            .star = record.integer("star"),
            .aptitude = record.integer("aptitude"),
            .content = record.text("content")};
}

ServantLvRow ServantLvRow::parse(const Json& record) {
    return {.lv = record.integer("lv"), .exp = record.amount("exp")};
}

SpecialtyRow SpecialtyRow::parse(const Json& record) {
    return {.specialtyID = Attribute{record.integer("specialtyID")}, .name = record.text("name")};
}

BookExpRow BookExpRow::parse(const Json& record) {
    return {.star = record.integer("star"), .exp = record.amount("exp")};
}

ServantHonorRow ServantHonorRow::parse(const Json& record) {
    return {.honorID = record.integer("honorID"),
            .name = record.text("name"),
            .maxServantLV = record.integer("maxServantLV"),
            .maxBookLV = record.integer("maxBookLV"),
            .needFormat = parseAwards(record.list("needFormat")),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

ServantSkillRow ServantSkillRow::parse(const Json& record) {
    return {.skillID = record.integer("skillID"),
            .name = record.text("name"),
            .effectTxt = record.text("effectTxt"),
            .initial = record.number("initial"),
            .expList = record.amounts("expList")};
}

ServantChatRow ServantChatRow::parse(const Json& record) {
    return {.servantID = record.integer("servantID"),
            .content = record.each("content", [](const Json& line) { return line.asText(); })};
}

ServantHaloBaseRow ServantHaloBaseRow::parse(const Json& record) {
    return {.haloID = record.integer("haloID"),
            .lv = record.integer("lv"),
            .name = record.text("name"),
            .imageID = record.integer("imageID")};
}

HaloLevelRow HaloLevelRow::parse(const Json& record) {
    return {.haloLV = record.integer("haloLV"),
            .effectFormat = parseHaloEffect(record["effectFormat"]),
            .upgradeFormat = parseAward(record["upgradeFormat"])};
}

// The levels form a table inside the row, so an effect is found in two steps, first the halo and
// then its level.
ServantHaloRow ServantHaloRow::parse(const Json& record) {
    return {.haloID = record.integer("haloID"), .haloLVConfig = Table<HaloLevelRow>(record["haloLVConfig"])};
}

// [12, 3] is id 12 at level 3. The 1 beside position 2 equals the default level of `IdAndLevel`.
IdAndLevel parseIdAndLevel(const Row& row) {
    return {.id = row.integer(1), .level = row.integer(2, 1)};
}

std::string getSpecialtyName(Attribute specialty) {
    // The cast undoes the `Attribute{...}` of the parsers, since the table is keyed by the plain
    // number.
    const SpecialtyRow* row = serverData().table<SpecialtyRow>().find(static_cast<int>(specialty));
    return row ? row->name : "";
}

}  // namespace tavorin
