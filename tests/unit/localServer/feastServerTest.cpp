#include <gmock/gmock.h>

#include <set>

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

// Points are whole: every offer is drawn at a discount that leaves its price whole, and buying keeps the balance whole.
TEST_F(FeastWorld, EveryOfferOfThePointsShopCostsWholePoints) {
    patch(R"({"feastPoints": 300})");
    const Json dictionary = makeCall().table("feastExchangeDic");
    std::set<int> discounts;
    for (int draw = 0; draw < 40; ++draw, now += 4 * hour) {
        const Json list = command("190101")["list"];
        for (const Json& slot : list.elements()) {
            const Json* item = nullptr;
            for (const Json& row : dictionary.elements())
                if (row.integer("exchangeID") == slot.integer(2)) item = &row;
            ASSERT_NE(item, nullptr);
            EXPECT_EQ((*item)["costFormat"][1].amount(4) * slot.integer(3) % 10, 0) << slot.dump();
            discounts.insert(slot.integer(3));
        }
    }
    EXPECT_GT(discounts.size(), 2u);  // Discounts are still drawn.
    const Json first = command("190101")["list"][1];
    const Json reply = command("190103", Json::object({{"exchangeIndex", 1}, {"exchangeID", first[2]}}));
    const Json& points = reply["info"][1];
    EXPECT_TRUE(points.toNumber() && *points.toNumber() == static_cast<double>(points.asAmount())) << points.dump();
    EXPECT_LT(points.asAmount(), 300);
}

}  // namespace
}  // namespace tavorin::server
