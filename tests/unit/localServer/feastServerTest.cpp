#include <gmock/gmock.h>

#include "localServer/worldFixture.h"

namespace tavorin::server {
namespace {

class FeastWorld : public WorldTest {
protected:
    FeastWorld() { start(veteranArea); }
};

// A feast tapped on a street drawn before it ended is told as ended, even once the next host has opened at its place.
TEST_F(FeastWorld, AnEndedFeastTappedOnTheStreetLeavesItsPlace) {
    // A family feast, whose place stays empty for a quarter of an hour after its three hours.
    const Json list = command("190100")["list"];
    int place = 1;
    while (place <= list.size() && (list[place][2].integer(3) != 1 || list[place][2].text(1).empty())) place += 2;
    ASSERT_LE(place, list.size());
    const Json tapped = list[place][2];
    const Json reach = Json::object({{"userID", tapped[2]}, {"holdTime", tapped[4]}, {"seatID", place}});

    // Within the pause between two hosts the place is empty already.
    now = tapped.amount(4) + 3 * hour + 1;
    Json reply = command("190106", reach);
    EXPECT_EQ(reply["info"].size(), 0);
    EXPECT_EQ(reply["list"][place][2].text(1), "");

    // After the pause another host holds the place, and the tapped feast still goes.
    command("190100");
    now = tapped.amount(4) + 3 * hour + 20 * minute;
    reply = command("190106", reach);
    EXPECT_EQ(reply["info"].size(), 0);
    EXPECT_EQ(reply["list"][place][2].text(1), "");
    EXPECT_EQ(reply["list"][place][3], tapped);
    EXPECT_THROW(command("190106", Json::object({{"userID", tapped[2]}, {"holdTime", tapped[4]}})), Refusal);

    // The next look shows the feast that has opened there.
    const Json street = command("190100")["list"][place];
    EXPECT_FALSE(street[2].text(1).empty());
    EXPECT_NE(street[2], tapped);
    EXPECT_EQ(street[3].size(), 0);
}

}  // namespace
}  // namespace tavorin::server
