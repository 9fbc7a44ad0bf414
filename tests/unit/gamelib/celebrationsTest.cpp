/*
 * Plays the celebration overlays of `gUI` with simulated waits and taps, and checks what each
 * shows, when a touch counts and when it goes away. The fixture lays a tappable picture in the
 * current scene, so a touch that an overlay lets through raises `screenTaps_`. Overlays that
 * report their end are handed `done_`, which raises `completions_`. Timing carries much of the
 * meaning: a tap that is ignored during a fade-in closes the same page once the wait is over.
 */
#include "gamelib/celebrations.h"

#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

using gUI::HaloType;

class Celebrations : public ClientTest {
protected:
    Celebrations() : ClientTest(rig::Role::fresh) {
        scenes().current()->add(newImage("assets/image/story/scene/6.jpg"), screen::center)->onTap({*this, [this] {
                                                                                                        ++screenTaps_;
                                                                                                    }});
    }

    /// Lets a line of the welcome type itself out, and goes on.
    void hearOut(const std::string& speaker) {
        // The tap must come after the line has typed itself out, hence the wait before it.
        wait(1500ms);
        EXPECT_TRUE(sees(speaker));
        shot(speaker == "我" ? "welcomePlayer" : "welcomeServant");
        tap(screen::center);
    }

    int screenTaps_ = 0;
    int completions_ = 0;
    // One action serves several calls in a test, so `completions_` adds up over them.
    const Action done_{*this, [this] { ++completions_; }};
};

TEST_F(Celebrations, AHaloShowsItsRiseAndIgnoresTouchesForASecond) {
    const auto overlay = gUI::upgradeHalo(HaloType::heroine, 3, 30);
    EXPECT_FALSE(sees("Lv : 2"));
    // This early tap must be ignored; otherwise the halo would be gone before the texts are looked
    // for.
    tap(screen::center);
    wait(1500ms);
    shot("halo");
    for (const char* text : {"Lv : 2", "Lv : 3", "全屬性增加", "10%", "15%"}) EXPECT_TRUE(sees(text)) << text;
    tap(screen::center);
    EXPECT_FALSE(overlay->isAlive());
}

TEST_F(Celebrations, ASetCountsItsMembersAndPutsTheNewcomerInFront) {
    for (const int id : {35, 36, 38}) userModel().unLockServant(id);
    const auto overlay = gUI::upgradeHalo(HaloType::villainSet, 1, 36);
    wait(1500ms);
    shot("haloSet");
    // Three servants of the set are unlocked, so it rises from 2 to 3 although 1 is passed as the
    // level, and 30% becomes 45%.
    for (const char* text : {"Lv : 2", "Lv : 3", "30%", "45%"}) EXPECT_TRUE(sees(text)) << text;
    EXPECT_EQ(named("servant36")->x, 300);
    EXPECT_EQ(named("servant38")->x, 600);
    overlay->remove();

    gUI::upgradeHalo(HaloType::heroineSet, 1, 39);
    // 39 is not in this set, so no member gives up its place.
    EXPECT_EQ(named("servant34")->x, 400) << "an outsider swaps nobody";
}

TEST_F(Celebrations, TheWelcomeHasAllDialoguesFirstAndLeavesTheSetBehind) {
    player.unLockServantList.clear();
    // With nobody to welcome there is no overlay, and `done` is not run either: `completions_` is
    // still 0 further down.
    EXPECT_FALSE(gUI::showUnLockServant({.done = done_}));
    for (const int id : {35, 6}) userModel().unLockServant(id);
    const auto welcome = gUI::showUnLockServant({.showTitle = true, .done = done_});

    wait(400ms);
    tap(screen::center);
    // Servants speak in the order they were unlocked, each answered by the player, before the
    // first recruiting page.
    for (const int id : {35, 6}) {
        hearOut(ServantModel::getName(id));
        hearOut("我");
    }
    tap(screen::center);  // Too early: it still fades in.
    wait(600ms);
    shot("recruiting");
    EXPECT_TRUE(picture("title48.png") && sees(userModel().servant(35)->books.front().name));
    tap(Point(375, 400));
    wait(600ms);
    // Leaving the first page removes nobody from the list; it is emptied when the last page
    // closes.
    EXPECT_EQ(player.unLockServantList.size(), 2);
    EXPECT_EQ(completions_, 0);

    tap(Point(375, 400));
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(welcome->isAlive());
    EXPECT_TRUE(player.unLockServantList.empty());
    EXPECT_TRUE(sees("四大奸臣"));
}

TEST_F(Celebrations, AMiracleLetsTouchesPassAndGoesByItself) {
    const auto banner = gUI::miracle(gUI::Miracle::producing);
    wait(3500ms);
    shot("miracle");
    EXPECT_TRUE(sees("天降祥瑞"));
    client.tap({375, 260});
    EXPECT_EQ(screenTaps_, 1);
    wait(1500ms);
    // About 5000 ms have passed here, and the banner must be gone 350 ms later.
    EXPECT_TRUE(banner->isAlive());
    wait(350ms);
    EXPECT_FALSE(banner->isAlive());

    // A value outside the enumeration still gives an overlay that removes itself.
    const auto unknown = gUI::miracle(gUI::Miracle{99});
    wait(5400ms);
    EXPECT_FALSE(unknown->isAlive());
}

TEST_F(Celebrations, AWifeGreetsUntilATapEvenOneDuringHerFadeIn) {
    gUI::marryAnimations(20, done_);
    wait(2500ms);
    shot("wife");
    EXPECT_TRUE(sees("老爺，請多指教！") && sees(userModel().wife(20)->info));
    tap(screen::center);

    gUI::marryAnimations(1, done_);
    wait(150ms);
    tap(screen::center);
    EXPECT_FALSE(sees("列傳："));
    gUI::marryAnimations(9999, done_);
    // One completion each: a tap after the greeting, a tap 150 ms into the fade-in, and 9999,
    // which completes without a tap.
    EXPECT_EQ(completions_, 3);
}

TEST_F(Celebrations, AVipRiseListsTheNewPrivileges) {
    const auto overlay = gUI::VIPUp(3, 5);
    client.settle();
    shot("vip");
    EXPECT_TRUE(picture("vip3.png") && picture("vip5.png") && sees("VIP5特權:") && sees("神跡【花好月圓】每日次數："));
    // The backing is 714 high here: 600 and three steps of 38.
    EXPECT_EQ(named("backing")->height(), 600 + 3 * 38);
    tap(screen::center);
    EXPECT_FALSE(overlay->isAlive());

    gUI::VIPUp(0, 99);
    client.settle();
    EXPECT_FALSE(picture("directionRight2.png") || sees("紅顏生娃概率："));
}

}  // namespace
}  // namespace tavorin
