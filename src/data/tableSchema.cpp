#include "data/tableSchema.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr int byFirstColumn = 1;

Json namedRecord(const TableSchema& schema, const Row& row) {
    if (schema.fields.empty()) return row;
    Json record = Json::object();
    int position = 0;
    for (const TableSchema& column : schema.fields) {
        const Json& value = row[++position];
        if (!column.fields.empty()) {
            record.set(column.name, mapKeyValue(column, value));
        } else if (!value.isNull()) {
            record.set(column.name, value);
        }
    }
    return record;
}

Row positionalRow(const TableSchema& schema, const Json& record) {
    if (schema.fields.empty()) return record;
    Row row = Json::array();
    for (const TableSchema& column : schema.fields) {
        const Json& value = record[column.name];
        if (!column.fields.empty()) {
            row.push(positionalRows(column, value));
        } else {
            row.push(value.isNull() ? Json(0) : value);
        }
    }
    return row;
}

template <class Projection>
const TableEntry* findTable(std::string_view wanted, Projection projection) {
    const auto entries = tableEntries();
    const auto found = std::ranges::find(entries, wanted, projection);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::span<const TableEntry> tableEntries() {
    // clang-format off
    static const std::vector<TableEntry> entries = {
        // The official ranks; row n is office level n.
        {"9001", {"office", {"officeLV", "name", "exp", "unLockServantID", "moneyMaxTimes", "foodMaxTimes", "soldierMaxTimes", "affairsMaxTimes", "salaryFormat", "demonSpanMinutes"}}},
        // Every servant.
        {"9002", {"servants", {"servantID", "name", "specialtyID", "servantType", "sort", "books", "unLockFormat", "skills", "halo"}}},
        // The books that servants study.
        {"9003", {"books", {"bookID", "name", "specialtyID", "star", "aptitude", "content"}}},
        // The experience that each servant level takes.
        {"9004", {"servantLV", {"lv", "exp"}}},
        // The names of the four attributes.
        {"9005", {"specialty", {"specialtyID", "name"}}},
        // The campaign's maps. The picture number comes twice, and the second one holds.
        {"9006", {"map", {"mapID", "name", "imageID", "bossID", "bossName", "bossScript", "bossSynopsis", "imageID", "title", "bossOfficeLV", "prestige", "prisonerID"}}},
        // The campaign's opponents.
        {"9007", {"mapNPC", {"npcID", "name", "npcType"}}},
        // The strongholds of every map.
        {"9008", {"mapStronghold", {"mapID", "strongholdID", "maxProgress", "initForce", "forceAddition", "initSoldier", "soldierAddition", "addressID", "addressName", "isBoss", "battleImageID"}}},
        // Everything that the bag can hold.
        {"9009", {"props", {"propID", "name", "sort", "effect", "status", "isExpired", "expiredSeconds", "propUrl", "propVer", "isMultiUse"}}},
        // The price of a luck turn, by luck band.
        {"9010", {"findLuckGold", {"min", "max", "luckGold"}}},
        // The VIP levels, from 0.
        {"9011", {"vip", {"vipLV", "minRMB", "minGold", "childProperty", "physical", "energy", "freeLuck", "vitality", "miracle", "openSkipPoint"}, byFirstColumn}},
        // The gift shop's single items.
        {"9012", {"gift", {"giftID", "propFormat", "startTime", "endTime", "cost", "buyTimes", "vip", "sort"}}},
        // The gift shop's packages.
        {"9013", {"favourable", {"giftID", "name", "giftFormat", "cost", "startTime", "endTime", "sort", "buyTimes", "vip"}, byFirstColumn}},
        // Every wife, with her skills.
        {"9014", {"wife", {"wifeID", "name", "favor", "info", "unLock", "sIdentity", {"skill", {"favor", "name", "effectFormat", "maxLV", "skillID", "skillType"}}, "place", "charm"}}},
        // Academy experience by office level.
        {"9015", {"academyBase", {"officeLV", "academyExp"}, byFirstColumn}},
        // The academy's research levels.
        {"9016", {"academyLv", {"academyLv", "academyExp", "rewardFormat"}}},
        // The tiers of the accumulated recharge.
        {"9017", {"accumulativeRechargeConfig", {"totalDay", "title", "rewardFormat"}}},
        // Achievements.
        {"9018", {"achieve", {"achieveID", "title", "name", {"reward", {"rewardID", "rewardFormat"}}}, byFirstColumn}},
        // The goals of the limited awards.
        {"9019", {"activeLimit"}},
        // The windows of the time-limited activities, by family.
        {"9020", {"activeTime", {"activeType", {"activeDetail", {"smallType", "aStart", "aEnd", "iStart", "iEnd", "computeTime", "pStart", "pEnd", "name", "plain"}}}, byFirstColumn}},
        // The tiers of the daily recharge.
        {"9021", {"activityDayRecharge", {"RMB", "unLockRMB", "title", "isDaily", "rewardFormat"}}},
        // The tiers of the recharge rebate.
        {"9022", {"activityRecharge", {"RMB", "gold", "unLockRMB"}}},
        // Government affairs.
        {"9023", {"affairs", {"affairsID", {"question", {"questionID", "questionTxt", {"answer", {"answerID", "answerTxt", "rewardFormat"}}}}}}},
        // Alliance levels.
        {"9024", {"alliance", {"lv", "exp", "maxNum", "deputyNum", "eliteNum"}}},
        // Awards of the alliance fight.
        {"9025", {"allianceAward", {"activeID", {"rankDetail", {"minRank", "maxRank", "rewardFormat"}}}}},
        // The alliance's raid bosses.
        {"9026", {"allianceBoss", {"bossLV", "bossName", "imageID", "maxBlood", "wealth", "gold", "contribution", "exp", "openLV"}}},
        // Donations to the alliance.
        {"9027", {"allianceBuild", {"buildID", "buildName", "costFormat", "rewardFormat"}}},
        // The alliance's shop.
        {"9028", {"allianceExchange", {"exchangeID", "lv", "contribution", "rewardFormat", "limitTimes"}}},
        // The tiers of the alliance recharge.
        {"9029", {"allianceRecharge", {"rechargeLevel", "rewardType", "rechargeMoney", "rewardFormat"}, byFirstColumn}},
        // The multi-activity boss events.
        {"9030", {"allpowerful", {"activeID", "activityUrl", "activityVer", "maxBlood", "noticeTxt", "buttionTxt", "animation"}}},
        // The cost of a book level, by star grade.
        {"9031", {"bookExp", {"star", "exp"}, byFirstColumn}},
        // What the multi-activity events sell.
        {"9032", {"buyItem", {"activeID", {"buy", {"propID", "integral", "limitTimes", "costFormat", "sceneID"}}}}},
        // The experience that a child needs to reach each level.
        {"9033", {"childExp", {"lv", "exp"}, byFirstColumn}},
        // The exam ranks of adult children, with the price of their marriage.
        {"9034", {"childIdentity", {"identityID", "min", "max", "marryGold", "marryFormat", "marryRewardFormat"}}},
        // The gold price of each child seat: a list of plain numbers.
        {"9035", {"childSeat"}},
        // The college's seats: the length and award of a study, and the price.
        {"9036", {"collegeSeat", {"seatID", "seconds", "rewardFormat", "gold"}}},
        // The demon hunt's awards for alliances.
        {"9037", {"demonAllianceAward", {"minRank", "maxRank", "rewardFormat"}}},
        // The demon hunt's points exchange.
        {"9038", {"demonExchange", {"exchangeID", "integral", "limitTimes", "rewardFormat"}, byFirstColumn}},
        // The demon hunt's awards for the boss.
        {"9039", {"demonKillAward", {"killAward", "randomAward"}}},
        // Who is met on the demon hunt.
        {"9040", {"demonNPC", {"npcID", "npcName", "npcOpen", "infoOrder"}, byFirstColumn}},
        // The demon hunt's awards by personal rank.
        {"9041", {"demonPerRankAward", {"minRank", "maxRank", "rewardFormat"}}},
        // The demon hunt's shop.
        {"9042", {"demonShop", {"buyID", "gold", "limitTimes", "rewardFormat"}, byFirstColumn}},
        // What the multi-activity events exchange.
        {"9043", {"exchangeItem", {"activeID", {"exchange", {"exchangeID", "exchangeFormat", "integral", "limitTimes"}}}}},
        // The price of each exile seat.
        {"9044", {"exileSeatConsumeConfig", {"seatID", "gold"}}},
        // The kinds of feast.
        {"9045", {"feastBase", {"feastType", "name", "holdGold", "holdFormat", "seatNum", "expiredSeconds"}}},
        // The feast shop.
        {"9046", {"feastExchangeDic", {"exchangeID", "exchangeFormat", "costFormat"}}},
        // The ways to join a feast.
        {"9047", {"feastJoin", {"joinType", "name", "joinFormat", "holdScore", "joinRewardFormat"}}},
        // The raid's legion waves.
        {"9048", {"legion", {"name", "power"}}},
        // The prisoners.
        {"9049", {"mapPrisoner", {"prisonerID", "name", "needPrestige", "maxTimes", "rewardFormat"}}},
        // The growth of the campaign's waves.
        {"9050", {"mapStrongholdAddition"}},
        // The miracles.
        {"9051", {"miracle", {"miracleID", "name", "text", "multiple", "explain"}}},
        // Daily missions.
        {"9052", {"mission", {"missionID", "name", "goal", "initGoal", "acitvePoint", "rewardFormat"}}},
        // The activity chests of the daily missions.
        {"9053", {"missionActive", {"goal", "rewardFormat"}}},
        // The cross-server contests.
        {"9054", {"multiAreaConfig", {"activeType", "areaID"}, byFirstColumn}},
        // Cross-server awards by area rank.
        {"9055", {"multiAreaRankAward", {"areaID", {"rankDetail", {"rewardFormat"}}}, byFirstColumn}},
        // Cross-server awards by personal rank.
        {"9056", {"multiPerRankAward", {"areaID", {"rankDetail", {"min", "max", "rewardFormat"}}}, byFirstColumn}},
        // Awards that are given once.
        {"9057", {"onceAward", {"activeID", {"rankDetail", {"minRank", "maxRank", "rewardFormat"}}}}},
        // The plans of the alliance fight.
        {"9058", {"planDic", {"planID", "planType", "planName", "name", "value", "propID", "isShow"}}},
        // The alliance fight's bonuses by position.
        {"9059", {"positionAdditionDic"}},
        // Recipes that combine props.
        {"9060", {"propsMix", {"mixID", "configType", "materialFormat", "productFormat", "maxTimes", "canTimeout", "aStart", "aEnd", "sort"}}},
        // Recipes of this area only.
        {"9061", {"propsMixArea", {"mixID", "configType", "materialFormat", "productFormat", "maxTimes", "canTimeout", "aStart", "aEnd", "sort"}}},
        // The raid.
        {"9062", {"raid", {"pStart", "pEnd"}}},
        // The raid's points exchange.
        {"9063", {"raidExchange", {"needIntegral", "mutiple", "maxTimes", "rewardFormat"}}},
        // What a worshipped player says.
        {"9064", {"rank", {"rankID", "content"}}},
        // Awards of the ranking sprints.
        {"9065", {"rankGrowth", {"rankType", {"rankDetail", {"min", "max", "rewardFormat"}}}}},
        // Further awards of the ranking sprints.
        {"9066", {"rankGrowth2", {"rankType", {"rankDetail", {"min", "max", {"getAllianceRankreward", {"position", "rewardFormat"}}}}}}},
        // Awards for recharging.
        {"9067", {"rechargeReward"}},
        // What servants say; `content` is a list of lines.
        {"9068", {"servantChat", {"servantID", "content"}, byFirstColumn}},
        // The effect and cost of each halo level.
        {"9069", {"servantHalo", {"haloID", {"haloLVConfig", {"haloLV", "effectFormat", "upgradeFormat"}, byFirstColumn}}, byFirstColumn}},
        // The halos, with their starting level.
        {"9070", {"servantHaloBase", {"haloID", "lv", "name", "imageID"}, byFirstColumn}},
        // The honour grades of servants.
        {"9071", {"servantHonor", {"honorID", "name", "maxServantLV", "maxBookLV", "needFormat", "rewardFormat"}}},
        // The skills of servants.
        {"9072", {"servantSkill", {"skillID", "name", "effectTxt", "initial", "expList"}, byFirstColumn}},
        // Awards of the daily sign-in.
        {"9073", {"signReward", {"rewardFormat"}}},
        // The special funds.
        {"9074", {"specialFundsConfig", {"founID", "foundationName", "foundDay", "type", "rewadFormat", "nowValue", "percentValue", "VIPLimit"}}},
        // The cities of the trade, in the order of the voyage.
        {"9075", {"tradeLevel", {"levelNum", "levelName", "imageID", "money", "brains"}}},
        // The cool-down of a production, by the player's brains.
        {"9076", {"warehouseRuleList", {"min", "seconds"}}},
        // The downloaded welfare pages.
        {"9077", {"welfareConfig", {"welfareID", "welfareVer", "welfareUrl", "welfareNotes", "value", "isShowCopy"}, byFirstColumn}},
        // The cost of wives' skill levels.
        {"9078", {"wifeSkillExp"}},
        // The buffs of a yamen fight.
        {"9079", {"yamenBuff", {"buffType", "levelID", "star", "gold"}}},
        // The opening buffs of a yamen fight.
        {"9080", {"yamenBuff_first", {"buffType", "levelID", "star", "gold"}}},
        // Yamen combos.
        {"9081", {"yamenCombo", {"WinTimes", "levelID"}}},
        // Awards of yamen combos.
        {"9082", {"yamenCombo_reward", {"levelID", "reward"}, byFirstColumn}},
    };
    // clang-format on
    return entries;
}

const TableEntry* findTableById(std::string_view id) {
    return findTable(id, &TableEntry::id);
}

const TableEntry* findTableByName(std::string_view name) {
    return findTable(name, [](const TableEntry& entry) { return entry.schema.name; });
}

Json mapKeyValue(const TableSchema& schema, const Json& rows) {
    Json table = schema.indexBy > 0 ? Json::object() : Json::array();
    for (const Row& row : rows.elements()) {
        if (row.isNull()) break;
        if (schema.indexBy > 0) {
            table.set(row.text(schema.indexBy), namedRecord(schema, row));
        } else {
            table.push(namedRecord(schema, row));
        }
    }
    return table;
}

Json mapConfig(const Json& record) {
    const TableEntry* entry = findTableById(record.text(1));
    return entry ? mapKeyValue(entry->schema, record[3]) : Json::array();
}

Json positionalRows(const TableSchema& schema, const Json& records) {
    Json rows = Json::array();
    for (const Json& record : records.elements()) rows.push(positionalRow(schema, record));
    return rows;
}

}  // namespace tavorin
