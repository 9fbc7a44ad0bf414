/*
 * Plays one boss event through its command handlers and checks the replies together with the
 * role's gold and props. Dropping a prop 32 takes 100 blood from the living boss and scores 100
 * points; the points pay for exchanges and set the rank. Moving `now` carries a test from one
 * day's boss to the next, through the tally and on to the event's end.
 */
#include <gmock/gmock.h>

#include "base/awards.h"
#include "base/servedPictures.h"
#include "engine/io/zip.h"
#include "localServer/worldFixture.h"
#include "support/linkFixture.h"

namespace tavorin::server {
namespace {

// Event 1 runs from yesterday for five days and is tallied for an hour; its boss has 20000 blood.
class BossEventWorld : public WorldTest {
protected:
    BossEventWorld() {
        start(freshArea);
        patch(R"({"gold": 1000})");
        // Has to cover the longest test, which drops 201: 200 to kill the boss and one more after
        // the kill.
        givePropsOf(32, 300);
    }

    void givePropsOf(int propID, int count) {
        Call call = makeCall();
        give(call, AwardTuple::prop(propID, count));
    }
    Json send(std::string_view cmd, Json::Members fields = {}) {
        fields.emplace("activityID", 1);
        return command(cmd, Json(std::move(fields)));
    }
    Amount propsHeld(int propID) { return propCount(role, propID); }

    // The last second at which a rank award is still refused; one second later it can be claimed.
    static constexpr Time claimStart = startOfDay(noon) + 5 * day - 1 + hour;
};

TEST_F(BossEventWorld, DropsWearTheSharedBossDownAndOnlyTheLastOneKills) {
    const Amount before = propsHeld(32);
    Json reply = send("091302", {{"propID", 32}});
    EXPECT_EQ(reply["info"].amount(1), 19'900);
    EXPECT_EQ(reply["info"].amount(6), 100);
    EXPECT_EQ(reply["info"].integer(7), 0);
    EXPECT_EQ(propsHeld(32), before - 1);
    EXPECT_EQ(reply["notice"].size(), 1);
    // A second command reads the same blood, so the drop was stored and not merely reported.
    EXPECT_EQ(send("091301")["info"].amount(1), 19'900);

    // These 198 drops bring the count to 199 and leave 100 blood, so the next one, the 200th, is
    // the kill.
    for (int drop = 2; drop < 200; ++drop) send("091302", {{"propID", 32}});
    reply = send("091302", {{"propID", 32}});
    EXPECT_EQ(reply["info"].amount(1), 0);
    EXPECT_EQ(reply["info"].integer(7), 1);
    // A drop that arrives after the kill still scores, but it is not the kill.
    reply = send("091302", {{"propID", 32}});
    EXPECT_EQ(reply["info"].integer(7), 0);
    EXPECT_FALSE(reply["info"].text(8).empty());
    // 201 drops of 100 points each, so the score passes the 20'000 blood the boss had.
    EXPECT_EQ(reply["rank"][1].amount(3), 20'100);

    // The box opens once, and the next day brings a new boss.
    EXPECT_EQ(send("091307")["reward"].size(), 2);
    EXPECT_EQ(send("091300")["info"].integer(2), 1);
    // Refused here because the box is already open; a day later the same command is refused while
    // the new boss has its full blood.
    EXPECT_THROW(send("091307"), Refusal);
    now += day;
    EXPECT_EQ(send("091301")["info"].amount(1), 20'000);
    EXPECT_EQ(send("091300")["info"].integer(2), 0);
    EXPECT_THROW(send("091307"), Refusal);
}

// Prop 71 costs nothing and stops at three; prop 35 costs 50, which takes the gold from 1000 to
// 950. Refused purchases leave no trace in `buy`, whose pairs are a prop and the count bought.
TEST_F(BossEventWorld, TheShopKeepsItsLimitsAndPrices) {
    for (int bought = 0; bought < 3; ++bought) send("091308", {{"propID", 71}});
    EXPECT_EQ(role.amount("gold"), 1000);  // The third prop is free.
    EXPECT_THROW(send("091308", {{"propID", 71}}), Refusal);
    send("091308", {{"propID", 35}});
    EXPECT_EQ(role.amount("gold"), 950);
    EXPECT_THROW(send("091308", {{"propID", 115}}), Refusal);  // Won on another screen.
    EXPECT_THROW(send("091308", {{"propID", 1}}), Refusal);
    EXPECT_EQ(send("091300")["buy"], R"([[71, 3], [35, 1]])"_json);
}

TEST_F(BossEventWorld, ExchangesSpendPointsWithinTheirLimits) {
    // There are no points yet. Five drops then make 500, the exchange takes 200 and leaves 300,
    // and the 50 that ends its tuple is the gold gained.
    EXPECT_THROW(send("091309", {{"exchangeID", 1}}), Refusal);
    for (int drop = 0; drop < 5; ++drop) send("091302", {{"propID", 32}});
    const Json reply = send("091309", {{"exchangeID", 1}});
    EXPECT_EQ(reply["info"], R"([300, [1, 4, 0, 50]])"_json);
    EXPECT_EQ(role.amount("gold"), 1050);
    EXPECT_EQ(send("091300")["info"].amount(1), 300);
}

TEST_F(BossEventWorld, RankAwardsWaitForTheTallyAndAreClaimedOnce) {
    send("091302", {{"propID", 32}});
    // The second value of a pair is the state of its award: 1 while it waits, 2 once it can be
    // claimed, 3 after the claim.
    EXPECT_EQ(send("091303")["my"], R"([[1, 1], ["未上榜", 1]])"_json);
    EXPECT_THROW(send("091305"), Refusal);
    now = claimStart;
    EXPECT_THROW(send("091305"), Refusal);
    now = claimStart + 1;
    EXPECT_EQ(send("091303")["my"][1], R"([1, 2])"_json);
    EXPECT_EQ(send("091305")["reward"].size(), 5);
    EXPECT_EQ(send("091303")["my"][1], R"([1, 3])"_json);
    EXPECT_THROW(send("091305"), Refusal);
    EXPECT_THROW(send("091306"), Refusal);  // No alliance.
    EXPECT_EQ(send("091304", {{"rankType", 1}})["my"], R"([1, 100, "測試"])"_json);
    // By now even the event's main screen is refused, not just its awards.
    now = startOfDay(noon) + 8 * day;
    EXPECT_THROW(send("091300"), Refusal);
}

TEST_F(BossEventWorld, EachEventNamesItsOwnArchiveOfItsOwnPictures) {
    const Json& rows = makeCall().table("allpowerful");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].text("activityUrl"), origin + "/multiActive/1_1.zip");

    const auto archive = packServedPictures("multiActive", archiveID("1_1.zip"));
    ASSERT_TRUE(archive);
    const auto entries = zip::unpack(*archive);
    ASSERT_TRUE(entries);
    std::vector<std::string> names;
    for (const zip::Entry& entry : *entries) names.push_back(entry.name);
    EXPECT_THAT(names, testing::IsSupersetOf({"bg1.jpg", "bg2.jpg", "btn1.png", "btn2.png", "btn2_over.png", "name.png",
                                              "role1.png", "role4.png", "32_effect.png", "115_effect.png", "btn3.png",
                                              "title1.png"}));
    // Only digits name a folder.
    for (const char* id : {"", "..", "1a", "../welfare/1001", "3"}) {
        // `3` consists of digits and still packs nothing, so the form of the name alone is not
        // enough.
        EXPECT_FALSE(packServedPictures("multiActive", id)) << id;
    }
}

}  // namespace
}  // namespace tavorin::server
