/*
 * Exercises the alliance commands, from founding and passwords to donations, bosses, admission and
 * disbanding, and checks both the replies and the stored rows. The first tests act as a single
 * role. The later ones add a second player of the same area and choose who acts by pointing the
 * fixture's `actor` at one of the two roles. Both roles and the alliances live in the same area,
 * so what one player does can be read at once in the other's role.
 */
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
    // The whole area is searched, so the plain password may not turn up in any row of it.
    EXPECT_THAT(area.dump(), Not(HasSubstr("secret77")));
    EXPECT_EQ(command("180208", Json::object({{"pwd", "secret77"}}))["pwdMsg"].integer(1), 1);
    EXPECT_EQ(command("180208", Json::object({{"pwd", "secret78"}}))["pwdMsg"].integer(1), 0);
    // The refusal leaves the alliance standing, which is why the right password can still disband
    // it on the next line.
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
    // A computer player's alliance is shown in the same slot as the role's own.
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
    // One second past the sixty of `allianceCoolTime`.
    now += 61;
    const Json reply = command("180103", Json::object({{"allianceID", 1}}));
    // Empty info means that the player has applied but not joined: alliance 1 now lists one
    // request.
    EXPECT_EQ(reply["info"].size(), 0);
    EXPECT_EQ(command("180102", Json::object({{"allianceID", 1}, {"queryType", 2}}))["request"].integer(1), 1);
}

TEST_F(AllianceWorld, ABossIsOpenedOnceADayAndFleesAtHalfPastEleven) {
    start(freshArea);
    patch(R"({"gold": 5000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180501", Json::object({{"bossLV", 1}, {"openType", 2}}));
    // Founding takes 500 and opening the boss 100: 5000 - 500 - 100 = 4400.
    EXPECT_EQ(role.amount("gold"), 4400);
    EXPECT_THROW(command("180501", Json::object({{"bossLV", 1}, {"openType", 2}})), Refusal);
    now = startOfDay(now) + 23 * hour + 30 * minute;
    EXPECT_EQ(command("180502", Json::object({{"bossLV", 1}}))["boss"].integer(2), 3);
    // Half past midnight on the next day, when the boss's state is back from 3 to 0.
    now += hour;
    EXPECT_EQ(command("180502", Json::object({{"bossLV", 1}}))["boss"].integer(2), 0);
}

TEST_F(AllianceWorld, ADonationIsOneADay) {
    start(freshArea);
    patch(R"({"gold": 5000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    command("180104", Json::object({{"buildID", 1}}));
    // Slot 6 holds the building donated to today: 1 after the first donation, 0 on the next day,
    // then 2.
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
    // Disbanding counts as leaving. Of the 400 that the donation earned, slot 4 brings 200 into
    // the new alliance, while slot 5 still shows the full 400.
    EXPECT_EQ(info.amount(4), 200);
    EXPECT_EQ(info.amount(5), 400);
}

/// A leader, who founds 金蘭社 (alliance 3), and a second player of the same area.
struct AllianceRoles : WorldTest {
    // The alliance is founded before `actor` moves to the second player, so the leader is `role`.
    // `actor` must be set back at the end, or the tests' plain commands would run as the other
    // player. The second player's zero cool-down lets it join again right after leaving an
    // alliance.
    void SetUp() override {
        start(freshArea);
        patch(R"({"gold": 5000})");
        command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
        command("180201", Json::object({{"requestUserID", 0}, {"opType", 3}}));
        actor = &other;
        start(freshArea);
        other.merge(Json::object({{"gold", 5000}, {"allianceCoolTime", 0}}));
        actor = &role;
    }

    Json asOther(std::string_view cmd, Json fields = {}) {
        actor = &other;
        // Puts `actor` back when the scope ends, also when the command throws a Refusal. Many
        // tests expect just that, and without the guard their next command would still act as the
        // other player.
        struct Back {
            Json*& actor;
            Json& role;
            ~Back() { actor = &role; }
        } back{actor, role};
        return command(cmd, std::move(fields));
    }
    // The id must belong to a standing alliance, since the row found is dereferenced unchecked. It
    // is looked up on each call because founding and disbanding change the list.
    Json& alliance(int allianceID) { return *findRow(area.edit("alliances"), "allianceID", allianceID); }
    int ownAllianceOf(const Json& who) { return who["alliance"].integer("allianceID"); }
    bool hasApplied(int allianceID) {
        return std::ranges::count(alliance(allianceID).list("applications"), other["userID"]) > 0;
    }
    // The application has to come first, as the leader's command then admits that applicant. It
    // goes to alliance 3, so this serves only while the leader's alliance has that id.
    void admitOther() {
        asOther("180103", Json::object({{"allianceID", 3}}));
        command("180201", Json::object({{"requestUserID", otherID()}, {"opType", 1}}));
    }
    int otherID() { return other.integer("userID"); }

    // Bound when the fixture is built, before SetUp points `actor` at it. It refers into the area
    // itself, so what a command writes to this role shows here without another lookup.
    Json& other = area.edit("roles").edit("other");
};

TEST_F(AllianceRoles, AdmissionMakesTheApplicantAMemberAsJoiningWould) {
    asOther("180103", Json::object({{"allianceID", 1}}));
    admitOther();
    EXPECT_EQ(ownAllianceOf(other), 3);
    EXPECT_EQ(other["alliance"].integer("position"), 4);
    EXPECT_FALSE(hasApplied(1)) << "the application to another alliance goes, as a join's would";
    EXPECT_FALSE(other["alliance"].has("applied"));

    const Json entry = asOther("180000");
    // The message is delivered once: the first entry to the hall carries it, the second no longer
    // does.
    EXPECT_EQ(entry["myMsg"], Json::array({5})) << "admitted while away";
    EXPECT_EQ(entry["info"].integer(3), 4);
    EXPECT_EQ(entry["aBase"].integer(1), 3);
    EXPECT_FALSE(asOther("180000").has("myMsg"));
    const Json members = command("180300")["member"];
    const auto row =
        std::ranges::find_if(members.elements(), [&](const Json& member) { return member.integer(1) == otherID(); });
    ASSERT_NE(row, members.elements().end());
    EXPECT_EQ(row->amount(9), 0) << "the member brings its own contribution";

    now += hour;
    // A member can neither apply to another alliance, nor join one at random, nor found one, and
    // the attempts leave it in alliance 3.
    for (const auto& [cmd, fields] :
         std::vector<std::pair<std::string, Json>>{{"180103", Json::object({{"allianceID", 1}})},
                                                   {"180101", Json::object()},
                                                   {"180100", Json::object({{"name", "別社"}, {"pwd", "secret88"}})}}) {
        EXPECT_THROW(asOther(cmd, fields), Refusal) << cmd;
    }
    EXPECT_EQ(ownAllianceOf(other), 3);
}

TEST_F(AllianceRoles, AnApplicationFromAMemberOfAnAllianceIsRefused) {
    admitOther();
    const int inFirst = computerPlayers(freshArea).front().userID;
    for (const int userID : {otherID(), inFirst}) {
        // The application is written straight into the list, because a member's own attempt to
        // apply would be refused. Admission therefore has to check for itself, both for a member
        // of this alliance and for one of another.
        alliance(3).edit("applications").push(userID);
        EXPECT_THROW(command("180201", Json::object({{"requestUserID", userID}, {"opType", 1}})), Refusal) << userID;
    }
    EXPECT_EQ(alliance(3)["members"].size(), 2);
}

TEST_F(AllianceRoles, AnExpelledMemberIsFreeAndIdsAreReadAsNumbersOrText) {
    const auto isMember = [&] { return findRow(alliance(3)["members"], "userID", other["userID"]) != nullptr; };
    admitOther();
    // The id goes as text here and as a number in the second expulsion below. Both must find the
    // same member.
    command("180302", Json::object({{"goalUserID", std::to_string(otherID())}}));
    EXPECT_FALSE(isMember());
    EXPECT_EQ(ownAllianceOf(other), 0);
    EXPECT_FALSE(asOther("180000").has("info")) << "the hall opens on the screen without an alliance";
    EXPECT_EQ(asOther("180103", Json::object({{"allianceID", 1}}))["info"].size(), 0);
    EXPECT_TRUE(hasApplied(1));
    // Founding an alliance withdraws the application still waiting at alliance 1.
    asOther("180100", Json::object({{"name", "別社"}, {"pwd", "secret88"}}));
    EXPECT_EQ(ownAllianceOf(other), 4);
    EXPECT_FALSE(hasApplied(1));

    asOther("180205", Json::object({{"pwd", "secret88"}}));
    command("180202");
    asOther("180101");
    EXPECT_TRUE(isMember());
    command("180302", Json::object({{"goalUserID", otherID()}}));
    EXPECT_FALSE(isMember());
    EXPECT_EQ(ownAllianceOf(other), 0);
    EXPECT_THROW(command("180302", Json::object({{"goalUserID", otherID()}})), Refusal);
}

TEST_F(AllianceRoles, ADisbandedAlliancesIdIsNeverGivenAgainAndWhatItKeptGoes) {
    // Without a cool-down the leader can found the next alliance in the same moment as the last
    // one is disbanded.
    patch(R"({"allianceCoolTime": 0})");
    for (const int disbanded : {3, 4}) {
        SCOPED_TRACE(disbanded);
        const std::string key = std::to_string(disbanded);
        // Entries are planted under the alliance's id in each place that keeps something by it.
        // Were one to stay behind, a later alliance with that id would inherit it.
        area.edit("demonTotals").edit("alliances").set(key, 500);
        for (const char* kept : {"sends", "results"}) area.edit("allianceFight").edit(kept).set(key, Json::array({1}));
        area.edit("allianceFight").edit("claims").edit("alliance").set(key, "測試");
        asOther("180103", Json::object({{"allianceID", disbanded}}));
        command("180205", Json::object({{"pwd", "secret77"}}));
        EXPECT_EQ(other["alliance"]["applied"].size(), 0) << "the application went with the alliance";
        EXPECT_FALSE(area["demonTotals"]["alliances"].has(key));
        for (const char* kept : {"sends", "results"}) EXPECT_FALSE(area["allianceFight"][kept].has(key)) << kept;
        EXPECT_FALSE(area["allianceFight"]["claims"]["alliance"].has(key));

        command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
        // Asserted, since the next round works on this id: disbanding 3 must lead to 4, and
        // disbanding 4 to 5.
        ASSERT_EQ(ownAllianceOf(role), disbanded + 1);
        command("180201", Json::object({{"requestUserID", 0}, {"opType", 3}}));
    }
    // The new alliance hears of an application from an applicant of the old one, and can take it.
    asOther("180103", Json::object({{"allianceID", 5}}));
    const Json waiting = command("180200")["request"];
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting[1].integer(1), otherID());
    command("180201", Json::object({{"requestUserID", otherID()}, {"opType", 1}}));
    EXPECT_EQ(ownAllianceOf(other), 5);
}

TEST_F(AllianceRoles, PositionsReachTheMembersRole) {
    admitOther();
    findRow(alliance(3).edit("members"), "userID", other["userID"])->set("contributionAll", 2000);
    alliance(3).set("wealth", 100);
    command("180301", Json::object({{"goalUserID", std::to_string(otherID())}, {"position", 2}}));
    EXPECT_EQ(other["alliance"].integer("position"), 2);
    // The leader hands over the alliance with its password, and the two change places: the member
    // goes from 2 to 1 and the leader from 1 to 2.
    EXPECT_EQ(command("180207", Json::object({{"goalUserID", otherID()}, {"pwd", "secret77"}}))["assignState"][1], 1);
    EXPECT_EQ(other["alliance"].integer("position"), 1);
    EXPECT_EQ(asOther("180000").integer("isAssign"), 1);
    EXPECT_EQ(role["alliance"].integer("position"), 2);

    // The founding password still holds after the handover, now for the new leader.
    asOther("180205", Json::object({{"pwd", "secret77"}}));
    EXPECT_EQ(ownAllianceOf(role), 0) << "a disbanded alliance frees every member";
    EXPECT_FALSE(command("180000").has("info"));
}

}  // namespace
}  // namespace tavorin::server
