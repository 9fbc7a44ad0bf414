/*
 * Runs the alliance fight's award screen and team panels in a client whose server replies are set
 * by the test. awardModel() builds the state, the screen is shown from it, and the tests tap claim
 * buttons, then compare the visible texts with the requests sent. A reply has to be registered
 * under its message number before the tap that triggers the request. Screenshots are taken along
 * the way.
 */
#include "scene/map/allianceFight/awardScreen.h"
#include "scene/map/allianceFight/teamPanels.h"
#include "support/clientTest.h"
#include "tools/timelib.h"

namespace tavorin::allianceFight {
namespace {

// Adds a way to press one of several buttons that share the same caption.
class FightAwards : public ClientTest {
protected:
    /// The claim buttons from the top: 1 the alliance's, 2 the personal one.
    void tapClaim(int nth) {
        // The buttons are told apart only by their order, so a further 領取 above them would shift
        // the numbers. A failed ASSERT leaves this helper but not the calling test, which goes on
        // without a tap.
        const auto button = rig::find({rig::Target::Kind::text, "領取", nth});
        ASSERT_TRUE(button);
        tap(button->bounds.centre());
    }
};

// value() insists on well-formed JSON, so a typing error in the rows fails at once and does not
// yield an empty list.
Awards awards(std::string_view rows) {
    return parseAwards(Json::parse(rows).value().elements());
}

Json reply(std::initializer_list<Json::Members::value_type> fields) {
    Json json = Json::object(fields);
    // Set last, so it also replaces a stat given among the fields.
    json.set("stat", 1);
    return json;
}

/// After "180901": the award time an hour ago unless told, nothing claimed.
Ref<AllianceFightViewModel> awardModel(AlliancePosition position, int personal = 0, GameTime since = 3600) {
    // A negative since puts the award time ahead of the clock: -3600 means an hour from now.
    const auto model = make<AllianceFightViewModel>();
    model->allianceModel = make<alliance::AllianceViewModel>();
    model->allianceModel->allianceInfo.position = position;
    model->awardGetInfo = {
        .awardTime = timelib::getCurTime() - since, .personReceived = personal, .pending = {1}, .flag = 1};
    model->aAwardList = {awards("[[2,45,0,1],[2,46,0,2],[2,47,0,3],[2,48,0,4],[2,49,0,5],[2,50,0,6]]"),
                         awards("[[2,45,0,1],[2,46,0,2]]")};
    model->enemyDistrict = 1;
    model->enemyAllicaneID = 7;
    model->enemyAllianceName = "白虎";
    model->enemyAllianceLV = 4;
    return model;
}

TEST_F(FightAwards, TheLeaderClaimsTheAllianceAwardOnceAndSeesWhoTookIt) {
    const auto model = awardModel(AlliancePosition::leader);
    Scene& screen = openEmptyScreen();
    showAwardScreen(*model, screen);
    wait(500ms);
    shot("allianceFightAwards");
    EXPECT_TRUE(sees("本輪對手：【1區】白虎（4級）"));
    EXPECT_TRUE(sees("聯盟獎勵由盟主/副盟主領取"));
    EXPECT_TRUE(picture("assets/image/scene/alliance/title/title19.png"));

    const GameTime t = model->awardGetInfo.awardTime;
    // The status repeats the model's award time and now names a receiver. The claim must copy that
    // name into awardGetInfo, from which the screen shows who took the award.
    client.wire().patches.emplace("180902", reply({{"status", Json::array({t, "盟主甲", 0, Json::array({1}), 1})},
                                                   {"reward", Json::parse("[[1,13,0,500],[2,45,0,1]]").value()}}));
    tapClaim(1);
    wait(3000ms);
    shot("allianceFightAwardPopup");
    EXPECT_TRUE(sees("恭喜大人獲得勝利"));
    ASSERT_EQ(sent("180902").size(), 1U);
    EXPECT_EQ(sent("180902")[0].integer("receiveType"), 1);
    EXPECT_EQ(model->awardGetInfo.allianceReceiver, "盟主甲");
    // A tap away from the award closes its popup; the receiver's name is then looked for on the
    // screen beneath.
    tap(Point{375, 1300});
    wait(500ms);
    EXPECT_FALSE(sees("恭喜大人獲得勝利"));
    EXPECT_TRUE(sees("領取者:盟主甲"));
}

TEST_F(FightAwards, WhoMayNotClaimIsToldWhyAndNothingIsSent) {
    // The second case is neither leader nor deputy and is also too early. It expects the message
    // about the time, so time is tested before rank.
    const struct {
        AlliancePosition position;
        int personal;
        GameTime since;
        const char* allianceToast;
        bool showsAbsent;
    } cases[] = {
        {AlliancePosition::member, -1, 3600, "聯盟獎勵僅由盟主/副盟主領取", true},
        {AlliancePosition::elite, -1, -3600, "盟戰尚未開始", false},
    };
    for (const auto& c : cases) {
        const auto model = awardModel(c.position, c.personal, c.since);
        Scene& screen = openEmptyScreen();
        showAwardScreen(*model, screen);
        wait(500ms);
        tapClaim(1);
        EXPECT_TRUE(sees(c.allianceToast));
        // A personal value of -1 reads as absent only once the award time has passed; before that
        // the button stays in its place.
        EXPECT_EQ(sees("未參加本輪盟戰"), c.showsAbsent);
        if (!c.showsAbsent) {
            // Before the award time the personal button still answers, and refuses.
            wait(3000ms);
            tapClaim(2);
            EXPECT_TRUE(sees("未達領取要求！"));
        }
        // Refusals are settled in the client, so even the taps that bring up a toast must not
        // reach the server.
        EXPECT_TRUE(sent("180902").empty());
    }
    shot("allianceFightAwardsEarly");
}

TEST_F(FightAwards, WithoutAnOpponentTheHeaderAndTheRightPanelSaySo) {
    auto model = awardModel(AlliancePosition::leader);
    model->enemyAllicaneID = noOpponent;
    Scene& screen = openEmptyScreen();
    showAwardScreen(*model, screen);
    wait(500ms);
    EXPECT_TRUE(sees("無聯盟敢來迎戰，本輪盟戰不戰而勝！"));
    EXPECT_TRUE(picture("assets/image/scene/alliance/title/title21.png"));
    EXPECT_FALSE(picture("assets/image/scene/alliance/title/title19.png"));

    // A fresh screen for each state keeps texts of the previous one from satisfying the next
    // check.
    openEmptyScreen();
    // The first record is the player's alliance and the second its opponent. An opponent left at
    // its defaults gives the empty-round text.
    model->tFightList = {TeamRecord{.areaType = 1,
                                    .allianceID = 3,
                                    .allianceName = "青龍",
                                    .allianceLV = 2,
                                    .fighters = {{.userID = 1, .position = 1, .nickName = "甲"}},
                                    .leader = Json::array({0, 0, 3, 0, 6})},
                         TeamRecord{}};
    scenes().current()->add(createTeamPanels(*model), {375, 200});
    wait(200ms);
    shot("allianceFightTeamPanelsEmpty");
    EXPECT_TRUE(sees("本輪盟戰為空"));
    EXPECT_TRUE(sees("【盟   主】甲"));

    openEmptyScreen();
    model->tFightList[1] = TeamRecord{.areaType = 2, .allianceID = 9, .allianceName = "白虎", .allianceLV = 2};
    // With the opponent's record filled in, this state alone must turn the panel to the text about
    // a disbanded alliance.
    model->enemyAllicaneState = 2;
    scenes().current()->add(createTeamPanels(*model), {375, 200});
    wait(200ms);
    shot("allianceFightTeamPanels");
    EXPECT_TRUE(sees("該聯盟已解散\n本輪盟戰失敗"));
}

}  // namespace
}  // namespace tavorin::allianceFight
