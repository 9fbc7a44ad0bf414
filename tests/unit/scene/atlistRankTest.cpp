/*
 * Tests the ranking sprints against a small set of tables: which are open at a given second, which
 * the screen shows, which ranks earn a prize and what a claim changes. The fixture loads the
 * tables, sets the clock and maps an entry reply, and the tests then move the clock, set states or
 * answer requests. Type 5, the alliances' sprint, follows claim rules of its own. Award checks
 * read the shared player's gold.
 */
#include <gmock/gmock.h>

#include "scene/active/atlistRank/atlistRankViewModel.h"
#include "support/playerFixture.h"

namespace tavorin::atlistRank {
namespace {

// The times in the tables below are written out around this second, so changing it means changing
// them as well.
constexpr GameTime start = 9'000'000;

// Power (1) runs, the alliances' sprint (5) is in its claims, and intimacy (2) has no award row.
constexpr std::string_view sprintTables = R"({
    "activeTime": [{"activeType": 1, "activeDetail": [
        {"smallType": 1, "aStart": 9000000, "aEnd": 9100000, "iEnd": 9200000, "computeTime": 3600},
        {"smallType": 5, "aStart": 8800000, "aEnd": 8900000, "iEnd": 9000000, "computeTime": 3600},
        {"smallType": 2, "aStart": 8800000, "aEnd": 9100000, "iEnd": 9200000, "computeTime": 3600},
        {"smallType": 1, "aStart": 1, "aEnd": 2, "iEnd": 3, "computeTime": 3600},
        {"smallType": 3, "aStart": 9000001, "aEnd": 9100000, "iEnd": 9200000, "computeTime": 3600}]}],
    "rankGrowth": [
        {"rankType": 1, "rankDetail": [{"min": 1, "max": 1, "rewardFormat": [[1, 4, 0, 100]]},
                                       {"min": 2, "max": 20, "rewardFormat": [[1, 4, 0, 10]]}]},
        {"rankType": 3, "rankDetail": [{"min": 1, "max": 5, "rewardFormat": []}]}],
    "rankGrowth2": [
        {"rankType": 5, "rankDetail": [{"min": 1, "max": 3, "getAllianceRankreward": [
            {"position": 1, "rewardFormat": [[1, 4, 0, 50]]}, {"position": 4, "rewardFormat": [[1, 4, 0, 20]]},
            {"position": 4, "rewardFormat": [[1, 4, 0, 30]]}]}]}]
})";

class AtlistRankTest : public PlayerFixture {
protected:
    AtlistRankTest() {
        loadSmallTables(sprintTables);
        // Starting from nothing lets the claim test read the award straight from the total.
        player.gold = 0;
        timelib::setCurTime(start);
        // Each row begins with the type and the rank: type 1 stands at 7 and type 5 at 2. Type 3
        // has no row here, which the test of the screen needs.
        model->mappingEnter(R"({"info": [[1, 7, 0], [5, 2, 0], [2, 1, 0]]})"_json);
    }

    Ref<AtlistRankViewModel> model = make<AtlistRankViewModel>();
};

TEST_F(AtlistRankTest, SprintsAreOpenFromTheirStartToTheEndOfClaimsBothIncluded) {
    const auto types = [&] {
        std::vector<int> open;
        for (const ActiveWindow& window : model->getOpenAcctive()) open.push_back(window.smallType);
        return open;
    };
    EXPECT_EQ(types(), (std::vector{1, 5, 2}));  // 3 starts a second later; 1's old window is long over.
    timelib::setCurTime(start + 1);
    EXPECT_EQ(types(), (std::vector{1, 2, 3}));  // 5 closed one second after its end of claims.
    // One second past the claims of types 1, 2 and 3, which all end at 9200000, so nothing is
    // open.
    timelib::setCurTime(9'200'001);
    EXPECT_FALSE(model->getIsOpen());
    // The lookup goes by type alone, so it finds the window although it has closed, and gives null
    // for a type that the tables lack.
    EXPECT_EQ(model->getRankActiveConfig(1)->aEnd, 9'100'000);  // The first window of a type.
    EXPECT_EQ(model->getRankActiveConfig(4), nullptr);
}

TEST_F(AtlistRankTest, TheScreenLeavesOutASprintWithoutItsEntryRowOrAwardRow) {
    timelib::setCurTime(start + 1);
    // 2 has no award row, 3 no entry row: it began after the entry reply.
    ASSERT_EQ(model->shownSprints().size(), 1u);
    EXPECT_EQ(model->shownSprints()[0].smallType, 1);
}

TEST_F(AtlistRankTest, RanksQualifyUpToThePrizeLine) {
    EXPECT_EQ(model->prizeLine(1), 20);
    EXPECT_EQ(model->prizeLine(5), 3);
    EXPECT_EQ(model->prizeLine(2), 0);
    // A rank can come as a number or as text. The text 20 counts like the number, while text that
    // is no number means unranked and never qualifies.
    for (const auto& [rank, qualifies] : {std::pair{NumberOrText(20.0), true},
                                          {NumberOrText(21.0), false},
                                          {NumberOrText(std::string("20")), true},
                                          {NumberOrText(std::string("未上榜")), false}}) {
        EXPECT_EQ(model->checkInRankByRankType(rank, 1), qualifies) << rank.text();
    }
    // A claimed type no longer qualifies, but the rank test alone ignores the state.
    model->setState(1, claimed);
    EXPECT_FALSE(model->checkInRankByRankType(NumberOrText(1.0), 1));
    // The prize line is passed in here and the claimed state of type 1 plays no part, unlike in
    // checkInRankByRankType.
    EXPECT_TRUE(model->checkInRank(NumberOrText(1.0), 20, 1));
    EXPECT_FALSE(model->rankState(1));
}

TEST_F(AtlistRankTest, TheAlliancesSprintQualifiesOnlyOnceClaimableOrClaimed) {
    const NumberOrText within(2.0);
    const NumberOrText outside(9.0);
    // With the line at 3, rank 2 is within and rank 9 outside. The rank only matters while the
    // state is claimable; after allianceClaimed even rank 9 qualifies, and under the other two
    // states not even rank 2 does. rankState is true for claimable alone.
    for (const auto& [state, withinQualifies, outsideQualifies] : {std::tuple{notClaimed, false, false},
                                                                   {claimed, false, false},
                                                                   {claimable, true, false},
                                                                   {allianceClaimed, true, true}}) {
        model->setState(allianceType, state);
        EXPECT_EQ(model->checkInRank(within, 3, allianceType), withinQualifies) << state;
        EXPECT_EQ(model->checkInRank(outside, 3, allianceType), outsideQualifies) << state;
        EXPECT_EQ(model->rankState(allianceType), state == claimable) << state;
    }
}

TEST_F(AtlistRankTest, TheAlliancesTierPaysTheLastEntryOfAPosition) {
    const SprintTier& tier = model->getRankActiveAwardConfig(allianceType)->front();
    EXPECT_EQ(tier.positionReward(1), (Awards{AwardTuple::of(PlayerValue::gold, 50)}));
    // The tier lists position 4 twice, with 20 and then 30, and the later entry wins. A position
    // without an entry gives empty awards, not an error.
    EXPECT_EQ(tier.positionReward(4), (Awards{AwardTuple::of(PlayerValue::gold, 30)}));
    EXPECT_TRUE(tier.positionReward(2).empty());
    EXPECT_EQ(valueLabel(5), "經驗漲幅");
    EXPECT_EQ(valueLabel(10), "關卡進度");
}

TEST_F(AtlistRankTest, ARankListReplacesTheListAndTheTypesRank) {
    model->reqPlayerData(1, {});
    EXPECT_EQ(lastSent()["cmd"].asText(), "090701");
    EXPECT_EQ(lastSent()["rankType"].asInteger(), 1);
    // The list goes into tPlayerData, and info carries the player's own standing, which moves type
    // 1 from rank 7 to 2.
    reply(R"({"stat": 1, "rank": [["甲", 9, 300], ["乙", 4, 140]], "info": [2, 140]})"_json);
    ASSERT_EQ(model->data.tPlayerData.size(), 2u);
    EXPECT_EQ(model->data.tPlayerData[1].name, "乙");
    EXPECT_EQ(model->row(1).rank.text(), "2");
    // A lost or refused request keeps what was fetched.
    model->reqAllianceRank(allianceType, {});
    // The first request gets no answer at all and the second is refused with stat 0; neither may
    // clear the two rows fetched above.
    lose();
    model->reqAllianceRank(allianceType, {});
    reply(R"({"stat": 0, "msg": "尚未加入聯盟"})"_json);
    EXPECT_EQ(model->data.tPlayerData.size(), 2u);
    // This 2 comes from the entry reply's row for type 5, not from the list of type 1.
    EXPECT_EQ(model->row(allianceType).rank.text(), "2");
}

TEST_F(AtlistRankTest, AClaimSetsTheStateAndAwardsBeforeTheCompletion) {
    // The checks inside the completion would be skipped silently if it never ran, so the flag
    // proves that it did.
    bool checked = false;
    model->reqGetAtListAward(1, {*model, [&](const Json&) {
                                     EXPECT_EQ(model->row(1).state, claimed);
                                     EXPECT_EQ(player.gold, 100);
                                     checked = true;
                                 }});
    reply(R"({"stat": 1, "reward": [[1, 4, 0, 100]]})"_json);
    EXPECT_TRUE(checked);
    // The entry reply did not leave this sprint claimable, so the state is set by hand. The
    // refusal must then leave both it and the gold from the first claim as they were.
    model->setState(allianceType, claimable);
    model->reqAllianceAward(allianceType, {});
    EXPECT_EQ(lastSent()["cmd"].asText(), "090704");
    reply(R"({"stat": 0, "msg": "獎勵已領取"})"_json);
    EXPECT_EQ(model->row(allianceType).state, claimable);
    EXPECT_EQ(player.gold, 100);
}

}  // namespace
}  // namespace tavorin::atlistRank
