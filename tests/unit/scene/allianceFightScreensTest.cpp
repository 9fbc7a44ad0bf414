/*
 * Opens the alliance fight overlay on prepared entry data and checks what it shows as the clock
 * moves, when a replay is opened and when the joined list holds odd plans. openOverlay places the
 * opening of the fight relative to the current time, which selects the page without waiting for
 * days. Replies are stored before the tap that causes the request, and each tap is followed by a
 * wait so that the reply and the new view are there.
 */
#include "engine/display/scenes.h"
#include "gamelib/navigation.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "scene/map/allianceFight/fightPlate.h"
#include "support/clientTest.h"
#include "tools/timelib.h"

namespace tavorin::allianceFight {
namespace {

using AllianceFightScreens = ClientTest;

Json side(int allianceID, const char* name, Amount total) {
    // The layout of one side in a past fight; the last field is its total, which decides whether a
    // victory counts as an upset.
    return Json::array({22, allianceID, name, 4, total});
}

Json team(int allianceID, const char* name, Amount userID) {
    // Unlike side, this has a list of fighters in fifth place and one more array behind it, as the
    // replay request expects for each team.
    return Json::array({22, allianceID, name, 4,
                        Json::array({Json::array({userID, 1, "p", 1, 1000, Json::array({0, 0, 0, 0})})}),
                        Json::array({0, 0, 1, 0, 1})});
}

/// Opens the overlay on an entry whose fight opens `openIn` seconds from now, with two past fights.
Ref<AllianceFightViewModel> openOverlay(GameTime openIn) {
    const auto model = gFunc::getModel("map.allianceFightView").as<AllianceFightViewModel>();
    model->allianceModel = make<alliance::AllianceViewModel>();
    const GameTime calc = 1800;
    // The pair in info adds up to the opening: with openIn = -10 it starts 1810 seconds ago, and
    // 1800 more lead to ten seconds ago. In the notices the winner stands first, so the first one,
    // 100 against 900, is an upset and the second is not.
    model->enterData = Json::object(
        {{"info", Json::array({Json::array({timelib::getCurTime() + openIn - calc, calc}), Json::array({1, 3, 12}), 1,
                               500, 0, 0, "", 1, 4})},
         {"enemy", Json::array({22, 1, "青雲閣", 4, "", 1, 1})},
         {"notice", Json::array({Json::array({side(5, "金蘭社", 100), side(1, "青雲閣", 900), "08:00"}),
                                 Json::array({side(1, "青雲閣", 900), side(5, "金蘭社", 100), "07:00"})})}});
    // The entry data must be in the model by now, because the page is chosen from it when the
    // scene opens.
    gFunc::openScene("map.allianceFightView", model);
    return model;
}

TEST(AllianceFightDays, EachDayThatCameIsShownAndOnesBeyondTenInDigits) {
    EXPECT_EQ(fightDaysText({1, 3, 12}), "開戰時間：（每周一，三，12開戰）");
    // A single day above three still gets its numeral, and the separator appears only between
    // days.
    EXPECT_EQ(fightDaysText({7}), "開戰時間：（每周七開戰）");
    // Values below one are no weekdays either; they are printed as digits, not used to look up a
    // numeral.
    EXPECT_EQ(fightDaysText({0, -1}), "開戰時間：（每周0，-1開戰）");
}

TEST_F(AllianceFightScreens, ThePageFollowsTheClock) {
    // At the very end of the preparation: its page, and at once the box that closes the overlay.
    openOverlay(43200 + 1800);
    // The preparation ends 43200 plus the 1800 of the entry before the opening, so its last moment
    // is now and the wait carries the clock past it.
    wait(1500ms);
    EXPECT_TRUE(sees("派遣倒計時："));
    EXPECT_TRUE(sees("已達開戰日..."));
    tap("確定");
    EXPECT_EQ(scenes().overlay(), nullptr);

    // A second later: the fight day, counting down.
    openOverlay(43200 + 1800 - 1);
    wait(1500ms);
    EXPECT_TRUE(sees("開戰倒計時："));
    EXPECT_FALSE(sees("已達開戰日..."));
    tap(named("btnClose")->bounds().centre());

    // Opened after the opening: the fight is over at once, and the box comes only at midnight.
    openOverlay(-10);
    // The opening was ten seconds ago, so the overlay starts on the finished fight.
    wait(1500ms);
    EXPECT_TRUE(sees("盟戰已結束"));
    EXPECT_FALSE(sees("盟戰已結束..."));
    // An upset reads so: the winner had the smaller total.
    EXPECT_TRUE(sees("，逆襲"));
    const GameTime midnight = timelib::nextMidnight(timelib::getCurTime());
    // Stops five seconds short of midnight to prove that the box is not early; the seven seconds
    // that follow end two seconds past it.
    wait(Milliseconds((midnight - timelib::getCurTime() - 5) * 1000));
    EXPECT_FALSE(sees("開戰日已結束..."));
    wait(7s);
    EXPECT_TRUE(sees("開戰日已結束..."));
}

TEST_F(AllianceFightScreens, OnlyTheFirstReplayTakesTheDimLayerAway) {
    openOverlay(-10);
    wait(1500ms);
    Scene& scene = *scenes().overlay();
    // Taken while the scene still holds the dim layer in front of the overlay's own group in its
    // child list.
    const Ref<Node> dim = scene.children().front();
    client.wire().patches.emplace(
        "180907",
        Json::parse(R"({"stat": 1, "notice": [[[22, 1, "青雲閣", 4, 900], [22, 5, "金蘭社", 4, 100], "08:00"]]})")
            .value());
    tap(named("btnCheckMore")->bounds().centre());
    wait(500ms);
    const Ref<Group> overlay = scene.children().back().as<Group>();
    for (int replay = 1; replay <= 2; ++replay) {
        client.wire().patches.emplace(
            "180908",
            Json::object({{"stat", 1}, {"send", Json::array({team(1, "青雲閣", 11), team(5, "金蘭社", 12)})}}));
        // Whatever the replay adds to the group lies beyond this count, so it can be taken off
        // again without touching the list beneath.
        const std::size_t before = overlay->children().size();
        tap("戰斗回放");
        wait(1500ms);
        // Each replay asks the server once more, so the number of requests follows the round.
        EXPECT_EQ(sent("180908").size(), static_cast<std::size_t>(replay));
        EXPECT_FALSE(dim->isAlive());
        // In the second round the dim layer is already gone and the overlay's group is the scene's
        // first child. Removing the first child again would take the overlay itself away.
        ASSERT_EQ(scene.children().size(), 1U);
        // As the playback's own close button does, with its dimming mask.
        ASSERT_GT(overlay->children().size(), before);
        while (overlay->children().size() > before) overlay->children().back()->remove();
        wait(100ms);
    }
    EXPECT_TRUE(overlay->isAlive());
}

TEST_F(AllianceFightScreens, OnlyAKnownPlanNamesItsMarkInTheJoinedList) {
    // Leaves 1800 seconds of preparation, so the page with the joined figure stays up throughout.
    openOverlay(43200 + 3600);
    wait(1500ms);
    const auto row = [](Amount userID, Json plan) {
        return Json::array({userID, 4, "p" + std::to_string(userID), 1, 1000, std::move(plan)});
    };
    const auto showJoined = [&](Json plan) {
        // The first row always carries the known plan 2, and only the second row's plan varies. A
        // picture for 2 thus proves that the list was drawn while the odd plan was left out.
        client.wire().patches.emplace(
            "180903", Json::object({{"stat", 1},
                                    {"send", Json::array({row(11, Json::array({2, 0, 0, 0})),
                                                          row(12, Json::array({std::move(plan), 0, 0, 0}))})},
                                    {"servant", Json::array()}}));
        const auto figure = rig::find({rig::Target::Kind::picture, "assets/image/scene/alliance/bg/bg10.png"});
        ASSERT_TRUE(figure);
        tap(figure->bounds.centre());
        wait(500ms);
    };
    showJoined(99);
    EXPECT_EQ(sent("180903").size(), 1U);
    EXPECT_TRUE(sees("參戰人數：2"));
    EXPECT_NE(picture("assets/image/scene/alliance/other/2.png"), nullptr);
    EXPECT_EQ(picture("assets/image/scene/alliance/other/99.png"), nullptr);
    EXPECT_EQ(picture("assets/image/scene/alliance/other/0.png"), nullptr);

    // A plan that is no number is damage: the list is not shown, and names no picture.
    openOverlay(43200 + 3600);
    wait(1500ms);
    showJoined("../1");
    // The count includes the request of the first half. It shows that the reply did arrive and was
    // refused for its content.
    EXPECT_EQ(sent("180903").size(), 2U);
    EXPECT_TRUE(sees("數據異常!"));
    EXPECT_FALSE(sees("參戰人數："));
}

}  // namespace
}  // namespace tavorin::allianceFight
