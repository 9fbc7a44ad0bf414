/*
 * Plays two alliance fights through the fixture's `command()`, moving `now` by hand from the
 * Sunday of preparation to the days after the fight. The role founds an alliance, raises it to
 * level 3 and dispatches servants. The first look after the fight's hour then yields the teams,
 * the notice and the awards. Who won is checked by running the scene's own simulation on the teams
 * that the server sent, so the two reckonings must agree.
 */
#include "localServer/worldFixture.h"
#include "scene/map/allianceFight/fightSimulation.h"

namespace tavorin::server {
namespace {

using AllianceFightServer = WorldTest;

/// The fight as the client reckons it, from the server's own tables.
bool clientSaysLeftWins(const Call& call, const Json& team) {
    using namespace allianceFight;
    std::vector<PlanRow> rows;
    for (const Json& row : call.table("planDic").elements()) rows.push_back(PlanRow::parse(row));
    const Json& positions = call.table("positionAdditionDic");
    // The bonus table is read by level first and position second. The lambda keeps its own copy of
    // it.
    const FightRules rules{.planConfig = buildPlanConfig(rows),
                           .bonus = [positions](int lv, int position) { return positions[lv][position].asNumber(); }};
    return calculateFightStream(parseTeams(team), rules).isLeftWin;
}

TEST_F(AllianceFightServer, ADispatchWithAPlanIsFoughtAtTheOpeningAndAwardedOnce) {
    start(freshArea);
    // A Sunday noon: the fight opens on Monday evening.
    now = startOfDay(noon) - day + 12 * hour;
    patch(R"({"gold": 1000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    // A newly founded alliance is refused here. Its level is then written straight into the area's
    // row, and the same command goes through.
    EXPECT_THROW(command("180900"), Refusal);
    findRow(area.edit("alliances"), "allianceID", role["alliance"]["allianceID"])->set("lv", 3);
    const Json entry = command("180900");
    EXPECT_EQ(entry["enemy"].integer(2), 1);
    EXPECT_EQ(entry["info"].integer(3), 0);

    EXPECT_EQ(command("180904", Json::object({{"servantID", 1}}))["send"].size(), 1);
    EXPECT_THROW(command("180905", Json::object({{"planID", 2}, {"servantID", 0}})), Refusal);
    // Without prop 273 the change of plan was refused. With one it succeeds and uses the prop up,
    // so the next change is refused again.
    patch(R"({"props": {"273": 1}})");
    EXPECT_EQ(command("180905", Json::object({{"planID", 2}, {"servantID", 0}}))["plan"].integer(1), 2);
    EXPECT_EQ(role["props"].integer("273"), 0);
    EXPECT_THROW(command("180905", Json::object({{"planID", 3}, {"servantID", 0}})), Refusal);
    // Servant 0 takes the dispatch back: the list shrinks from one entry to none, and the hall's
    // hint stays at 0 until servant 2 is sent.
    EXPECT_EQ(command("180904", Json::object({{"servantID", 0}}))["send"].size(), 0);
    EXPECT_EQ(command("180000")["info"].integer(7), 0);  // The hall's hint to dispatch.
    EXPECT_THROW(command("180904", Json::object({{"servantID", 99}})), Refusal);
    command("180904", Json::object({{"servantID", 2}}));
    EXPECT_EQ(command("180903")["send"][1].integer(4), 2);
    // The own servants are offered to withdraw or marked as the ambush, not listed as bound elsewhere.
    EXPECT_TRUE(command("180903")["servant"].elements().empty());
    EXPECT_EQ(command("180000")["info"].integer(7), 1);
    EXPECT_THROW(command("180902", Json::object({{"receiveType", 1}})), Refusal);

    now += 21 * hour;  // Monday morning: the preparation is over.
    EXPECT_THROW(command("180904", Json::object({{"servantID", 3}})), Refusal);
    EXPECT_EQ(command("180906")["info"].integer(2), 0);

    now += 12 * hour;  // Monday night: fought.
    // The role changes after the fight's hour but before anyone looks. The team below still shows
    // office 7 and figure 3, so it is put together no earlier than this look.
    patch(R"({"officeLV": 7, "figureID": 3})");
    const Json fight = command("180906");
    EXPECT_EQ(fight["info"].integer(2), 1);
    const Json& team = fight["team"];
    ASSERT_EQ(team[1][5].size(), 1);
    // The leader's figure, as the team panels draw it.
    EXPECT_EQ(team[1][6].integer(3), 3);
    EXPECT_EQ(team[1][6].integer(5), 7);
    EXPECT_GT(team[2][5].size(), 0);
    const bool leftWins = clientSaysLeftWins(makeCall(), team);

    const Json notice = command("180907")["notice"];
    ASSERT_EQ(notice.size(), 1);
    const int winner = notice[1][1].integer(2);
    // Slot 2 of the first team is its alliance's id, so the notice must name that alliance exactly
    // when the simulation lets the left side win.
    EXPECT_EQ(winner == team[1].integer(2), leftWins);
    const Json replay = command("180908", Json::object({{"winAllianceID", winner},
                                                        {"winAreaType", notice[1][1][1]},
                                                        {"failAllianceID", notice[1][2][2]},
                                                        {"failAreaType", notice[1][2][1]}}));
    // The replay is asked for by winner and loser and puts the winner on the left, so the left
    // wins here whichever side it held in the fight.
    EXPECT_TRUE(clientSaysLeftWins(makeCall(), replay["send"]));

    const Json status = command("180901")["status"];
    EXPECT_EQ(status.integer(3), 0);
    EXPECT_EQ(status.integer(5), leftWins ? 1 : 0);
    command("180902", Json::object({{"receiveType", 1}}));
    EXPECT_THROW(command("180902", Json::object({{"receiveType", 1}})), Refusal);
    // Read after the first award was claimed, so that the rise in gold comes from the second claim
    // alone.
    const Amount gold = role.amount("gold");
    const Json personal = command("180902", Json::object({{"receiveType", 2}}));
    EXPECT_GT(role.amount("gold"), gold);
    EXPECT_EQ(personal["status"].integer(3), 1);
    EXPECT_THROW(command("180902", Json::object({{"receiveType", 2}})), Refusal);
}

TEST_F(AllianceFightServer, TheFightDayEndsAtMidnightAndItsAwardsOutlastIt) {
    start(freshArea);
    now = startOfDay(noon) - day + 12 * hour;  // A Sunday noon.
    patch(R"({"gold": 1000})");
    command("180100", Json::object({{"name", "金蘭社"}, {"pwd", "secret77"}}));
    findRow(area.edit("alliances"), "allianceID", role["alliance"]["allianceID"])->set("lv", 3);
    command("180904", Json::object({{"servantID", 2}}));
    const Time monday = startOfDay(now) + day;

    // Nobody looks on Monday evening. On Tuesday the fight is decided at the first look, and Wednesday's is prepared.
    now = monday + day + 12 * hour;
    const Json entry = command("180900");
    // The next fight opens on Wednesday at 20:00, two days and twenty hours after Monday's
    // midnight.
    EXPECT_EQ(entry["info"][1].integer(1), monday + 2 * day + 20 * hour);
    EXPECT_EQ(entry["info"].integer(3), 0);
    EXPECT_EQ(entry["notice"].size(), 1);
    const Json& status = entry["status"];
    EXPECT_EQ(status.integer(1), monday + 20 * hour + 30 * minute);
    EXPECT_EQ(status[4].size(), 1);
    EXPECT_EQ(status.integer(3), 0);
    const Json claimed = command("180902", Json::object({{"receiveType", 2}}));
    EXPECT_EQ(claimed["status"].integer(3), 1);
    EXPECT_EQ(command("180904", Json::object({{"servantID", 3}}))["send"].size(), 1);

    // Thirty-six hours after Monday's fight its awards are gone; the dispatch for Wednesday stays.
    now = monday + 2 * day + 9 * hour;
    // From Monday 20:30 to Wednesday 9:00 is thirty-six and a half hours, just past the limit.
    EXPECT_EQ(command("180900")["status"][4].size(), 0);
    EXPECT_EQ(command("180903")["send"].size(), 1);
}

}  // namespace
}  // namespace tavorin::server
