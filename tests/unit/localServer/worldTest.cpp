/*
 * Checks the rules that features have in common, by calling them or the command handlers on one
 * role: links between tables, costs and stocks, chat, contests, titles and the attributes worked
 * out from a role. Several tests are about values kept from an earlier calculation, which must
 * follow writes made through old references and after `share()`. SnapshotTest puts the client's
 * model beside the world, loads it with the same tables and a login snapshot, and compares the
 * totals of both sides.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/household.h"
#include "base/keptByRole.h"
#include "base/players.h"
#include "data/clientData.h"
#include "data/serverData.h"
#include "data/tableSchema.h"
#include "localServer/worldFixture.h"
#include "model/roleSnapshot.h"
#include "model/userModel.h"
#include "support/linkFixture.h"

namespace tavorin::server {
namespace {

// Rows are read by position, counted from one, so the first field of row 7 must be 7. A gap or a
// row out of order would make a lookup by number return another record.
TEST_F(WorldTest, ListTablesAreNumberedWithoutGaps) {
    const std::map<const char*, int> sizes = {{"office", 18},      {"servants", 51},   {"books", 48},
                                              {"map", 81},         {"mapNPC", 38},     {"props", 280},
                                              {"wife", 28},        {"miracle", 6},     {"servantLV", 400},
                                              {"servantHonor", 7}, {"servantHalo", 7}, {"servantHaloBase", 7}};
    for (const auto& [name, size] : sizes) {
        const Json& rows = tables.records(name);
        ASSERT_EQ(rows.size(), size) << name;
        for (int id = 1; id <= size; ++id)
            EXPECT_EQ(rows[id].integer(findTableByName(name)->schema.fields[0].name), id) << name;
    }
}

TEST_F(WorldTest, ReferencesBetweenTablesResolve) {
    const auto expectRow = [&](const char* table, int id) {
        EXPECT_TRUE(tables.records(table).has(id)) << table << id;
    };
    for (const Json& servant : tables.records("servants").elements()) {
        std::set<int> books;
        for (const Level& book : booksOf(makeCall(), servant.integer("servantID"), {})) {
            expectRow("books", book.id);
            // `insert` reports false for a number already in the set, which shows a book listed
            // twice for one servant.
            EXPECT_TRUE(books.insert(book.id).second) << servant.text("name") << " has a book twice";
        }
        for (const int halo : servant.integers("halo")) expectRow("servantHalo", halo);
    }
    for (const Json& wife : tables.records("wife").elements()) {
        for (const Json& skill : wife.list("skill")) {
            // The second value of `effectFormat` is a servant's number.
            expectRow("servants", skill["effectFormat"].integer(2));
            // The experience table needs exactly one row for each level the skill can reach.
            EXPECT_EQ(tables.records("wifeSkillExp")[skill.integer("skillType")].size(), skill.integer("maxLV"));
        }
    }
    for (const Json& map : tables.records("map").elements()) expectRow("mapNPC", map.integer("bossID"));
    for (const Json& prop : tables.records("props").elements()) {
        for (const char* column : {"gives", "givesOneOf"}) {
            for (const AwardTuple& award : parseAwards(prop.list(column))) {
                // Awards of other kinds are passed over, as their `id` is not a row of `props`.
                if (award.kind == AwardKind::prop) expectRow("props", award.id);
            }
        }
    }
    // The last stronghold belongs to the last map, so adding a map without strongholds fails here.
    EXPECT_EQ(tables.records("mapStronghold").elements().back().integer("mapID"), tables.records("map").size());
}

TEST_F(WorldTest, CostsAreTakenOrRefused) {
    start(freshArea);
    patch(R"({"gold": 100, "props": {"71": 1}})");
    Call call = makeCall();
    // Both costs are taken in one call, leaving 40 gold and no prop 71.
    take(call, {AwardTuple::of(PlayerValue::gold, 60), AwardTuple::prop(71)});
    EXPECT_EQ(role.amount("gold"), 40);
    // One gold too many, a prop that has run out, and a negative count, which must not turn a cost
    // into a gift of five props.
    for (const AwardTuple& cost :
         {AwardTuple::of(PlayerValue::gold, 41), AwardTuple::prop(71), AwardTuple::prop(71, -5)}) {
        EXPECT_THROW(take(call, cost), Refusal);
    }
}

// The stock holds at most 3 and gains one per 100 seconds. Emptied at 1'000, it has nothing at
// 1'099. At 1'250 it has gained 2 and its time moves to 1'200, so the odd 50 seconds count towards
// the next one. At 9'000 it is full and takes the current time, so a long wait is not saved up
// beyond the limit.
TEST_F(WorldTest, StockGrowsFromItsFirstSpendingAndKeepsTheOddSeconds) {
    Json record;
    Stock(record, 1'000, 3, 100).spend(3, "");
    EXPECT_THROW(Stock(record, 1'099, 3, 100).spend(1, ""), Refusal);
    EXPECT_EQ(Stock(record, 1'250, 3, 100).toJson(), Json::array({2, 1'200}));
    EXPECT_EQ(Stock(record, 9'000, 3, 100).toJson(), Json::array({3, 9'000}));
}

TEST_F(WorldTest, MiraclesAreLimitedByTheDay) {
    start(freshArea);
    // A chance of 100 takes luck out of the draw, so the 0 of the second draw comes from the day's
    // limit.
    patch(R"({"miracleChance": 100})");
    Call today = makeCall();
    EXPECT_EQ(drawMiracle(today, Miracle::wife), 3);
    EXPECT_EQ(drawMiracle(today, Miracle::wife), 0);
    now += day;
    Call tomorrow = makeCall();
    startDayIfDue(tomorrow);
    EXPECT_EQ(drawMiracle(tomorrow, Miracle::wife), 3);
}

TEST_F(WorldTest, RegistrationRefusesATakenNameAndLoginRemembersTheTutorial) {
    const auto registerAs = [&](std::string name) {
        // The default of -1 keeps a reply without a status from being read as 0, refused, or 1,
        // registered.
        return command("010101_N", Json::object({{"nickName", name}, {"figureID", 1'003}}))["status"].integer(1, -1);
    };
    // The names of the area's computer players count as taken, although no role in `area` bears
    // them.
    EXPECT_EQ(registerAs(computerPlayers(freshArea)[4].nickName), 0);
    EXPECT_EQ(command("010100")["info"], Json::array({0, now}));
    EXPECT_EQ(registerAs("歐陽長安1234567"), 1);

    command("010103", Json::object({{"guideID", 4}}));
    command("010105", Json::object({{"sceneID", 5}}));
    const Json snapshot = command("010102");
    EXPECT_EQ(snapshot["base"].integer(16), 4);
    EXPECT_EQ(snapshot["lock"][3], Json::array({5}));
}

TEST_F(WorldTest, ChatPagesNeitherLoseNorRepeatMessagesOfOneSecond) {
    start(veteranArea);
    const Json first = command("0002_CT")["info"];
    // The mark of the first page's first row asks for what came before it. The last row of the
    // older page must then lie before that mark, so the pages do not overlap.
    const Json older = command("0002_CT", Json::object({{"msgType", 1}, {"loadTime", first[1][5]}}))["info"];
    ASSERT_GT(older.size(), 0);
    EXPECT_LT(older.elements().back().text(5), first[1].text(5));

    // `now` does not move, so both messages fall in the same second. Each is sent with the mark of
    // the row before it and must bring back just itself: two rows would be a repeat, none a loss.
    Json last = first.elements().back();
    for (const char* text : {"一", "二"}) {
        const Json rows = command(
            "0001_CT", Json::object({{"msgContext", text}, {"nickName", "冒名"}, {"loadTime", last[5]}}))["info"];
        ASSERT_EQ(rows.size(), 1);
        last = rows[1];
        // The name sent along with the message is ignored in favour of the role's own.
        EXPECT_EQ(last.text(2), "測試");
        EXPECT_EQ(last.text(4), text);
    }
    // The chat server's own command for the cross-server list costs no horn; the game server's takes one.
    command("0001_CT", Json::object({{"msgContext", "跨服"}, {"chatType", 1}}));
    EXPECT_EQ(propCount(role, 129), 10);
    command("170101", Json::object({{"msgContent", "跨服"}}));
    EXPECT_EQ(propCount(role, 129), 9);
    EXPECT_EQ(command("0007_CT").integer("sessionState", -1), 0);
}

TEST_F(WorldTest, AContestsChatIsSpokenInByItsTwoAreasAlone) {
    start(veteranArea);
    const auto speakers = [](const Json& reply) {
        std::set<int> areas;
        for (const Json& row : reply["info"].elements()) areas.insert(row.integer(3));
        return areas;
    };
    // The set is compared whole, so a speaker from a third area fails the test as surely as a
    // missing one.
    EXPECT_EQ(speakers(command("0202_CT", Json::object({{"rankType", 3}}))),
              (std::set<int>{veteranArea - 1, veteranArea}));
    // Across the areas all of them speak.
    EXPECT_GT(speakers(command("0010_CT")).size(), 2);
}

TEST_F(WorldTest, AContestsAwardIsClaimedFromTheSecondTheContestEnds) {
    start(veteranArea);
    const Json claim = Json::object({{"rankType", 3}, {"rewardType", 1}, {"areaType", veteranArea}});
    const Time contestEnd = startOfDay(noon) + 3 * day;
    // The two sides of the boundary: the last second of the contest refuses, the next one pays.
    now = contestEnd - 1;
    EXPECT_THROW(command("010112_RC", claim), Refusal);
    now = contestEnd;
    EXPECT_TRUE(command("010112_RC", claim)["reward"].isArray());
}

TEST_F(WorldTest, APalaceTitleHasOneHolderAndARoleThatWinsOneTakesItsSeat) {
    start(veteranArea);
    patch(fmt::format(R"({{"props": {{"62": 1}}, "propTimes": {{"62": {}}}}})", now));
    const Json rows = command("091200_N")["info"];
    std::map<int, std::vector<int>> holders;
    for (const Json& row : rows.elements()) holders[row.integer(1)].push_back(row.integer(2));
    for (const auto& [titleID, users] : holders) EXPECT_EQ(users.size(), 1U) << titleID;
    // `operator[]` adds an empty list when title 62 is missing, so that case fails the comparison
    // like a wrong holder does.
    EXPECT_EQ(holders[62], std::vector{role.integer("userID")});
    EXPECT_EQ(holders.count(193) + holders.count(194), 0U) << "the palace opens on its first tab";
}

TEST_F(WorldTest, AttributesFollowEveryChangeOfWhatTheyComeFrom) {
    start(veteranArea);
    // Worked out afresh: a role of its own number has never been seen.
    const auto fresh = [&] {
        // The copy's number moves on with a count kept in `shared`, so a second copy does not meet
        // the attributes worked out for the first.
        Json copy = role;
        copy.set("userID", copy.integer("userID") + 1'000 + increase(shared, "copies"));
        return roleAttributes(makeCall(), copy);
    };
    const Attributes first = roleAttributes(makeCall(), role);
    EXPECT_EQ(first, fresh());

    // Changed through a reference taken before the attributes were worked out.
    Json& servant = role.edit("servants").edit("1");
    // Asked for again with nothing changed, so that a kept value is in place when the old
    // reference writes to the role.
    EXPECT_EQ(roleAttributes(makeCall(), role), first);
    servant.set("lv", servant.integer("lv", 1) + 50);
    const Attributes levelled = roleAttributes(makeCall(), role);
    EXPECT_GT(levelled.total(), first.total());
    EXPECT_EQ(levelled, fresh());

    // While the role is shared with a copy of it, as between commands, and after it parts from it.
    const Json between = role.share();
    EXPECT_EQ(roleAttributes(makeCall(), role), levelled);
    // These writes part the role from `between`, which must go on giving the attributes from
    // before them.
    role.edit("wives").edit("1").set("favor", 1'000'000);
    role.edit("children").edit("2").set("force", 12'345);
    const Attributes changed = roleAttributes(makeCall(), role);
    EXPECT_NE(changed, levelled);
    EXPECT_EQ(changed, fresh());
    // The role as it was and as it is take turns without taking each other's.
    EXPECT_EQ(roleAttributes(makeCall(), between), levelled);
    EXPECT_EQ(roleAttributes(makeCall(), role), changed);
}

TEST_F(WorldTest, AValueKeptOfARoleIsWorkedOutAgainOnceTheRoleChanges) {
    start(freshArea);
    KeptByRole<Amount, int> kept;
    // Counts the calculations, since a kept value and a new one look alike from outside. The two
    // calls before `share()` make 2, the first one after it makes 3 and the repeat adds none.
    int works = 0;
    const auto valueOf = [&](const Json& of, int key = 1) {
        return kept.get(makeCall(), key, "account", of, [&] {
            ++works;
            return of.amount("gold");
        });
    };
    role.set("gold", 5);
    EXPECT_EQ(valueOf(role), 5);
    role.set("gold", 6);
    EXPECT_EQ(valueOf(role), 6) << "a role of the command's own is never kept";

    // Between commands, the role is shared with the world before it.
    Json between = role.share();
    EXPECT_EQ(valueOf(role), 6);
    EXPECT_EQ(valueOf(role), 6);
    EXPECT_EQ(works, 3);
    EXPECT_EQ(valueOf(role, 2), 6) << "each key has its own";
    EXPECT_EQ(works, 4);
    role.set("gold", 7);
    // Sharing again after the change lets the new value be kept. It is the fifth calculation, and
    // the passing of a day does not cause a sixth.
    between = role.share();
    EXPECT_EQ(valueOf(role), 7);
    now += day;
    EXPECT_EQ(valueOf(role), 7);
    EXPECT_EQ(works, 5);
}

TEST_F(WorldTest, WhatEditGaveStaysTheWorldsWhateverIsWorkedOutFromTheRoleMeanwhile) {
    start(veteranArea);
    // As a command starts: the role is shared with the world before it, and found again through `edit`.
    const Json before = area.share();
    Json& own = area.edit("roles").edit("account");
    // The fixture's `role` was taken before the area was shared, so calls have to be pointed at
    // the role that `edit` has just given.
    actor = &own;
    Json& servant = own.edit("servants").edit("1");
    const int lv = servant.integer("lv", 1), secondLV = own["servants"]["2"].integer("lv", 1);
    const Attributes first = roleAttributes(makeCall(), own);
    // The result is not needed. The call stands for work that reads the roles while `servant` is
    // still held.
    areaPlayers(makeCall());
    own.edit("servants").edit("2").set("lv", secondLV + 1);
    // Written through the reference taken before all that work; it must reach `own` and leave
    // `before` as it was.
    servant.set("lv", lv + 50);
    EXPECT_EQ(own["servants"]["1"].integer("lv"), lv + 50);
    EXPECT_GT(roleAttributes(makeCall(), own).total(), first.total());
    const Json& servantsBefore = before["roles"]["account"]["servants"];
    EXPECT_EQ(servantsBefore["1"].integer("lv", 1), lv);
    EXPECT_EQ(servantsBefore["2"].integer("lv", 1), secondLV);
}

/// With the client's own model beside the world.
class SnapshotTest : public WorldTest {
protected:
    // Puts the server's tables into the form the client loads, with rows by position, and then
    // applies the login snapshot. The tables go first, so the model has its configuration when the
    // role arrives.
    void logIn() {
        Json store;
        for (const TableEntry& entry : tableEntries()) {
            store.set(entry.id,
                      Json::array({entry.id, "1", positionalRows(entry.schema, tables.records(entry.schema.name))}));
        }
        serverData().loadAllConfig({}, store);
        ASSERT_TRUE(roleDataMapping(command("010102")));
    }

    void expectSameAttributes() {
        const Attributes client{userModel().getForce(), userModel().getBrains(), userModel().getPolitical(),
                                userModel().getCharm()};
        // The server's four values are compared one by one with the client's, so two errors that
        // cancel out in the total still show.
        EXPECT_EQ(roleAttributes(makeCall(), role), client);
        EXPECT_EQ(totalFavor(role), userModel().getFavor());
    }

    LinkFixture client_;
    ClientData clientData_;
};

TEST_F(SnapshotTest, ANewRoleAgreesWithTheClient) {
    start(freshArea);
    logIn();
    EXPECT_EQ(userModel().getUnLockServant().size(), 5U);
    expectSameAttributes();
}

TEST_F(SnapshotTest, AVeteranAgreesWithTheClientBeforeAndAfterAwards) {
    start(veteranArea);
    patch(R"({"academyLv": 3, "wives": {"1": {"skills": {"3": 7}}}, "servants": {"30": {"halos": {"5": 4}}}})");
    logIn();
    EXPECT_EQ(userModel().getOfficeName(), "正五品");
    expectSameAttributes();

    Awards awards = {AwardTuple::of(35, ServantAward::unlock, 1), AwardTuple::of(35, ServantAward::lv, 12),
                     AwardTuple::of(6, WifeAward::favor, 95), AwardTuple::of(20, WifeAward::favor, 5)};
    // Goes through the servant award codes 1 to 29, each with its own code as the amount, so
    // mixing up two codes changes the sums.
    for (int code = 1; code <= 29; ++code) awards.push_back({AwardKind::servant, 30, code, code});
    Call call = makeCall();
    // The client is given what `give` returned and not the list above, so both sides apply the
    // awards as the server granted them.
    userModel().award(parseAwards(give(call, awards).elements()));
    expectSameAttributes();
}

}  // namespace
}  // namespace tavorin::server
