// The feast hall as a player taps through it.

#include "support/clientTest.h"

namespace tavorin {
namespace {

class FeastHallTest : public ClientTest {
protected:
    FeastHallTest() {
        // Office level 5 is the lowest at which the feast opens, so the world is merged before the
        // scene is entered.
        client.mergeWorld(Json::object({{"officeLV", 5}, {"gold", 5'000}}));
        gFunc::gotoScene("map.feastView");
        client.settle();
    }
};

TEST_F(FeastHallTest, ThePublicSwitchClicksAsItTurns) {
    ASSERT_TRUE(named("btnHost"));
    tap(named("btnHost")->localToContent());
    ASSERT_TRUE(named("chkPublic"));
    // Opening the host screen may have clicked too, so counting starts here.
    const int clicks = timesPlayed("button");
    tap(named("chkPublic")->localToContent());
    EXPECT_EQ(timesPlayed("button"), clicks + 1);
}

}  // namespace
}  // namespace tavorin
