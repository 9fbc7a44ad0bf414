#include "gamelib/gUI/hubBars.h"

#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

class HubBars : public ClientTest {
protected:
    HubBars() {
        for (const gUI::BottomButton& button : gUI::bottomButtons()) standIn(std::string(button.scene));
    }

    // The returned action redraws the bar from the player; changes to the player are expected on
    // screen only after it has run.
    Action addTopBar() { return gUI::homeTop(*scenes().current()->add(ui::load("assets/json/common/homeTop.json"))); }
    Ref<Group> addBottomBar() {
        const auto bar = scenes().current()->add(ui::load("assets/json/common/homeBottom.json"));
        gUI::homeBottom(*bar);
        return bar;
    }
};

TEST_F(HubBars, TheTopBarFollowsThePlayerAndShortensOnlyTheThreeResources) {
    player.exp = 0;
    const Action refreshTopMsg = addTopBar();
    addBottomBar();
    shot("bars");
    EXPECT_FALSE(named("promotionRing"));

    player.nickName = "八個字的長長名字";
    // Shortening cuts digits and does not round: 123,456,789 becomes 1.234億, although 1.23456
    // would round to 1.235. The same amount must also appear in full, as only one of these two
    // fields is shortened.
    player.money = player.gold = 123'456'789;
    player.food = 99'999'999;
    refreshTopMsg();
    for (const char* text : {"八個字的長長名字", "1.234億", "123456789", "99999999"}) EXPECT_TRUE(sees(text)) << text;
    EXPECT_EQ(named("gInfluence").as<Group>()->numChildren(), 1);

    player.gold = 123'456;
    // Exactly the experience of the next office is enough for the ring.
    player.exp = userModel().getNextOfficeCfg()->exp;
    openEmptyScreen();
    addTopBar();
    EXPECT_TRUE(named("promotionRing"));
    shot("barsPromotion");
}

TEST_F(HubBars, EachButtonOpensItsScreenAndOnlySomeClick) {
    struct Case {
        Point at;
        std::string scene;
        int clicks;
    };
    for (const auto& [at, scene, clicks] : {Case{{77, 83}, "home.userView", 1},
                                            {{326, 140}, "home.rechargeView", 0},
                                            {{67, 1267}, "home.servantView", 1},
                                            {{190, 1267}, "home.propsView", 0},
                                            {{313, 1267}, "home.missionView", 0},
                                            {{437, 1267}, "map.archiveView", 1},
                                            {{560, 1267}, "home.shopView", 0},
                                            {{683, 1267}, "active.activeView", 1}}) {
        standIn(scene);
        openEmptyScreen();
        addTopBar();
        // addBottomBar has already called homeBottom, so this is the second call on the same bar.
        // A count of one click below shows that it adds no second listener.
        gUI::homeBottom(*addBottomBar());
        const int before = timesPlayed("button");
        tap(at);
        EXPECT_EQ(scenes().currentName(), scene);
        EXPECT_EQ(timesPlayed("button") - before, clicks) << scene;
    }
}

TEST_F(HubBars, ButtonsWithoutAScreenLeaveTheirRoomToTheOthers) {
    unregisterScene("home.propsView");
    unregisterScene("active.activeView");
    const auto bar = addBottomBar();
    gUI::homeBottom(*bar);
    std::vector<double> places;
    for (const Ref<Node>& button : bar->f("gButton")->children()) {
        if (button->isVisible) places.push_back(button->x);
    }
    // The outer places stay at 67 and 683, and the others are spread evenly and rounded: a step of
    // 616 / 3 = 205.33 gives 272 and 478.
    EXPECT_THAT(places, testing::ElementsAre(67, 272, 478, 683));
}

TEST_F(HubBars, ASecondCallRedrawsTheDots) {
    player.needShowServantRed = {6};
    userModel().sceneData.isAddRed = {{8, 1}};
    const auto bar = addBottomBar();
    const auto dots = [&] {
        std::string shown;
        for (const Ref<Node>& button : bar->f("gButton")->children()) {
            const auto dot = button->asGroup()->find("imgRed");
            // The last character of a button's name stands for it, so "13" means dots on the
            // buttons ending in 1 and 3.
            if (dot && dot->isVisible) shown += button->name.back();
        }
        return shown;
    };
    EXPECT_EQ(dots(), "13");

    player.needShowServantRed.clear();
    // The empty servant set and the zero for 8 take away dots 1 and 3, while 9 and 10 light 4 and
    // 6. Old dots must be hidden as well as new ones shown.
    userModel().sceneData.isAddRed = {{8, 0}, {9, 1}, {10, 1}};
    gUI::homeBottom(*bar);
    EXPECT_EQ(dots(), "46");
}

TEST_F(HubBars, AScreenClosesToTheHubThatThePlayerCameFrom) {
    standIn("home.homeView");
    standIn("map.mapView");
    gUI::homeORmap();
    EXPECT_EQ(scenes().currentName(), "home.homeView");
    userModel().sceneData.inHome = false;
    gUI::homeORmap();
    EXPECT_EQ(scenes().currentName(), "map.mapView");
}

}  // namespace
}  // namespace tavorin
