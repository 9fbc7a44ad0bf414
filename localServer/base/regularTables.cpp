// The rule tables that follow a formula. Those that are written by hand are in tables/.

#include <array>

#include "base/activityWindows.h"

namespace tavorin::server {
namespace {

constexpr int topServantLV = 400;
constexpr int topSkillLV = 50;
constexpr int topHaloLV = 20;
constexpr int topChildLV = 50;
constexpr int bookStars = 6;
constexpr int wifeSkillTypes = 3;
// Families are gone through from 1 to this number, so windows that a feature registers for a
// higher one would not be listed.
constexpr int activityFamilies = 13;
constexpr int mapCount = 81;
constexpr int strongholdsPerMap = 6;
constexpr int mostWaves = 8;

/// A list with one element for each number from 1 to `last`.
Json numbered(int last, const std::function<Json(Amount n)>& element) {
    // Lists are read from 1, so the element made for n is also found at n. A `last` of 0 gives an
    // empty list.
    Json list = Json::array();
    for (int n = 1; n <= last; ++n) list.push(element(n));
    return list;
}

template <class T, std::size_t size>
T nth(const std::array<T, size>& values, Amount n) {
    // Starts over past the end: the fifth of four values is the first again. `n` must be at least
    // 1.
    return values[static_cast<std::size_t>(n - 1) % size];
}

Json offices(const TableSetup&) {
    constexpr std::array grades = {"九", "八", "七", "六", "五", "四", "三", "二", "一"};
    constexpr std::array exp = {0,      30,     150,    400,    900,     1'800,   3'500,   6'500,   11'000,
                                18'000, 30'000, 48'000, 75'000, 120'000, 190'000, 300'000, 480'000, 750'000};
    // One row for each entry of `exp`, so a further office needs a further entry there.
    return numbered(exp.size(), [&](Amount lv) {
        // Nine grades with two offices each, the lower one first: level 1 is 從九品, level 2 正九品, and
        // level 18 正一品.
        const std::string name = std::string(lv % 2 == 1 ? "從" : "正") + nth(grades, (lv + 1) / 2) + "品";
        const Amount times = 2 + lv;
        return Json::object({{"officeLV", lv},
                             {"name", name},
                             {"exp", nth(exp, lv)},
                             {"unLockServantID", lv == 1 ? 0 : lv + 4},
                             {"moneyMaxTimes", times},
                             {"foodMaxTimes", times},
                             {"soldierMaxTimes", times},
                             {"affairsMaxTimes", times},
                             {"salaryFormat", Json::array({1, 4, 0, 5 + 5 * lv})},
                             {"demonSpanMinutes", 31 - lv}});
    });
}

Json vipLevels(const TableSetup&) {
    constexpr std::array recharged = {0, 6, 30, 100, 300, 600, 1'000, 2'000, 5'000, 10'000, 20'000};
    // VIP levels start at 0 but rows at 1, so level 3 is found in row 4. Its 100 in `minRMB` makes
    // a `minGold` of 1000.
    return numbered(recharged.size(), [&](Amount n) {
        const Amount lv = n - 1;
        return Json::object({{"vipLV", lv},
                             {"minRMB", nth(recharged, n)},
                             {"minGold", 10 * nth(recharged, n)},
                             {"childProperty", 5 * lv},
                             {"physical", 3 + lv},
                             {"energy", 3 + lv},
                             {"freeLuck", lv},
                             {"vitality", 2 + lv},
                             {"miracle", 1 + lv},
                             {"openSkipPoint", 3}});
    });
}

Json servantLevels(const TableSetup&) {
    return numbered(topServantLV, [](Amount lv) {
        // Whole-number division comes before the last factor, so the cubic part grows in tens:
        // level 5 needs 500 + 125 / 20 * 10 = 560. Writing the factors in another order would
        // change the table.
        return Json::object({{"lv", lv}, {"exp", lv == 1 ? 0 : 20 * lv * lv + lv * lv * lv / 20 * 10}});
    });
}

Json servantSkills(const TableSetup&) {
    // Both skills share this list: 0 for level 1, 50 for level 2 and 2450 for level 50.
    const Json expList = numbered(topSkillLV, [](Amount lv) { return 50 * (lv - 1); });
    const auto skill = [&](int id, const char* name, const char* effect, int initial) {
        return Json::object(
            {{"skillID", id}, {"name", name}, {"effectTxt", effect}, {"initial", initial}, {"expList", expList}});
    };
    return Json::array({skill(1, "一針見血", "暴擊幾率", 1), skill(2, "雷霆萬鈞", "暴擊傷害", 5)});
}

Json servantHalos(const TableSetup&) {
    struct Halo {
        std::vector<int> attributes;
        int percent;
    };
    // What the client's celebration of a halo level announces.
    const Halo celebrated{{1, 2, 3, 4}, 5};
    // The first four halos raise one attribute each by 2 per cent a level, the last three raise
    // all four by 5. At level 20 that makes 40 and 100 per cent. The order matters, as a halo's id
    // is its place here and also picks its prop below.
    const std::array<Halo, 7> halos = {{{{1}, 2}, {{2}, 2}, {{3}, 2}, {{4}, 2}, celebrated, celebrated, celebrated}};
    constexpr std::array props = {240, 241, 242, 243, 244, 245, 246};
    return numbered(halos.size(), [&](Amount haloID) {
        const Halo halo = nth(halos, haloID);
        const Json levels = numbered(topHaloLV, [&](Amount lv) {
            return Json::object({{"haloLV", lv},
                                 {"effectFormat", Json::array({1, halo.attributes, 2, 0, halo.percent * lv})},
                                 {"upgradeFormat", Json::array({2, nth(props, haloID), 0, lv - 1})}});
        });
        return Json::object({{"haloID", haloID}, {"haloLVConfig", levels}});
    });
}

Json bookCosts(const TableSetup&) {
    return numbered(bookStars, [](Amount star) { return Json::object({{"star", star}, {"exp", 100 * star}}); });
}

Json wifeSkillCosts(const TableSetup&) {
    return numbered(wifeSkillTypes, [](Amount type) {
        // Looked up by type first and level second. Type 2 at level 5 holds 10 * 2 * 5 * 4 = 400,
        // and level 1 is 0 for each type.
        return numbered(topSkillLV, [&](Amount lv) { return Json::array({lv, 10 * type * lv * (lv - 1)}); });
    });
}

Json childLevels(const TableSetup&) {
    // The division rounds down, so the need rises only at every fifth level: 10 up to level 4, 20
    // from 5 to 9, and 110 at level 50.
    return numbered(topChildLV, [](Amount lv) { return Json::object({{"lv", lv}, {"exp", 10 + lv / 5 * 10}}); });
}

Json stronghold(Amount mapID, Amount strongholdID) {
    constexpr std::array places = {"十里亭", "石板橋", "老街口", "關帝廟", "楓林渡", "亂石坡",
                                   "舊糧倉", "牌坊下", "山神廟", "柳樹灣", "烽火臺", "南城門",
                                   "演武場", "古驛道", "蘆葦灘", "鐘鼓樓", "一線天"};
    constexpr std::array lairs = {"深宅大院", "聚義廳", "後堂密室", "中軍大帳"};
    // The last stronghold of a map is its boss, with a single wave and far more soldiers.
    const bool isBoss = strongholdID == strongholdsPerMap;
    // Counts the ordinary strongholds across the maps, five to a map: the first of map 2 is 6. The
    // names start over after 17, so the third of map 4, place 18, is called like the very first.
    const Amount place = (mapID - 1) * (strongholdsPerMap - 1) + strongholdID;
    // Grows with the square of the map: stronghold 2 of map 3 has 9 * 220 = 1980 soldiers, and the
    // boss there 180000.
    const Amount soldiers = mapID * mapID * (isBoss ? 20'000 : 180 + 20 * strongholdID);
    return Json::object({{"mapID", mapID},
                         {"strongholdID", strongholdID},
                         {"maxProgress", isBoss ? 1 : std::min<Amount>(mostWaves, 2 + mapID / 3)},
                         {"initForce", soldiers / 10},
                         {"initSoldier", soldiers},
                         {"addressID", place},
                         {"addressName", isBoss ? nth(lairs, mapID) : nth(places, place)},
                         {"isBoss", isBoss ? 1 : 0},
                         {"battleImageID", strongholdID}});
}

Json strongholds(const TableSetup&) {
    return numbered(mapCount * strongholdsPerMap, [](Amount n) {
        // Turns the running number into a map and a place in it, map by map: 6 is the boss of map
        // 1, and 8 is stronghold 2 of map 2.
        return stronghold((n - 1) / strongholdsPerMap + 1, (n - 1) % strongholdsPerMap + 1);
    });
}

Json waveFactors(const TableSetup&) {
    // From 1 for the first wave to 1.4375 for the eighth. Without the cast the division would drop
    // the fraction and leave every factor at 1.
    return numbered(mostWaves, [](Amount wave) { return 1 + static_cast<double>(wave - 1) / 16; });
}

Json allianceLevels(const TableSetup&) {
    constexpr int topLevel = 10;
    // Level 3 needs 2 * 3 * 2500 = 15000. Members grow from 20 to 38; as the divisions round down,
    // a deputy is added only at levels 4 and 8.
    return numbered(topLevel, [](Amount lv) {
        return Json::object({{"lv", lv},
                             {"exp", (lv - 1) * lv * 2'500},
                             {"maxNum", 18 + 2 * lv},
                             {"deputyNum", 1 + lv / 4},
                             {"eliteNum", 2 + lv / 2}});
    });
}

/// A window that opened yesterday and runs until the `endDay`th midnight from today's, then is tallied for an hour and
/// listed for two more days for its claims.
Json talliedWindow(const TableSetup& setup, int smallType, int endDay) {
    const Time aStart = setup.today - day;
    // One short of midnight, so the window ends within the day before. An `endDay` of 3 covers
    // yesterday, today and two more days.
    const Time aEnd = setup.today + endDay * day - 1;
    return Json::object({{"smallType", smallType},
                         {"aStart", aStart},
                         {"aEnd", aEnd},
                         {"iStart", aStart},
                         {"iEnd", aEnd + 2 * day},
                         {"computeTime", hour}});
}

/// The two boss events, from yesterday for six days: the first's boss can be hit all day; the second's, from 10 to 22.
Json bossEventWindows(const TableSetup& setup) {
    const auto event = [&setup](int activeID, const char* name, int pStart, int pEnd, const char* plain) {
        Json window = talliedWindow(setup, activeID, 5);
        // Hours of the day, set on top of the window's dates: 0 to 24 leaves no pause.
        window.set("pStart", pStart);
        window.set("pEnd", pEnd);
        window.set("name", name);
        window.set("plain", plain);
        return window;
    };
    return Json::array({event(1, "剿滅匪首", 0, 24,
                              "匪患四起，百姓不安。大人可向匪首投擲道具，每次投擲皆得活動積分；積分可兌換獎勵，"
                              "活動結束後按個人與聯盟積分排名發放獎勵。"),
                        event(2, "平定水寇", 10, 22,
                              "水寇犯境，漕運受阻。每日十點至二十二點，大人可向水寇投擲道具，每次投擲皆得活動積分；"
                              "積分可兌換獎勵，活動結束後按個人與聯盟積分排名發放獎勵。")});
}

/// The ten ranking sprints, each run from yesterday for four days.
Json sprintWindows(const TableSetup& setup) {
    constexpr int sprintTypes = 10;
    // The number of a sprint is also its `smallType`.
    return numbered(sprintTypes, [&setup](Amount type) { return talliedWindow(setup, static_cast<int>(type), 3); });
}

/// The demon hunt runs for a week around the start of the server, from 8 to 23 each day.
Json demonHuntWindows(const TableSetup& setup) {
    constexpr int demonHunt = 12;
    Json window = talliedWindow(setup, demonHunt, 6);
    window.set("pStart", 8);
    window.set("pEnd", 23);
    window.set("name", "降妖除魔");
    // A list even for one window, because the caller appends the windows of other features to it.
    return Json::array({window});
}

/// A window around today: listed a day before it runs and a day after, in days from the last midnight.
Json window(const TableSetup& setup, int smallType, Time start, Time end) {
    // Days before today are negative: -2 and 5 run from the midnight two days before today's to
    // the fifth after it, and are listed from -3 to 6. Here the end is the midnight itself, unlike
    // in `talliedWindow`.
    return Json::object({{"smallType", smallType},
                         {"aStart", setup.today + start * day},
                         {"aEnd", setup.today + end * day},
                         {"iStart", setup.today + (start - 1) * day},
                         {"iEnd", setup.today + (end + 1) * day}});
}

/// The ranking sprints (1), the recharge rewards (3, 5, 10), two kinds of recruiting (6, 7), the boss events (8), the
/// funds (11), the demon hunt (12) and the alliance recharge (13).
Json familyWindows(const TableSetup& setup, Amount family) {
    switch (family) {
        case 1: return sprintWindows(setup);
        case 3: return Json::array({window(setup, 0, -2, 5)});
        case 5: return Json::array({window(setup, 0, -1, 7)});
        case 6: return Json::array({window(setup, 32, -1, 5), window(setup, 33, -1, 5)});
        case 7: return Json::array({window(setup, 35, -1, 6), window(setup, 36, -1, 6)});
        case 8: return bossEventWindows(setup);
        case 10: return Json::array({window(setup, 0, -1, 7)});
        case 11:
            return Json::array(
                {window(setup, 1, -1, 7), window(setup, 2, -1, 7), window(setup, 3, -1, 10), window(setup, 4, 0, 3)});
        case 12: return demonHuntWindows(setup);
        case 13: return Json::array({window(setup, 0, -1, 5)});
        // Families 2, 4 and 9 have no windows here and show only what features register for them.
        default: return Json::array();
    }
}

Json activityWindows(const TableSetup& setup) {
    return numbered(activityFamilies, [&setup](Amount family) {
        // A copy for this family, so appending to it touches no other row.
        Json details = familyWindows(setup, family);
        // Those of the features that place their own.
        for (const ActivityWindowParts* source : ActivityWindows::all()) {
            if (source->family != family) continue;
            // Kept in a variable, so that the list outlives the loop over its elements.
            const Json windows = source->windows(setup);
            for (const Json& window : windows.elements()) details.push(window);
        }
        // Written even when the details are empty, so that a family's row stays at its own number.
        return Json::object({{"activeType", family}, {"activeDetail", details}});
    });
}

// Registers each builder under the name by which its table is read. Only `activityWindows` uses
// the setup, so its rows depend on the day for which the tables are built; the others come out the
// same every time.
const Feature regularTables({.tables = {{"office", offices},
                                        {"vip", vipLevels},
                                        {"servantLV", servantLevels},
                                        {"servantSkill", servantSkills},
                                        {"servantHalo", servantHalos},
                                        {"bookExp", bookCosts},
                                        {"wifeSkillExp", wifeSkillCosts},
                                        {"childExp", childLevels},
                                        {"mapStronghold", strongholds},
                                        {"mapStrongholdAddition", waveFactors},
                                        {"alliance", allianceLevels},
                                        {"activeTime", activityWindows}}});

}  // namespace
}  // namespace tavorin::server
