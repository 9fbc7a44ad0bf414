/*
 * Holds a set of tables as JSON with named columns and turns them into the form that `serverData`
 * loads. The generated `props` and then the caller's changes are laid over the parsed text. After
 * that each table is looked up by name in the schema, its records become rows by position, and all
 * tables are loaded with one call.
 */
#include "support/smallTables.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tableSchema.h"

namespace tavorin {
namespace {

// Tests work their results out from these numbers, so an edit here can shift expectations
// elsewhere. Ids have to agree across tables: the stars 1 and 3 in `books` both have a row in
// `bookExp`, and halo 1 of servant 5 has its rows in `servantHaloBase` and `servantHalo`. Rows may
// leave columns out, as the second `vip` row does with all but its level and energy.
constexpr std::string_view smallTables = R"({
"specialty": [{"name": "武力"}, {"name": "智力"}, {"name": "政治"}, {"name": "魅力"}],
"office": [{"name": "從九品", "moneyMaxTimes": 3, "foodMaxTimes": 4, "soldierMaxTimes": 5, "affairsMaxTimes": 6},
           {"name": "正九品", "exp": 100}],
"vip": [{"vipLV": 0, "energy": 3, "vitality": 2, "physical": 4}, {"vipLV": 1, "energy": 5}],
"map": [{"mapID": 1, "name": "清河村"}, {"mapID": 2, "name": "柳溪鎮"}],
"mapStronghold": [{"mapID": 1, "strongholdID": 12}, {"mapID": 2, "strongholdID": 1}, {"mapID": 2, "strongholdID": 6}],
"warehouseRuleList": [{"min": 0, "seconds": 1700}, {"min": 1000, "seconds": 1500}, {"min": 5000, "seconds": 1200}],
"academyLv": [{"academyLv": 1, "rewardFormat": [[7, 2, 0, 1]]}, {"academyLv": 2, "rewardFormat": [[7, 1, 0, 1]]},
              {"academyLv": 3, "rewardFormat": [[7, 2, 0, 1]]}],
"books": [{"bookID": 1, "name": "兵法", "specialtyID": 1, "star": 1, "aptitude": 10},
          {"bookID": 2, "name": "算經", "specialtyID": 2, "star": 3, "aptitude": 5},
          {"bookID": 3, "name": "政要", "specialtyID": 3, "star": 1, "aptitude": 20}],
"bookExp": [{"star": 1, "exp": 200}, {"star": 3, "exp": 600}],
"servantHonor": [{"honorID": 1, "maxServantLV": 100, "maxBookLV": 4}],
"servantSkill": [{"skillID": 1, "initial": 5, "expList": [0, 100, 300]}, {"skillID": 2, "initial": 20}],
"servantChat": [{"servantID": 1, "content": ["a", "b", "c"]}],
"servantHaloBase": [{"haloID": 1, "lv": 1}],
"servantHalo": [{"haloID": 1, "haloLVConfig": [{"haloLV": 1, "effectFormat": [1, [1, 3], 2, 0, 10]},
                                               {"haloLV": 2, "effectFormat": [1, [1, 2, 3, 4], 1, 0, 7]}]}],
"servants": [{"servantID": 1, "name": "甲", "books": [[1], [2]], "skills": [[1, 1], [2, 1]]},
             {"servantID": 2, "name": "乙", "books": [[1, 2, 3]], "servantType": 6},
             {"servantID": 3, "name": "丙", "books": [[1]], "servantType": 6},
             {"servantID": 4, "name": "丁", "books": [[1, 3]], "servantType": 7},
             {"servantID": 5, "name": "戊", "books": [[1, 2, 3]], "halo": [1]}],
"wife": [{"wifeID": 1, "name": "婉娘", "info": "鄰家女", "sIdentity": "青梅", "skill": [
             {"favor": 2, "effectFormat": [1, 1, 7, 2, 0, 3]}, {"favor": 50, "effectFormat": [1, 1, 5, 1, 0, 5]},
             {"favor": 1, "effectFormat": [1, 99, 5, 1, 0, 5]}, {"favor": 1, "effectFormat": [1, 1, 12, 1, 0, 5]}]},
         {"wifeID": 2, "name": "採薇"}],
"childExp": [{"lv": 1, "exp": 10}],
"childIdentity": [{"identityID": 1, "min": 1, "max": 99}, {"identityID": 2, "min": 100, "max": 199}]
})";

Json props() {
    // Only the props whose status is not 0; prop 5, for one, is missing here and gets 0.
    const std::map<int, int> statuses = {{1, -1}, {2, 5}, {3, -3}, {4, -4}, {62, -2}, {84, -2}, {99, -2}};
    Json records = Json::array();
    // The ids run without a gap and must reach past 99, the highest key in `statuses`, or that
    // entry would have no record.
    for (int id = 1; id <= 130; ++id) {
        records.push(Json::object({{"propID", id},
                                   {"name", fmt::format("道具{}", id)},
                                   {"status", statuses.contains(id) ? statuses.at(id) : 0},
                                   {"expiredSeconds", 86'400},
                                   {"propUrl", ""}}));
    }
    return records;
}

}  // namespace

void loadSmallTables(std::string_view changes) {
    Json tables = Json::parse(smallTables).value();
    // Set before the merge, so that `changes` can put its own `props` in the place of the
    // generated ones.
    tables.set("props", props());
    tables.merge(Json::parse(changes).value());

    Json store = Json::object();
    for (const auto& [name, records] : tables.members()) {
        // Dereferenced at once, so each name, including those from `changes`, must be a table that
        // the schema knows.
        const auto& [id, schema] = *findTableByName(name);
        // A table is stored under its id and repeats that id as its first element.
        // `positionalRows` needs the schema because the records name their columns, while the
        // loaded rows go by position.
        store.set(id, Json::array({id, "1", positionalRows(schema, records)}));
    }
    serverData().loadAllConfig(Json(), store);
}

}  // namespace tavorin
