/*
 * Tests the contests between server areas: when they are listed, running and open for claims,
 * which tier a place earns, who may join and what a claim marks. The fixture loads small tables
 * and maps a hub reply, after which holdProp and placed set the two things a personal award
 * depends on. Role and area live outside the model, in the user's data and the runtime data, and
 * later calls build on them.
 */
#include <gmock/gmock.h>

#include "data/clientData.h"
#include "data/runtimeData.h"
#include "data/serverData.h"
#include "model/userModel.h"
#include "scene/active/multiListRank/multiListRankViewModel.h"
#include "scene/active/multiUI/multiUI.h"
#include "support/playerFixture.h"
#include "support/smallTables.h"
#include "tools/timelib.h"

namespace tavorin::multiRank {
namespace {

class ContestRules : public PlayerFixture {
protected:
    ContestRules() {
        // Contest 1 has times but no area configuration; only contest 3 has one, and its area 7
        // leads to the award rows. The tables must be loaded before the hub reply is mapped.
        loadSmallTables(R"({
"activeTime": [{"activeType": 9, "activeDetail": [
    {"smallType": 1, "iStart": 0, "aStart": 10, "aEnd": 20, "iEnd": 30},
    {"smallType": 3, "iStart": 100, "aStart": 200, "aEnd": 300, "iEnd": 400}]}],
"multiAreaConfig": [{"activeType": 3, "areaID": 7}],
"multiPerRankAward": [{"areaID": 7, "rankDetail": [{"min": 1, "max": 1, "rewardFormat": [[1, 4, 0, 100]]},
    {"min": 1, "max": 10, "rewardFormat": [[1, 4, 0, 50]]}, {"min": 11, "max": 20, "rewardFormat": [[1, 4, 0, 10]]}]}],
"multiAreaRankAward": [{"areaID": 7, "rankDetail": [{"rewardFormat": [[1, 4, 0, 9]]}, {"rewardFormat": [[1, 4, 0, 3]]}]}]})");
        user.initUserData();
        model->mappingEnter(hubReply);
    }

    // Awards the difference to the current number, so the player ends up with exactly count,
    // whatever was held before.
    void holdProp(Amount count) { user.award(AwardTuple::prop(entryProp, count - user.getPropNumber(entryProp))); }
    // The place is pasted in as raw JSON, so a place given as text must bring its own quotes.
    void placed(std::string_view place) {
        const Json reply = *Json::parse(fmt::format(R"({{"info": [{}]}})", place));
        // The award list's own mapping, without a server.
        model->mappingAwardList(reply);
    }

    // The same number stands in every rankInfo row below, and the two have to be changed together.
    static constexpr int entryProp = 45;
    // The rows belong to contests 1 to 3 by their order. The 1 in the third row marks the area
    // award of contest 3 as already claimed.
    const Json hubReply = *Json::parse(R"({"rankInfo": [[0, [0, 0], 45], [0, [0, 0], 45], [0, [1, 0], 45]],
                                           "info": ["http://127.0.0.1:9/cross"]})");
    Ref<MultiListRankViewModel> model = make<MultiListRankViewModel>();
};

TEST_F(ContestRules, OnlyTheListedYamenContestIsOffered) {
    // Second 15 lies inside the running time of contest 1, which still must not open the hub.
    for (const auto& [now, isOpen] : {std::pair{99, false}, {100, true}, {400, true}, {401, false}, {15, false}}) {
        timelib::setCurTime(now);
        EXPECT_EQ(model->getIsOpen(), isOpen) << now;
    }
}

TEST_F(ContestRules, PhasesIncludeTheEndSecondsOfRunningAndClaiming) {
    const ActiveWindow& window = *MultiListRankViewModel::getRankActiveConfig(3);
    using enum ActivePhase;
    for (const auto& [now, phase] : {std::pair{99, unlisted},
                                     {100, announced},
                                     {199, announced},
                                     {200, running},
                                     {300, running},
                                     {301, claiming},
                                     {400, claiming},
                                     {401, over}}) {
        EXPECT_EQ(window.phase(now), phase) << now;
    }
}

TEST_F(ContestRules, AwardsAreClaimedFromTheEndSecondOfTheContestToTheEndOfClaims) {
    const ActiveWindow& window = *MultiListRankViewModel::getRankActiveConfig(3);
    // Second 300 counts both as running and as open for awards, so this is not the same test as
    // the claiming phase, which begins at 301.
    for (const auto& [now, isOpen] : {std::pair{299, false}, {300, true}, {400, true}, {401, false}})
        EXPECT_EQ(window.awardsOpen(now), isOpen) << now;
}

TEST_F(ContestRules, TheLastMatchingTierCountsAndFarPlacesHaveNone) {
    // Tiers are numbered from 1, and 0 means none. Place 1 fits both the first tier, 1 to 1, and
    // the second, 1 to 10, and the later one counts. The text 7 is read as a number, but 10000+ is
    // not and earns nothing.
    for (const auto& [place, tier] :
         {std::pair{"1", 2}, {"10", 2}, {"11", 3}, {"20", 3}, {"21", 0}, {"\"10000+\"", 0}, {"\"7\"", 2}}) {
        placed(place);
        EXPECT_EQ(model->getMyRankType(3), tier) << place;
    }
    model->mappingAwardList(*Json::parse(R"({"info": []})"));
    EXPECT_EQ(model->getMyRankType(3), 0);
}

TEST_F(ContestRules, TheAreaAwardIsOpenToAllAndThePersonalOneNeedsThePropAndAPlace) {
    placed("5");
    EXPECT_EQ(model->rankState(3, AwardKind::area), ClaimState::claimed);
    EXPECT_EQ(model->rankState(1, AwardKind::area), ClaimState::claimable);
    // Place 5 is good enough for a tier, so the missing prop alone is what stops the award.
    EXPECT_EQ(model->rankState(3, AwardKind::personal), ClaimState::notEntitled);
    holdProp(1);
    EXPECT_EQ(model->rankState(3, AwardKind::personal), ClaimState::claimable);
    placed("\"10000+\"");
    EXPECT_EQ(model->rankState(3, AwardKind::personal), ClaimState::notEntitled);
}

TEST_F(ContestRules, TheRoleFollowsTheEntryPropAndTheHubKeepsAKnownArea) {
    // Asking has a side effect: the call writes the role into user.data, so it must be repeated
    // after the prop count changes.
    model->getIsCanJoin(3);
    EXPECT_EQ(user.data.isPlayer, ContestRole::spectator);
    holdProp(2);
    model->getIsCanJoin(3);
    EXPECT_EQ(user.data.isPlayer, ContestRole::participant);

    runtimeData().areaType = 22;
    EXPECT_EQ(MultiListRankViewModel::areaType(), 22);
    model->mappingEnter(*Json::parse(R"({"rankInfo": [], "info": ["http://x/cross", 21]})"));
    EXPECT_EQ(MultiListRankViewModel::areaType(), 21);
    // This reply gives an address but no area, so the 21 stays, while the address is still
    // replaced.
    model->mappingEnter(hubReply);
    EXPECT_EQ(MultiListRankViewModel::areaType(), 21);
    EXPECT_EQ(runtimeData().getAreaRankUrl(), "http://127.0.0.1:9/cross");
}

TEST_F(ContestRules, AClaimMarksOnlyItsAwardAndARefusalNone) {
    holdProp(1);
    placed("3");
    model->reqGetAtListAward(3, AwardKind::personal, {*this, [](const Awards&) {}});
    reply(*Json::parse(R"({"stat": 0, "msg": "尚未到達領獎時間"})"));
    EXPECT_EQ(model->rankState(3, AwardKind::personal), ClaimState::claimable);
    const Json sent = lastSent();
    EXPECT_EQ(sent.text("cmd"), "010112_RC");
    EXPECT_EQ(sent.integer("rewardType"), 2);

    // The refusal is shown in a message that is pressed away before the claim is tried again.
    netView.pressOk();
    model->reqGetAtListAward(3, AwardKind::personal, {*this, [](const Awards&) {}});
    reply(*Json::parse(R"({"stat": 1, "reward": [[1, 4, 0, 50]]})"));
    EXPECT_EQ(model->rankState(3, AwardKind::personal), ClaimState::claimed);
    // The area award has a state of its own, which the personal claim does not touch.
    EXPECT_EQ(model->rankState(1, AwardKind::area), ClaimState::claimable);
}

TEST_F(ContestRules, DetailsTextsNameThePropAndTheGrowth) {
    const DetailsTexts texts = model->getActiveDetailsText(3);
    EXPECT_THAT(texts.rules, testing::HasSubstr("衙門分數漲幅將計入對應區服中"));
    EXPECT_THAT(texts.noProp, testing::EndsWith("】\n無法參加本次活動"));
}

TEST(ContestTotals, AbsentTotalsAreBothAreasAtNought) {
    // A null reply still gives two rows, for areas 1 and 2, so callers can read both without
    // checking the size.
    const auto totals = multiUI::parseTotals(Json());
    ASSERT_EQ(totals.size(), 2U);
    EXPECT_EQ(totals[0].areaType, 1);
    EXPECT_EQ(totals[1].total, 0);
    EXPECT_EQ(multiUI::parseTotals(*Json::parse("[[22, 5000000000], [21, 7]]"))[0].total, 5'000'000'000);
}

}  // namespace
}  // namespace tavorin::multiRank
