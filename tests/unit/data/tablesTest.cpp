/*
 * Checks how raw rows become keyed records, and how a time window is read as a phase at a given
 * second. The tests on the player fixture load tables or client constants and then look entries up
 * by key, by position or by window. The others build an `ActiveWindow` directly and ask it about
 * chosen seconds. A second load changes what later lookups see, so the order of loading and
 * looking up within a test matters. The boundary tests share one set of bounds, so their differing
 * results come from the family alone.
 */
#include "data/fixationConfig.h"
#include "data/tableSchema.h"
#include "data/tables/activeTime.h"
#include "support/playerFixture.h"

namespace tavorin {
namespace {

using TablesTest = PlayerFixture;

// Ids run without a gap from 9001 to 9082. The first 14 entries may stand in any order of name;
// from 9015 on, names must ascend, so a new table in that part belongs at its alphabetical place
// and moves the ids after it.
TEST_F(TablesTest, IdsRunOnAndLaterTablesFollowTheAlphabet) {
    const auto entries = tableEntries();
    ASSERT_EQ(entries.size(), 82u);
    int id = 9000;
    for (const TableEntry& entry : entries) EXPECT_EQ(entry.id, std::to_string(++id));
    EXPECT_TRUE(std::ranges::is_sorted(entries.subspan(14), {}, [](auto& entry) { return entry.schema.name; }));
}

// A schema without fields or key leaves its rows as they are. A key is a column counted from 1:
// with key 2, [1, 5] and [2, 5] both land under "5" and the later row wins. A row shorter than its
// fields gives only the fields it has, and a null row drops out along with the rows after it. When
// a field name is repeated, the last column of that name wins.
TEST_F(TablesTest, RowsBecomeRecordsByTheirSchema) {
    const struct {
        TableSchema schema;
        Json rows, table;
    } cases[] = {
        {{"plain"}, "[[1, 2], 7]"_json, "[[1, 2], 7]"_json},
        {{"keyed", {}, 2}, "[[1, 5], [2, 5]]"_json, R"({"5": [2, 5]})"_json},
        {{"short", {"a", "b"}}, "[[1], null, [3, 4]]"_json, R"([{"a": 1}])"_json},
        {{"twice", {"a", "b", "a"}}, "[[1, 2, 3]]"_json, R"([{"a": 3, "b": 2}])"_json},
        {{"nested", {"a", {"sub", {"k", "v"}, 1}}},
         "[[1, [[8, 9]]]]"_json,
         R"([{"a": 1, "sub": {"8": {"k": 8, "v": 9}}}])"_json},
    };
    for (const auto& each : cases) EXPECT_EQ(mapKeyValue(each.schema, each.rows).dump(), each.table.dump());
}

TEST_F(TablesTest, TheAreasRecordGoesBeforeTheCommonOne) {
    const Json area = R"({"9006": ["9006", "a", [[1, "本區"]]], "9011": ["9011", "a", [[10], [0], [2]]]})"_json;
    tables.loadAllConfig(Json(), fixationConfig::data());
    EXPECT_EQ(tables.table<MapRow>().at(1)->name, "清河村");

    // The same common data is loaded again, so only the area's record can account for the changed
    // map rows.
    tables.loadAllConfig(area, fixationConfig::data());
    EXPECT_EQ(tables.table<MapRow>().last()->name, "本區");
    EXPECT_TRUE(tables.table<OfficeRow>().empty());

    // Rows arrive as 10, 0, 2 but are held in ascending order of key. `find` goes by key and `at`
    // by position counted from 1, so key 0 is at position 1, while position 0 and the absent key 1
    // both give null.
    const Table<VipRow>& vip = tables.table<VipRow>();
    EXPECT_EQ(vip.find(0), vip.at(1));
    EXPECT_EQ(vip.last()->vipLV, 10);
    EXPECT_EQ(vip.find(1), nullptr);
    EXPECT_EQ(vip.at(0), nullptr);
}

TEST_F(TablesTest, TheClientsContentIsWhole) {
    const ClientTables& data = constants.data();
    EXPECT_EQ(data.servantPropsIndex.size(), 24u);
    for (const int sub : {9, 10, 11, 12, 17}) EXPECT_FALSE(data.servantPropsIndex.contains(sub));
    EXPECT_EQ(data.servantProps.at(5).detail, "服用的門客增加500點武力屬性");
    EXPECT_FALSE(data.alliancePosition.at(AlliancePosition::deputy).limit.isAllianceClose);
    EXPECT_TRUE(data.alliancePosition.at(AlliancePosition::leader).limit.isAlliancePsw);
    EXPECT_FALSE(data.alliancePosition.at(AlliancePosition::deputy).limit.isAlliancePsw);
    // The wide space pads the two-character title to three full-width characters, the length of
    // the deputy's.
    EXPECT_EQ(data.alliancePosition.at(AlliancePosition::elite).ewPosition, "精\u3000英");
    EXPECT_EQ(data.alliancePosition.at(AlliancePosition::deputy).ewPosition, "副盟主");
    EXPECT_EQ(data.book.strongProps.size(), 4u);

    std::vector<int> ruleLines;
    ruleLines.reserve(data.systemRules.size());
    for (const auto& [page, lines] : data.systemRules) ruleLines.push_back(std::ssize(lines));
    // One count for each page, in the order the map yields its pages, so a line that moves to
    // another page fails here even when the total stays the same.
    EXPECT_THAT(ruleLines, testing::ElementsAre(4, 2, 2, 6, 5, 3, 2, 1, 2, 12, 6));

    EXPECT_EQ(data.passStory.roleIndex.size(), 55u);
    for (const auto& [mapID, strongholds] : data.passStory.passText) {
        for (const auto& [strongholdID, lines] : strongholds) {
            // Every line spoken must name a role that the index holds; the two are separate pieces
            // of data and can drift apart.
            for (const PassLine& line : lines) EXPECT_TRUE(data.passStory.roleIndex.contains(line.roleIndex));
        }
    }
    EXPECT_EQ(data.findType.at(1).size(), data.tDialogTexts.size());
}

TEST_F(TablesTest, TownspeopleWhoAreWivesTakeTheirTextsFromTheTable) {
    // Taken by value, because `initData` changes the list in place of which `after` is read; a
    // reference could end up comparing the list with itself.
    const std::vector<FindPerson> before = constants.data().findIntro.at(1);
    constants.initData();
    const std::vector<FindPerson>& after = constants.data().findIntro.at(1);
    EXPECT_EQ(after[0].intro, before[0].intro);
    // Joining the two texts checks both fields of the one entry that is expected to change, while
    // its neighbours keep their intros.
    EXPECT_EQ(after[1].intro + after[1].ID, "鄰家女青梅");
    EXPECT_EQ(after[2].intro, before[2].intro);
}

// The inner bounds 20 to 30 lie within the outer 10 to 40, and the tally's 5 seconds end at 35, so
// each boundary seen in a result points to one field.
ActiveWindow windowOf(int family) {
    return {.family = ActiveFamily{family},
            .smallType = 3,
            .aStart = 20,
            .aEnd = 30,
            .iStart = 10,
            .iEnd = 40,
            .computeTime = 5};
}

// Families differ by single seconds in whether a bound is included. At 40, family 1 is still
// claiming while family 2 is already over. Being offered and being over are separate questions:
// family 13 was last offered at 39 but is over only from 41, so at 40 it is neither. The
// comparison with `running` relies on the phases being declared in the order they occur.
TEST(ActiveWindowTest, EachFamilyHasItsOwnBoundarySeconds) {
    const struct {
        int family;
        GameTime firstOffered, lastOffered;
        GameTime lastRunning, firstOver;
    } cases[] = {
        {1, 20, 40, 29, 41}, {2, 20, 40, 29, 40}, {3, 21, 29, 29, 30},  {4, 20, 40, 29, 41},  {5, 21, 29, 29, 30},
        {8, 10, 40, 30, 40}, {9, 10, 40, 30, 41}, {10, 20, 30, 29, 30}, {12, 20, 40, 30, 40}, {13, 20, 39, 29, 41},
    };
    for (const auto& each : cases) {
        const ActiveWindow window = windowOf(each.family);
        // Runs from before the earliest bound to past the latest, so each second on either side of
        // a boundary is tried.
        for (GameTime time = 0; time < 50; ++time) {
            SCOPED_TRACE(fmt::format("family {} at {}", each.family, time));
            EXPECT_EQ(window.isOffered(time), time >= each.firstOffered && time <= each.lastOffered);
            EXPECT_EQ(window.phase(time) <= ActivePhase::running, time <= each.lastRunning);
            EXPECT_EQ(window.phase(time) == ActivePhase::over, time >= each.firstOver);
        }
    }
    EXPECT_EQ(windowOf(1).phase(34), ActivePhase::tallying);
    EXPECT_EQ(windowOf(1).phase(35), ActivePhase::claiming);
    EXPECT_EQ(windowOf(8).phase(35), ActivePhase::tallying);
    EXPECT_EQ(windowOf(13).phase(20), ActivePhase::announced);
}

// The expected values are the phase, the second its countdown runs to, and the first second of the
// next phase. The last two can differ by one: family 9 at 30 has counted down to 30 but is still
// running, and claiming begins at 31.
TEST(ActiveWindowTest, EachPhaseCountsDownToItsBoundAndKnowsWhereTheNextBegins) {
    using enum ActivePhase;
    const struct {
        int family;
        GameTime time;
        PhaseAt expected;
    } cases[] = {
        {9, 5, {unlisted, 10, 10}},
        {9, 19, {announced, 20, 20}},
        {9, 30, {running, 30, 31}},
        {9, 31, {claiming, 40, 41}},
        {9, 41, {over}},
        {1, 5, {unlisted, 20, 20}},
        {1, 29, {running, 30, 30}},
        {1, 30, {tallying, 35, 35}},
        {1, 40, {claiming, 40, 41}},
        {8, 30, {running, 30, 31}},
        {8, 35, {tallying, 35, 36}},
        {8, 39, {claiming, 40, 40}},
        {2, 25, {running, 30, 30}},
        {2, 30, {claiming, 40, 40}},
        {13, 20, {announced, 20, 21}},
        {13, 30, {tallying, 30, 31}},
        {13, 40, {claiming, 40, 41}},
        {3, 29, {running, 30, 30}},
        {3, 30, {over}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("family {} at {}", each.family, each.time));
        const PhaseAt phase = windowOf(each.family).phaseAt(each.time);
        EXPECT_EQ(phase, each.expected);
        // Nothing follows `over`, so it has no next second to check.
        if (phase.phase == over) continue;
        // Holds `phaseAt` to `phase`: the second before `next` must still be in this phase and
        // `next` itself in a later one. For family 8 at 35, that means tallying at 35 and claiming
        // at 36.
        EXPECT_EQ(windowOf(each.family).phase(phase.next - 1), phase.phase);
        EXPECT_GT(windowOf(each.family).phase(phase.next), phase.phase);
    }
}

TEST(ActiveWindowTest, AContestIsDecidedAtItsLastSecondWhileOthersAwaitTheirTally) {
    // The contest's list still shows it running at `aEnd`, yet its results and claims are out.
    EXPECT_EQ(windowOf(9).phase(30), ActivePhase::running);
    EXPECT_FALSE(windowOf(9).isDecided(29));
    EXPECT_TRUE(windowOf(9).isDecided(30));
    EXPECT_FALSE(windowOf(8).isDecided(30));
    for (GameTime time : {29, 30, 40, 41}) EXPECT_EQ(windowOf(9).awardsOpen(time), time >= 30 && time <= 40) << time;
    for (GameTime time : {30, 34, 35, 40, 41})
        EXPECT_EQ(windowOf(1).awardsOpen(time), time >= 35 && time <= 40) << time;
    // Claims count as ended at 40 although `awardsOpen` above is still true at 40 for families 1
    // and 9, so the two are not opposites.
    for (int family : {1, 8, 9, 13}) {
        EXPECT_FALSE(windowOf(family).claimsHaveEnded(39)) << family;
        EXPECT_EQ(windowOf(family).claimsHaveEnded(40), true) << family << ": claims end as `iEnd` is reached";
    }
    EXPECT_FALSE(windowOf(8).awardsOpen(35));
    EXPECT_TRUE(windowOf(8).awardsOpen(36));
}

// Hour 33 is 9 o'clock on the second day, one hour before `pStart`. Once running, the seconds
// count down to `aEnd` and not to `pEnd`: at hour 34 there are 14 hours left, not 12.
// `AfterHours::closed` takes effect only after 22 o'clock has passed, so hour 46 exactly is still
// running and one second later is closed with no seconds to show.
TEST(ActiveWindowTest, DailyHours) {
    using enum DailyStatus::State;
    constexpr GameTime hour = 3'600;
    const ActiveWindow window{.family = ActiveFamily::multiActive, .aEnd = 48 * hour, .pStart = 10, .pEnd = 22};
    AfterHours afterHours = AfterHours::running;
    // Captures by reference, so that the change of `afterHours` further down reaches the later
    // checks.
    const auto statusAt = [&](GameTime time) {
        return std::pair(window.getTimeStatus(afterHours, time).state, window.getTimeStatus(afterHours, time).seconds);
    };
    EXPECT_EQ(statusAt(33 * hour), std::pair(waiting, hour));
    EXPECT_EQ(statusAt(34 * hour), std::pair(running, 14 * hour));
    EXPECT_EQ(statusAt(47 * hour), std::pair(running, hour));
    EXPECT_EQ(statusAt(48 * hour + 1).first, over);
    EXPECT_EQ(statusAt(46 * hour + 1), std::pair(running, 2 * hour - 1));
    afterHours = AfterHours::closed;
    EXPECT_EQ(statusAt(46 * hour), std::pair(running, 2 * hour));
    EXPECT_EQ(statusAt(46 * hour + 1), std::pair(closedForToday, GameTime{0}));
    EXPECT_EQ(statusAt(47 * hour), std::pair(closedForToday, GameTime{0}));
}

TEST_F(TablesTest, SelectorsPickTheWindowsInForce) {
    loadSmallTables(R"({"activeTime": [
        {"activeType": 9, "activeDetail": [{"smallType": 1, "iEnd": 9}, {"smallType": 3, "iEnd": 9}]},
        {"activeType": 10, "activeDetail": [{"aStart": 5, "aEnd": 9}, {"aEnd": 9}]}]})");
    ASSERT_EQ(activeTime::getOpenActive(ActiveFamily::crossContest).size(), 2u);
    // Compares addresses: the small type 1 entry is listed first, so both selectors must return
    // the very same window.
    EXPECT_EQ(activeTime::findWindow(ActiveFamily::crossContest, 1),
              activeTime::firstWindow(ActiveFamily::crossContest));
    EXPECT_FALSE(activeTime::getIsOpen(ActiveFamily::accumulativeRecharge));
    EXPECT_EQ(activeTime::firstWindow(ActiveFamily::demonHunt), nullptr);
}

}  // namespace
}  // namespace tavorin
