/*
 * Reads and changes the servants, wives and children stored in a role, and joins their records
 * with the rule tables. The `require` functions hand out a reference for changing a member who is
 * there, the `add` functions one to a member who may be new. The level lists take what exists from
 * the tables and only the raised levels from the record, so a record without an entry stands at
 * its starting level.
 */
#include "base/household.h"

#include <algorithm>
#include <array>

namespace tavorin::server {
namespace {

constexpr int married = 5;
constexpr int marriedWithNews = 6;

/// The force pill of each strength. Those of the other three attributes follow it in both id and code.
constexpr std::array forcePills = {Pill{5, 1, 1, 500},      Pill{9, 5, 1, 1'000},     Pill{49, 13, 1, 100},
                                   Pill{110, 18, 1, 5'000}, Pill{228, 22, 1, 50'000}, Pill{232, 26, 1, 10'000}};

// Works for both numberings, as each group of four runs on without gaps in either. Prop 50 is one
// step past 49, which gives code 14, specialty 2 and value 100; code 14 finds the same pill from
// 13.
std::optional<Pill> findPillBy(int Pill::*field, int wanted) {
    for (const Pill& first : forcePills) {
        const int step = wanted - first.*field;
        if (step >= 0 && step < 4) return Pill{first.propID + step, first.code + step, 1 + step, first.value};
    }
    return std::nullopt;
}

Json& requireMember(Json& role, const char* kind, int id, std::string_view refusal) {
    // Must come before `edit`, which makes room for a key that is missing.
    require(role[kind].has(id), refusal);
    return role.edit(kind).edit(keyOf(id));
}

Json& addMember(Json& role, const char* kind, int id, const Json& defaults) {
    Json& member = role.edit(kind).edit(keyOf(id));
    // Null means that the key is new. A member who is there keeps all progress.
    if (member.isNull()) member = defaults;
    return member;
}

}  // namespace

std::vector<int> idsOf(const Json& byID) {
    std::vector<int> ids;
    for (const auto& member : byID.members()) ids.push_back(Json(member.first).asInteger());
    // The keys are text, so they are sorted as numbers to put 9 before 10.
    std::ranges::sort(ids);
    return ids;
}

Json pairsByID(const Json& byID) {
    Json pairs = Json::array();
    for (const int id : idsOf(byID)) pairs.push(Json::array({id, byID[id]}));
    return pairs;
}

bool hasServant(const Json& role, int servantID) {
    return role["servants"].has(servantID);
}

bool hasWife(const Json& role, int wifeID) {
    return role["wives"].has(wifeID);
}

bool isExiled(const Json& role, int servantID) {
    return std::ranges::count(role.integers("exiled"), servantID) > 0;
}

Json& requireServant(Call& call, int servantID) {
    return requireMember(call.role, "servants", servantID, "門客不存在");
}

Json& requireWife(Call& call, int wifeID) {
    return requireMember(call.role, "wives", wifeID, "紅顏不存在");
}

Json& requireChild(Call& call, int childID) {
    return requireMember(call.role, "children", childID, "子嗣不存在");
}

Json& addServant(Call& call, int servantID) {
    require(call.table("servants").has(servantID), "門客不存在");
    // No books, skills or halos are stored here; their levels come from the tables until they are
    // raised.
    return addMember(call.role, "servants", servantID, Json::object({{"lv", 1}, {"honorID", 1}}));
}

Json& addWife(Call& call, int wifeID) {
    const Json& row = call.row("wife", wifeID);
    // The starting favor and charm are copied into the record, where they can grow apart from the
    // table.
    return addMember(call.role, "wives", wifeID, Json::object({{"favor", row["favor"]}, {"charm", row["charm"]}}));
}

Json& addChild(Call& call, int mommy, const Json& fields) {
    const std::vector<int> ids = idsOf(call.role["children"]);
    Json child =
        Json::object({{"mommy", mommy}, {"nickName", ""}, {"imageID", 1}, {"sex", 1}, {"talentLV", 1}, {"lv", 1}});
    if (fields.isObject()) child.merge(fields);
    // One past the highest id and not the count: children 1 and 3 are followed by 4, so no child
    // at hand is overwritten.
    return addMember(call.role, "children", ids.empty() ? 1 : ids.back() + 1, child);
}

bool isMarried(const Json& child) {
    return child.integer("status") == married || child.integer("status") == marriedWithNews;
}

std::vector<Level> booksOf(const Call& call, int servantID, const Json& servant) {
    std::vector<Level> books;
    // The table holds the books in groups; the result is one flat list.
    for (const Json& group : call.table("servants")[servantID].list("books")) {
        for (const Json& book : group.elements()) {
            books.push_back({book.asInteger(), servant["books"].integer(book.asInteger(), 1)});
        }
    }
    return books;
}

std::vector<Level> skillsOf(const Call& call, int servantID, const Json& servant) {
    return call.table("servants")[servantID].each("skills", [&](const Row& skill) {
        // A table row is [skill id, starting level], counted from 1.
        return Level{skill.integer(1), servant["skills"].integer(skill.integer(1), skill.integer(2))};
    });
}

std::vector<Level> halosOf(const Call& call, int servantID, const Json& servant) {
    return call.table("servants")[servantID].each("halo", [&](const Json& halo) {
        const int haloID = halo.asInteger();
        // The starting level of a halo stands in a table of its own.
        return Level{haloID, servant["halos"].integer(haloID, call.table("servantHaloBase")[haloID].integer("lv"))};
    });
}

std::vector<Level> wifeSkillsOf(const Call& call, int wifeID, const Json& wife) {
    std::vector<Level> skills;
    for (int position = 1; position <= call.table("wife")[wifeID]["skill"].size(); ++position) {
        skills.push_back({position, wife["skills"].integer(position, 1)});
    }
    return skills;
}

std::optional<Pill> findPill(int propID) {
    return findPillBy(&Pill::propID, propID);
}

std::optional<Pill> findPillByCode(int code) {
    return findPillBy(&Pill::code, code);
}

}  // namespace tavorin::server
