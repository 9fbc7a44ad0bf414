/*
 * Tests the arena, first within one area and then between two. The duel test needs no world: it
 * fights random duels with the server's code and has the client replay them from the same seed.
 * The worlds below it start from a veteran role and drive the arena by commands, where a fight is
 * opened, duels follow and its end clears `fight`. CrossYamenWorld builds on the same start but
 * sends the cross-area commands and compares the text of refusals.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/awards.h"
#include "base/contestAreas.h"
#include "base/duels.h"
#include "base/players.h"
#include "frame/feature.h"
#include "localServer/worldFixture.h"
#include "scene/map/yamen/duelReplay.h"

namespace tavorin::server {
namespace {

// The server fights each duel with its own code; the client must replay the same hits from the seed.
TEST(YamenDuels, TheClientReplaysTheServersHits) {
    // A fixed seed gives the same duels on each run of a build. The draws follow the order of the
    // fields below, so moving a field changes the duels.
    std::mt19937 random(5);
    for (int duel = 0; duel < 60; ++duel) {
        // Both bounds can be drawn, so `pick(0, 3) * 10` gives 0, 10, 20 or 30.
        const auto pick = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
        const Duelist own{.lv = pick(60, 120),
                          .hp = pick(5'000, 60'000),
                          .bookTotal = pick(0, 80),
                          .critChance = static_cast<double>(pick(0, 30)),
                          .critBonus = static_cast<double>(pick(0, 90)),
                          .attackBonus = static_cast<double>(pick(0, 3) * 10),
                          .skillBonus = static_cast<double>(pick(0, 3) * 10)};
        // The rival gets no attack or skill bonus: the replay takes these as an argument of their
        // own, filled from `own`.
        const Duelist rival{.lv = pick(60, 120),
                            .hp = pick(5'000, 30'000),
                            .bookTotal = pick(0, 80),
                            .critChance = static_cast<double>(pick(0, 30)),
                            .critBonus = static_cast<double>(pick(0, 90))};
        const std::int64_t seed = pick(1, 40'000'000);
        const DuelOutcome outcome = fightDuel(own, rival, seed);
        const yamen::DuelScript script =
            yamen::replayDuel({.lv = own.lv,
                               .curHP = own.hp,
                               .maxHP = own.hp,
                               .totalBookAttr = own.bookTotal,
                               .critRatio = own.critChance,
                               .critAdd = own.critBonus},
                              {.lv = rival.lv,
                               .curHP = rival.hp,
                               .maxHP = rival.hp,
                               .totalBookAttr = rival.bookTotal,
                               .critRatio = rival.critChance,
                               .critAdd = rival.critBonus},
                              {.fightAdd = own.attackBonus, .skillAdd = own.skillBonus}, seed);
        // The counts are settled first, and the assertion stops the test there, so the loop cannot
        // read past the shorter list.
        ASSERT_EQ(std::ssize(script.hits), outcome.hits.size()) << "seed " << seed;
        // `outcome.hits` counts from one and `script.hits` from zero, hence `k - 1`. The fourth
        // value of a server hit is its damage.
        for (int k = 1; k <= outcome.hits.size(); ++k)
            ASSERT_EQ(script.hits[static_cast<std::size_t>(k - 1)].damage, outcome.hits[k].amount(4))
                << "seed " << seed;
    }
}

class YamenWorld : public WorldTest {
protected:
    YamenWorld() { start(veteranArea); }

    // Looked up anew on each use, so a test sees the arena as the last command left it.
    Json& arena() { return role.edit("yamen"); }

    // Takes up the offered case. 130101 has to come first, because the offer and the servant are
    // read from the state it leaves. The inner 130100 also uses `request`, but it has returned
    // before the outer command fills that in.
    Json capture() {
        command("130101");
        return command("130103", Json::object({{"fightType", 1},
                                               {"enemyUserID", arena().integer("offer")},
                                               {"servantID", command("130100")["info"].integer(1)}}));
    }
};

TEST_F(YamenWorld, AFightTakesItsTokenAndItsServant) {
    const Json enemy = arena()["enemies"][1];
    // Counted before the refused fight as well, so a single token gone afterwards shows that the
    // refusal took none.
    const Amount tokens = propCount(role, 45);
    EXPECT_THROW(command("130103", Json::object({{"fightType", 2}, {"enemyUserID", 12}, {"servantID", 5}})), Refusal);
    command("130103", Json::object({{"fightType", 2}, {"enemyUserID", enemy[1]}, {"servantID", 5}}));
    EXPECT_EQ(propCount(role, 45), tokens - 1);
    // Same enemy, another servant: refused while the first fight is still open, and the checks
    // below find servant 5 in place.
    EXPECT_THROW(command("130103", Json::object({{"fightType", 2}, {"enemyUserID", enemy[1]}, {"servantID", 6}})),
                 Refusal);
    EXPECT_EQ(command("130100")["info"].integer(5), 1);
    EXPECT_EQ(command("130100")["info"].integer(1), 5);
}

TEST_F(YamenWorld, OneBuffBetweenDuelsAndAComboAwardOnlyWhenEarned) {
    capture();
    EXPECT_THROW(command("130106"), Refusal);
    const Amount gold = role.amount("gold");
    const Json bought = command("130105", Json::object({{"index", 1}}));
    EXPECT_EQ(role.amount("gold"), gold - 20);
    EXPECT_EQ(bought["info"].integer(2), 10);
    // A different buff is refused too, as no duel has been fought since the first one was bought.
    EXPECT_THROW(command("130105", Json::object({{"index", 2}})), Refusal);
    const Json duel = command("130104", Json::object({{"index", 1}}));
    EXPECT_GT(duel["sequence"][4].size(), 0);
    // The duel can go either way, so two fields are tied together instead: `info[5]` is null
    // exactly when the second value is above zero.
    EXPECT_TRUE(duel["info"][5].isNull() == (duel["info"].integer(2) > 0));
}

TEST_F(YamenWorld, OneKeyCaptureGivesATokenForEachComboReached) {
    capture();
    const Amount tokens = propCount(role, 46);
    const Json reply = command("130111");
    int props = 0;
    // A first value of 2 marks a prop. Tuples are counted, not their amounts, so each must stand
    // for one token.
    for (const Json& tuple : reply["lotteryReward"].elements()) props += tuple.integer(1) == 2 ? 1 : 0;
    EXPECT_EQ(propCount(role, 46), tokens + props);
    EXPECT_TRUE(arena()["fight"].isNull());
    EXPECT_THROW(command("130111"), Refusal);
}

}  // namespace
}  // namespace tavorin::server

namespace tavorin::server {
namespace {

/// The same arena between two areas, for a participant.
class CrossYamenWorld : public YamenWorld {
protected:
    CrossYamenWorld() { patch(R"({"props": {"280": 1, "115": 3}})"); }

    Json cross(int number, Json fields = Json::object()) {
        // Pads the number to two digits: 1 becomes `010101_RC` and 10 becomes `010110_RC`.
        const std::string cmd = fmt::format("0101{:02}_RC", number);
        fields.set("cmd", cmd);
        return command(cmd, std::move(fields));
    }
    // Returns the reason because several rules can refuse the same command, and EXPECT_THROW would
    // not tell them apart. Other exceptions pass through and fail the test.
    std::string refusalOf(int number, Json fields = Json::object()) {
        try {
            cross(number, std::move(fields));
        } catch (const Refusal& refusal) {
            return refusal.what();
        }
        return "";
    }
};

TEST_F(CrossYamenWorld, TheDaysCasesRunOutAndOnlyTheOtherAreaIsFought) {
    const int ownAreaPlayer = computerPlayers(areaType)[0].userID;
    EXPECT_EQ(refusalOf(3, Json::object({{"fightType", 5}, {"enemyUserID", ownAreaPlayer}, {"servantID", 5}})),
              "只能審理他區玩家");
    // Nor is a player of the own area found by number for a chase.
    EXPECT_EQ(refusalOf(10, Json::object({{"goalUserID", ownAreaPlayer}, {"goalAreaType", areaType}})),
              "玩家編號不存在");
    // Patched in after the refusals above, so the day's limit cannot be what caused them.
    patch(R"({"daily": {"areaYamen": {"cases": 6}}})");
    EXPECT_EQ(refusalOf(1), "今日審案已達上限");
    EXPECT_EQ(refusalOf(3, Json::object({{"fightType", 4}, {"enemyUserID", 0}, {"servantID", 1}})), "今日審案已達上限");
}

TEST_F(CrossYamenWorld, TheOwnLineOfTheContestRankingCountsTheArenaScore) {
    patch(R"({"areaYamen": {"score": 63500}})");
    const Json ranking = command("010113_RC", Json::object({{"cmd", "010113_RC"}, {"rankType", 3}}));
    EXPECT_EQ(ranking["info"].amount(2), 63'500);
    const Json& rows = ranking["rank"];
    ASSERT_GE(rows.size(), ranking["info"].integer(1));
    // The first value of `info` is the role's rank, and rows count from one, so it leads straight
    // to the role's own line.
    EXPECT_EQ(rows[ranking["info"].integer(1)].amount(5), role.amount("userID"));
    EXPECT_EQ(rows[ranking["info"].integer(1)].amount(4), 63'500);
}

TEST_F(CrossYamenWorld, TheStreakNamesBothAreasAndTheLookUpOutlastsTheFighting) {
    const Json board = cross(8);
    const Json& banner = board["canRankList"];
    ASSERT_EQ(banner.size(), 5);
    // Areas are paired odd with the even one after it: 3 fights 4, and 4 fights 3.
    const int other = areaType % 2 == 1 ? areaType + 1 : areaType - 1;
    EXPECT_EQ(banner.integer(4), other);     // The made-up notices are won by the other area...
    EXPECT_EQ(banner.integer(5), areaType);  // ...against the player's own.
    for (const Json& row : board["info"].elements()) EXPECT_EQ(row.integer(12), other);

    // One second past the end of the contest, opening a case is refused while looking up a rival
    // still answers.
    now = contestWindow(makeCall(), 3).amount("aEnd") + 1;
    EXPECT_EQ(refusalOf(1), "區服衙門活動已結束！");
    const int rival = computerPlayers(other)[0].userID;
    EXPECT_EQ(cross(10, Json::object({{"goalUserID", rival}}))["enemy"].text(1), computerPlayers(other)[0].nickName);
}

}  // namespace
}  // namespace tavorin::server
