#include <gmock/gmock.h>

#include "base/players.h"
#include "localServer/worldFixture.h"

namespace tavorin::server {
namespace {

using AllianceWorld = WorldTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(AllianceWorld, APasswordIsKeptHashedAndChecked) {
    start(freshArea);
    patch(R"({"gold": 1000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}, {"isRandom", 1}}));
    EXPECT_EQ(role.amount("gold"), 500);
    EXPECT_THAT(area.dump(), Not(HasSubstr("secret77")));
    EXPECT_EQ(command("180208", Json::object({{"pwd", "secret77"}}))["pwdMsg"].integer(1), 1);
    EXPECT_EQ(command("180208", Json::object({{"pwd", "secret78"}}))["pwdMsg"].integer(1), 0);
    EXPECT_THROW(command("180205", Json::object({{"pwd", "secret78"}})), Refusal);
    command("180205", Json::object({{"pwd", "secret77"}}));
    EXPECT_EQ(role["alliance"].integer("allianceID"), 0);
}

TEST_F(AllianceWorld, APlayersCardNamesTheAllianceThatThePlayerIsIn) {
    start(freshArea);
    patch(R"({"gold": 1000})");
    const auto allianceOnCard = [this](int userID) {
        return command("120102", Json::object({{"userID", userID}}))["info"].text(17);
    };
    const int own = role.integer("userID");
    EXPECT_EQ(allianceOnCard(own), "");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    EXPECT_EQ(allianceOnCard(own), "金蘭社");
    EXPECT_EQ(allianceOnCard(computerPlayers(freshArea).front().userID), "青雲閣");
}

TEST_F(AllianceWorld, LeavingBarsJoiningUntilTheCoolDownEnds) {
    start(freshArea);
    patch(R"({"gold": 1000, "allianceCoolTime": 60})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180201", Json::object({{"requestUserID", 0}, {"opType", 3}}));
    // The leader cannot quit, only disband.
    EXPECT_THROW(command("180303"), Refusal);
    command("180205", Json::object({{"pwd", "secret77"}}));
    EXPECT_THROW(command("180103", Json::object({{"allianceID", 1}})), Refusal);
    now += 61;
    const Json reply = command("180103", Json::object({{"allianceID", 1}}));
    EXPECT_EQ(reply["info"].size(), 0);
    EXPECT_EQ(command("180102", Json::object({{"allianceID", 1}, {"queryType", 2}}))["request"].integer(1), 1);
}

TEST_F(AllianceWorld, ABossIsOpenedOnceADayAndFleesAtHalfPastEleven) {
    start(freshArea);
    patch(R"({"gold": 5000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180501", Json::object({{"bossLV", 1}, {"openType", 2}}));
    EXPECT_EQ(role.amount("gold"), 4400);
    EXPECT_THROW(command("180501", Json::object({{"bossLV", 1}, {"openType", 2}})), Refusal);
    now = startOfDay(now) + 23 * hour + 30 * minute;
    EXPECT_EQ(command("180502", Json::object({{"bossLV", 1}}))["boss"].integer(2), 3);
    now += hour;
    EXPECT_EQ(command("180502", Json::object({{"bossLV", 1}}))["boss"].integer(2), 0);
}

TEST_F(AllianceWorld, ADonationIsOneADay) {
    start(freshArea);
    patch(R"({"gold": 5000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180104", Json::object({{"buildID", 1}}));
    EXPECT_EQ(command("180000")["info"].integer(6), 1);
    EXPECT_THROW(command("180104", Json::object({{"buildID", 2}})), Refusal);
    now = startOfDay(now) + day + hour;
    EXPECT_EQ(command("180000")["info"].integer(6), 0);
    EXPECT_EQ(command("180300")["member"][1].integer(7), 0);
    command("180104", Json::object({{"buildID", 2}}));
    EXPECT_EQ(command("180000")["info"].integer(6), 2);
}

TEST_F(AllianceWorld, LeavingCostsHalfTheContributionAndTheRestGoesAlong) {
    start(freshArea);
    patch(R"({"gold": 5000, "allianceCoolTime": 60})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180104", Json::object({{"buildID", 3}}));
    command("180205", Json::object({{"pwd", "secret77"}}));
    now += 61;
    const Json info = command("180100", Json::object({{"name", "金蘭新社"}, {"pwd", "secret88"}}))["info"];
    EXPECT_EQ(info.amount(4), 200);
    EXPECT_EQ(info.amount(5), 400);
}

}  // namespace
}  // namespace tavorin::server
