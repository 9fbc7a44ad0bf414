#include "base/attributes.h"
#include "base/household.h"
#include "features/demonHunt.h"
#include "localServer/worldFixture.h"

namespace tavorin::server {
namespace {

class DemonWorld : public WorldTest {
protected:
    DemonWorld() {
        start(veteranArea);
        patch(R"({"alliance": {"allianceID": 7, "position": 4}})");
    }

    /// An enemy of the role's alliance with `hp` of 6,000,000 left when it was last looked at, `ago` seconds before.
    void meet(Amount hp, Time ago) {
        Call call = makeCall();
        demon::Hunter hunter(call);
        Json& found = demon::hunt(call).edit("found");
        found = Json::array();
        found.push(Json::object({{"npcIndex", 1},
                                 {"npcID", 2},
                                 {"finderID", hunter.userID()},
                                 {"finder", hunter.nickName()},
                                 {"allianceID", 7},
                                 {"seen", now - ago},
                                 {"hp", hp},
                                 {"full", 6'000'000}}));
        hunter.state().set("fighting", 1);
    }
};

// A strike lands on the HP that its striker last saw, so a hit kills only what it reaches and reads no more than it;
// the alliance's blows since that look land after it, as a share of the full HP for each second.
TEST_F(DemonWorld, AStrikeLandsOnTheHPLastSeenAndTheAlliesBlowsAfterIt) {
    constexpr Amount allies13s = 6'000'000 * 13 / 900;
    struct Case {
        Amount hpBeyondHit;
        Time ago;
        bool isKill;
        Amount damageBeyondHit;
        Amount hpAfter;
    };
    const Case cases[] = {
        {0, 13, true, 0, 0},                           // killed, reading the HP that it had
        {-1, 0, true, -1, 0},                          // no more than the HP
        {200'000, 13, false, 0, 200'000 - allies13s},  // the allies' blows after it
        {200'000, 0, false, 0, 200'000},               // no time, no blows
        {1, 13, false, 0, 0},                          // the allies finish what it left
    };
    // A servant strikes once a day, so each case has one of its own.
    const std::vector<int> servants = idsOf(role["servants"]);
    ASSERT_GE(servants.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        const int servant = servants[index];
        const Amount hit = servantFightValue(makeCall(), role, servant);
        meet(hit + test.hpBeyondHit, test.ago);
        const Json reply = command("091609", Json::object({{"servantID", servant}}));
        EXPECT_EQ(reply["info"].integer(4) == 1, test.isKill) << index;
        EXPECT_EQ(reply["info"].amount(7), hit + test.damageBeyondHit) << index;
        EXPECT_EQ(reply["npc"].amount(3), test.hpAfter) << index;
    }
}

// Another's kill can land between the striker's last look and the strike: the strike is answered, not refused, so that
// the screen can show the kill board, and it hits nothing, earns nothing and leaves the servant its turn.
TEST_F(DemonWorld, AStrikeOnAnEnemyKilledByAnotherHitsNothingAndKeepsTheServantsTurn) {
    const int servant = idsOf(role["servants"]).front();
    meet(0, 0);
    {
        Call call = makeCall();
        demon::hunt(call).edit("found").edit(1).set("killer", "柳如煙");
    }
    const Json before = role["demon"];
    const Json totals = area["demonTotals"];
    const Json reply = command("091609", Json::object({{"servantID", servant}}));
    EXPECT_NE(reply["info"].integer(4), 1);
    EXPECT_EQ(reply["info"].amount(6), 0);
    EXPECT_EQ(reply["info"].amount(7), 0);
    EXPECT_EQ(reply["info"][5].size(), 0);
    EXPECT_LE(reply["npc"].amount(3), 0);
    EXPECT_EQ(reply["npc"].text(5), "柳如煙");
    EXPECT_EQ(role["demon"]["points"], before["points"]);
    EXPECT_EQ(area["demonTotals"], totals);

    // The turn it kept strikes the next enemy.
    const Amount hit = servantFightValue(makeCall(), role, servant);
    meet(hit + 1, 0);
    EXPECT_EQ(command("091609", Json::object({{"servantID", servant}}))["info"].amount(7), hit);
}

}  // namespace
}  // namespace tavorin::server
