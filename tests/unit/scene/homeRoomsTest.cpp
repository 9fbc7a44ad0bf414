// The home rooms as a player taps through them.

#include "support/clientTest.h"

namespace tavorin {
namespace {

class HomeRoomsTest : public ClientTest {
protected:
    void open(std::string_view scene) {
        gFunc::gotoScene(scene);
        client.settle();
    }
};

TEST_F(HomeRoomsTest, EveryControlClicksBeforeItActs) {
    open("home.mailView");
    tap("上任賀禮");
    // Counted after the mail is open, so the clicks that led there do not matter.
    const int clicks = timesPlayed("button");
    tap("領取");
    EXPECT_EQ(timesPlayed("button"), clicks + 1);
    ASSERT_EQ(sent("080101").size(), 1U);

    open("home.shopView");
    ASSERT_TRUE(named("btnGold"));
    tap(named("btnGold")->localToContent());
    EXPECT_EQ(scenes().currentName(), "home.rechargeView");
    // Two control taps since the count make two clicks; leaving for another scene must neither
    // swallow the click nor double it.
    EXPECT_EQ(timesPlayed("button"), clicks + 2);
}

}  // namespace
}  // namespace tavorin
