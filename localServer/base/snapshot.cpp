/*
 * Turns the stored role into the reply that carries all of it. The role keeps servants, wives,
 * children and props as objects by id, while the reply wants arrays whose fields are known by
 * position, so small row builders do the conversion and roleSnapshot collects their results under
 * the reply's keys. The registered SnapshotParts then write over these defaults. The switches list
 * serves both ends: defaultSwitches stores its initial values in a new role, and keysRow reads the
 * role's values back in the same order.
 */
#include "base/snapshot.h"

#include <array>

#include "base/awards.h"
#include "base/household.h"
#include "base/players.h"

namespace tavorin::server {
namespace {

constexpr int demonOfficeLV = 5;

// `name` is the key under the role's `switches`; `initial` reaches a role only through
// defaultSwitches, so changing it leaves roles that already store a value as they are.
struct Switch {
    const char* name;
    int initial;
};

/// In the order of `keys`. Those of features that this server does not play, and the channel's own pages, are off.
constexpr auto switches = std::to_array<Switch>({
    {"isOpenChat", 1},
    {"isOpenCrossChat", 1},
    {"isOpenStrip", 1},
    {"isFirstChat", 1},
    {"isVip", 1},
    {"isOpenJoinGroup", 0},
    {"isOpenCDKey", 1},
    {"isOpenAlliance", 1},
    {"isOpenWelfare", 1},
    {"isOpenServantHonor", 1},
    {"oneKeyProducing", 1},
    {"oneKeyFind", 1},
    {"oneKeyChild", 1},
    {"oneKeyWife", 1},
    {"oneKeyPrisoner", 1},
    {"oneKeyUseProp", 1},
    {"oneKeyCollege", 1},
    {"oneKeyRestorePruducing", 1},
    {"oneKeyRestoreAffairs", 1},
    {"isOpenFeast", 1},
    {"isOpenTaofa", 1},
    {"isOpenYamenChase", 0},
    {"isOpenServantIntensify", 1},
    {"isOpenAllianceChat", 1},
    {"isOpenDeath", 1},
    {"isOpenYearCard", 1},
    {"isOpenAllianceFight", 1},
    {"isOpenCrossRealmRank", 1},
    {"isOpenAllianceAssign", 1},
    {"isOpenTrade", 1},
    {"isOpenAcademy", 1},
    {"isOpenVX", 0},
    {"isOpenFightSkip", 1},
    {"isExile", 1},
    {"isOneKeyYamen", 0},
});

// Fields are known by their place, counted from 1, so a new one belongs at the end. The bare 0
// holds place 15 for a feature's SnapshotPart to fill with set(15, ...).
Row baseRow(const Json& role) {
    const auto number = [&](const char* key) { return role.amount(key); };
    return Json::array({number("userID"),
                        role.text("nickName"),
                        number("figureID"),
                        number("vipLV"),
                        number("officeLV"),
                        number("foodLV"),
                        number("moneyLV"),
                        number("soldier"),
                        number("money"),
                        number("food"),
                        number("gold"),
                        number("exp"),
                        number("RMB"),
                        role.list("firstRecharge"),
                        0,
                        number("guideID"),
                        number("isFirstLogin"),
                        number("honorID"),
                        number("createdAt"),
                        number("huaAnFigureID"),
                        number("academyLv")});
}

Row welfareRow(const Json& role) {
    // The first number is 0 once the role has any `RMB` and -1 before that; the remaining fields
    // are fixed defaults.
    const Row firstRecharge = Json::array({role.amount("RMB") > 0 ? 0 : -1, 0});
    return Json::array({firstRecharge, 0, 0, 0, 0, 0, 0, 0, 0, 0, Json::array()});
}

Json pairsOf(const std::vector<Level>& levels) {
    Json pairs = Json::array();
    for (const Level& level : levels) pairs.push(Json::array({level.id, level.lv}));
    return pairs;
}

/// One row for each member of an object by id, in id order.
Json rowsOf(const Json& byID, const std::function<Row(int id, const Json& record)>& toRow) {
    // idsOf fixes the order, so the same role gives the same rows each time.
    Json rows = Json::array();
    for (const int id : idsOf(byID)) rows.push(toRow(id, byID[id]));
    return rows;
}

// A servant record may lack `lv` and `honorID`; both then go out as 1, so a record need not store
// them. Books, skills and halos travel as [id, level] pairs.
Json servantRows(const Call& call) {
    return rowsOf(call.role["servants"], [&](int id, const Json& servant) {
        const Json pills = rowsOf(servant["pills"], [](int propID, const Json& count) {
            return Json::array({propID, count});
        });
        return Json::array({id, servant.integer("lv", 1), pills, pairsOf(booksOf(call, id, servant)),
                            servant.integer("honorID", 1), servant.amount("bookExp"), servant.amount("skillExp"),
                            pairsOf(skillsOf(call, id, servant)), pairsOf(halosOf(call, id, servant))});
    });
}

Json propRows(const Json& role) {
    Json rows = Json::array();
    for (const int id : idsOf(role["props"])) {
        // A prop whose count has fallen to 0 may still have an entry in the role; it is left out
        // here.
        if (propCount(role, id) > 0) rows.push(Json::array({id, propCount(role, id), propTime(role, id)}));
    }
    return rows;
}

Json wifeRows(const Call& call) {
    return rowsOf(call.role["wives"], [&](int id, const Json& wife) {
        return Json::array({id, wife.amount("favor"), pairsOf(wifeSkillsOf(call, id, wife))});
    });
}

// Gives [id, mommy, force, brains, political, charm]. childRow uses it for the child and for its
// spouse alike, so a change of fields here shifts both.
Row briefChild(int id, const Json& child) {
    const Attributes own = parseAttributes(child);
    return Json::array({id, child.integer("mommy", 1), own.force, own.brains, own.political, own.charm});
}

Row childRow(int id, const Json& child) {
    Row row = briefChild(id, child);
    row.push(child.integer("status"));
    // An unmarried child gets an empty array, which keeps the spouse's place filled. The spouse
    // record carries its own id as `childID`, since it is not stored under an id.
    row.push(isMarried(child) ? briefChild(child["spouse"].integer("childID"), child["spouse"]) : Json::array());
    return row;
}

Row keysRow(const Json& role) {
    Row keys = Json::array();
    // A switch is known to the reader by its place alone: inserting or moving an entry in
    // `switches` shifts the meaning of those after it.
    for (const Switch& each : switches) keys.push(role["switches"].flag(each.name) ? 1 : 0);
    return keys;
}

}  // namespace

Json roleSnapshot(Call& call) {
    const Json& role = call.role;
    Json snapshot = Json::object({
        {"base", baseRow(role)},
        {"fuli", welfareRow(role)},
        {"conn", Json::array({"客服郵箱：support@tavorin.example", "服務時間：每日 9:00 至 18:00"})},
        {"map", mapPositionOf(role).toJson()},
        {"servant", servantRows(call)},
        {"props", propRows(role)},
        {"wives", wifeRows(call)},
        {"exileServant", role.list("exiled")},
        {"child", rowsOf(role["children"], childRow)},
        {"notice", role.list("notices")},
        {"keys", keysRow(role)},
        {"lock", Json::array({role.integer("isHadAdultChild"), visitOfficeLV, role.list("hints"),
                              Json::array({demonOfficeLV})})},
    });
    // Must come last: the parts overwrite fields set above. The rows are already built, so a
    // change that a part makes to the role does not show unless the part also writes it to the
    // snapshot.
    for (const SnapshotPart* part : SnapshotPart::all()) part->write(call, snapshot);
    return snapshot;
}

// Stored by name and not by place, so a role keeps its settings when `switches` is reordered.
Json defaultSwitches() {
    Json byName;
    for (const Switch& each : switches) byName.set(each.name, each.initial);
    return byName;
}

}  // namespace tavorin::server
