// What the hubs decide from the player's state. The screens that they lead to are stand-ins.

#include "data/runtimeData.h"
#include "engine/draw/pictures.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "scene/map/map/mapViewModel.h"
#include "support/clientTest.h"

namespace tavorin {
namespace {

/// Open for whoever has gold.
struct GatedModel : ViewModel {
    // Reads the gold at each call, so a test can shut or open the gate while the map is already on
    // screen.
    bool getIsOpen() const override { return userModel().data.gold > 0; }
};

class HubsTest : public ClientTest {
protected:
    HubsTest() {
        for (const char* scene : {"home.producingView", "home.affairsView", "home.wifeView", "home.marriageView",
                                  "home.childView", "map.fightView", "home.mailView", "active.activeView"})
            standIn(scene);
        for (const char* scene : {"map.prisonerView", "map.taofaView", "map.tradeView", "map.exileView"})
            standIn<GatedModel>(scene);
    }

    void open(std::string_view scene) {
        gFunc::gotoScene(scene);
        client.settle();
    }
    void openMapAt(double offset) {
        // The map takes its position from this stored offset when it opens, so it has to be
        // written first.
        state.mapScrollX = offset;
        open("map.mapView");
    }
    void tapNamed(const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(named(name)) << name;
        tap(named(name)->localToContent());
    }
    void mergeWorld(std::string_view patch) { client.mergeWorld(*Json::parse(patch)); }

    // Refers to the shared user model itself, so a write here is what the next opened scene reads,
    // and a scroll shows up here.
    SceneData& state = userModel().sceneData;
};

TEST_F(HubsTest, EachFigureLeadsToItsRoom) {
    for (const auto& [figure, offset, scene] : {std::tuple{"steward", 0, "home.producingView"},
                                                {"secretary", 0, "home.affairsView"},
                                                {"children", -300, "home.childView"},
                                                {"wife", -480, "home.wifeView"},
                                                {"matchmaker", -680, "home.marriageView"}}) {
        // The mansion is wider than the screen, so it is scrolled to bring the figure within reach
        // of the tap.
        state.homeScrollX = offset;
        open("home.homeView");
        tapNamed(figure);
        EXPECT_EQ(scenes().currentName(), scene);
    }
}

TEST_F(HubsTest, TheFamilyAppearsAsItGrows) {
    state.homeScrollX = -620;
    open("home.homeView");
    EXPECT_TRUE(named("wife") && named("children") && named("matchmaker"));

    // Both conditions are withdrawn together, and the children must depend on neither. Only an
    // empty child list removes them below.
    player.officeLV = 1;
    player.isHadAdultChild = false;
    open("home.homeView");
    EXPECT_FALSE(named("wife") || named("matchmaker"));
    EXPECT_TRUE(named("children"));

    player.childs.clear();
    open("home.homeView");
    EXPECT_FALSE(named("children"));
}

TEST_F(HubsTest, TheMatchmakerSpeaksForSlotSeven) {
    state.homeScrollX = -740;
    // She speaks only when the seventh entry is exactly 1: a 1 in the fifth entry or a 2 in the
    // seventh leaves her silent.
    for (const auto& [info, speaks] : {std::pair{"[0, 0, 0, 0, 1, 0, 0]", false},
                                       {"[0, 0, 0, 0, 0, 0, 2]", false},
                                       {"[0, 0, 0, 0, 0, 0, 1]", true}}) {
        client.wire().patches.emplace("030100", Json::object({{"info", *Json::parse(info)}}));
        open("home.homeView");
        EXPECT_EQ(sees("老爺，有新消息啦~ "), speaks) << info;
    }
}

TEST_F(HubsTest, AMissionAboutWivesAsksForTheirHighlight) {
    mergeWorld(R"({"mainMissionsDone": 7, "deeds": {"summonWife": 0}})");
    open("home.homeView");
    tapNamed("mainMission");
    tap("前往");
    ASSERT_EQ(scenes().currentName(), "home.wifeView");
    EXPECT_TRUE(scenes().current().as<EmptyView<>>()->params_.isLight);
}

TEST_F(HubsTest, ATestAccountCanUploadItsLogs) {
    runtimeData().isTestAccount = 1;
    open("map.mapView");
    tapNamed("gSetting");
    tap("上傳日誌");
    EXPECT_TRUE(sees("上傳成功！"));
    EXPECT_FALSE(sees("上傳失敗！")) << "a run without errors still has its error log";
}

TEST_F(HubsTest, TheTutorialHoldsTheMansionOnItsFigure) {
    state.homeScrollX = -100;
    gGuide().setHadDoneGuideID(guideIDs::afterFight);
    open("home.homeView");
    // Takes the guide's own nodes off the screen, so that the drag meets the mansion and not them.
    gGuide().group->clear();
    client.drag({600, 300}, {300, 300});
    // A free drag of 300 from -100 would end at -400 if the mansion followed the finger; -480 is
    // the tutorial's own position.
    EXPECT_EQ(state.homeScrollX, -480);
}

TEST_F(HubsTest, HintsBringTheirPlacesIntoViewOneAtATime) {
    player.tLockScene = {};
    gHint().init();
    open("home.homeView");
    // The test sets no offset itself, so both positions come from the hints: -300 is where the
    // children are tapped above, and -1743 is where the prison is tapped below.
    EXPECT_EQ(state.homeScrollX, -300);
    open("map.mapView");
    EXPECT_EQ(state.mapScrollX, -1743);
}

TEST_F(HubsTest, AGateIsAskedAgainAtTheTap) {
    player.gold = 0;
    for (const auto& [building, offset, toast] : {std::tuple{"prison", -1743, "解鎖條件：通關 2."},
                                                  {"crusade", -397, "解鎖條件：通關 80."},
                                                  {"trade", -1390, "解鎖條件：官品達到正五品"},
                                                  {"exile", -1100, "解鎖條件：解鎖三十個門客"}}) {
        openMapAt(offset);
        // Set again after the map has opened, so that nothing written to the player on entry can
        // decide the tap.
        player.gold = 0;
        tapNamed(building);
        EXPECT_TRUE(sees(toast)) << toast;
    }
    // The map is not reopened: the exile building from the last pass is still on screen, and the
    // same tap now leads through.
    player.gold = 1;
    tapNamed("exile");
    EXPECT_EQ(scenes().currentName(), "map.exileView");
}

TEST_F(HubsTest, ASwitchedOffFeatureHasNoBuilding) {
    player.isExile = false;
    openMapAt(-1100);
    EXPECT_FALSE(sees("發配"));
    // The neighbouring building still shows, so the missing label is not just a map that failed to
    // appear at this offset.
    EXPECT_TRUE(sees("通商"));
}

TEST_F(HubsTest, TheMapsArrowsHideNearItsEnds) {
    for (const auto& [offset, hasLeft, hasRight] :
         {std::tuple{-20, false, true}, {-21, true, true}, {-1857, true, true}, {-1858, true, false}}) {
        // The map ends at -1877, so -1857 is 20 short of the end and still has its right arrow,
        // while -1858 has not. On the left the arrow is hidden at a distance of 20 and appears at
        // 21.
        openMapAt(offset);
        EXPECT_EQ(static_cast<bool>(named("leftArrow")), hasLeft) << offset;
        EXPECT_EQ(static_cast<bool>(named("rightArrow")), hasRight) << offset;
    }
    // An offset past the end is pulled back to the end and stored so.
    openMapAt(-5000);
    EXPECT_EQ(state.mapScrollX, -1877);
}

TEST_F(HubsTest, TheRaidIsOpenStrictlyInsideAWindow) {
    // Windows are given in hours of the day, and both ends are shut: 12:00:00 and 14:00:00 are
    // closed, 12:00:01 and 20:59:59 are open.
    mergeWorld(R"({"tables": {"raid": [[12, 14], [20, 21]]}})");
    // The changed table reaches the client through a new start and login.
    client.start();
    client.logInAgain();
    // Taken once, before the loop moves the clock, so that all cases count from the same base.
    const GameTime midnight = timelib::get24Sec();
    for (const auto& [second, isOpen] :
         {std::pair{12 * 3600, false}, {12 * 3600 + 1, true}, {14 * 3600, false}, {21 * 3600 - 1, true}}) {
        timelib::setCurTime(midnight + second);
        EXPECT_EQ(cityMap::MapViewModel::isOpenRaid(), isOpen) << second;
    }
}

TEST_F(HubsTest, TheReducedModeKeepsTheSoundOffAndOffersACard) {
    mergeWorld(R"({"route": {"other": {"tiaoguo": 1}}})");
    client.start();
    client.logInAgain();
    EXPECT_TRUE(picture("btn98.png"));
    open("map.mapView");
    tapNamed("gSetting");
    // Two flips try the switch from both of its positions, and the sound must stay off after each.
    for (int flip = 0; flip < 2; ++flip) {
        tapNamed("soundSwitch");
        wait(500ms);
        EXPECT_FALSE(runtimeData().soundOpen());
    }
}

TEST_F(HubsTest, TheMansionDecodesAheadTheFadeOverTheWelfareHubsBarAsTheMaskThatItIs) {
    // Empties the queue, so that the list read below holds only what opening the mansion adds.
    pictures().takePreloads();
    open("home.homeView");
    const Picture& fade = pictures().get("assets/image/other/mask3.jpg");
    const std::vector<Paint> ahead = pictures().takePreloads();
    EXPECT_THAT(ahead, testing::Contains(Paint{.picture = &fade, .filter = Filter::mask}));
    // The same picture without the filter is a different Paint, so the fade must be queued as a
    // mask and not also as a plain picture.
    EXPECT_THAT(ahead, testing::Not(testing::Contains(Paint{.picture = &fade})));
    EXPECT_THAT(ahead, testing::Contains(Paint{.picture = &pictures().get("assets/image/bg/bg85.png")}));
}

TEST_F(HubsTest, TheLoginDecodesAheadTheCourtyardOfTheMansionThatItsRouteLeadsTo) {
    const std::string usual = "assets/image/homeBg/2.png", other = "scene/scene_1/image/homeAndmap/home/bg/1.jpg";
    client.start();
    // The route changes from 1 to 0 within one run, so the second pass shows that the choice
    // follows the current route and is not kept from the first.
    for (const auto& [tiaoguo, courtyard, notThere] : {std::tuple{1, other, usual}, std::tuple{0, usual, other}}) {
        mergeWorld(fmt::format(R"({{"route": {{"other": {{"tiaoguo": {}}}}}}})", tiaoguo));
        // Emptied after the merge and just before the login opens, so the earlier pass cannot
        // supply the expected path.
        pictures().takePreloads();
        open("default.loginView");
        std::vector<std::string> ahead;
        for (const Paint& paint : pictures().takePreloads()) ahead.push_back(paint.picture->path);
        EXPECT_THAT(ahead, testing::Contains(courtyard)) << tiaoguo;
        EXPECT_THAT(ahead, testing::Not(testing::Contains(notThere))) << tiaoguo;
    }
}

}  // namespace
}  // namespace tavorin
