/*
 * Checks the feast model's rules with small tables and replies written by hand. A test sends a
 * request that names its cost, answers it through reply, and then compares what the player holds
 * with what the model has stored. The fixture's entry data and stock are the starting point for
 * the arithmetic in the tests. The price tests at the end need neither a player nor a reply.
 */
#include <gmock/gmock.h>

#include "scene/map/feast/feastViewModel.h"
#include "support/playerFixture.h"

namespace tavorin::feast {
namespace {

constexpr std::string_view feastTables = R"({
    "feastBase": [
        {"feastType": 1, "name": "家宴", "holdGold": 200, "holdFormat": [[2, 23, 0, 1]], "seatNum": 10, "expiredSeconds": 3600},
        {"feastType": 2, "name": "官宴", "holdGold": 500, "holdFormat": [[2, 56, 0, 2]], "seatNum": 20, "expiredSeconds": 7200}],
    "feastJoin": [
        {"joinType": 1, "name": "薄禮", "joinFormat": [[1, 4, 0, 50]], "holdScore": 10},
        {"joinType": 2, "name": "厚禮", "joinFormat": [[1, 4, 0, 200]], "holdScore": 50},
        {"joinType": 3, "name": "禮盒", "joinFormat": [[2, 58, 0, 1]], "holdScore": 30},
        {"joinType": 4, "name": "搗亂", "joinFormat": [[2, 271, 0, 1]], "holdScore": -100}]
})";

class FeastTest : public PlayerFixture {
protected:
    FeastTest() {
        loadSmallTables(feastTables);
        player.userID = 7;
        player.gold = 1000;
        // Stock for the costs used below: prop 23 for a type 1 feast, 56 for a type 2 feast and 58
        // for a join.
        user.award(Awards{AwardTuple::prop(23, 1), AwardTuple::prop(56, 3), AwardTuple::prop(58, 2)});
        // The first pair in info is the visit limit and the visits made, so 5 and 1 leave 4.
        model->mappingEnter(R"({"info": [[5, 1], 0, 0, 0, 0], "list": [[1, ["甲", 9, 1, 100, 1], []]]})"_json);
    }

    Amount held(int propID) const { return user.getPropNumber(propID); }

    // Initialised before the constructor's body runs, which already feeds it the entry data.
    Ref<FeastViewModel> model = make<FeastViewModel>();
};

TEST_F(FeastTest, OpensAboveTheFourthOfficeAndChecksTypedNumbers) {
    player.officeLV = 4;
    EXPECT_FALSE(model->getIsOpen());
    player.officeLV = 5;
    EXPECT_TRUE(model->getIsOpen());
    // The bounds are 1 and the largest int; one above it is refused like zero, a sign, letters or
    // an empty text.
    for (const auto& [text, isNumber] : {std::pair("1", true),
                                         {"2147483647", true},
                                         {"0", false},
                                         {"-3", false},
                                         {"2147483648", false},
                                         {"abc", false},
                                         {"", false}})
        EXPECT_EQ(FeastViewModel::isCheck(text), isNumber) << text;
}

TEST_F(FeastTest, AJoinTakesItsCostOnlyWhenTheSeatWentToThePlayer) {
    // Gives back what the callback reported, or nothing if it was never called, which would match
    // neither true nor false.
    const auto join = [&](int seat, const char* answer) {
        std::optional<bool> outcome;
        model->reqJoinFeast({.deskIndex = seat,
                             .iFoodType = 3,
                             .userID = 9,
                             .holdTime = 100,
                             .consumeFormort = {AwardTuple::prop(58, 1)}},
                            {*this, [&](bool isMine, const Awards&) { outcome = isMine; }});
        reply(Json::parse(answer).value());
        return outcome;
    };
    // Somebody else was quicker: nothing is taken, but the visits and guests are the server's.
    EXPECT_EQ(join(2, R"({"stat": 1, "info": [900, [[1, 2, 0, 500]], 3], "notice": [["乙", 2, 8, 1]]})"), false);
    // Stat is 1 here as well; what tells the two replies apart is whether the notice puts user 7,
    // the player, on the requested seat.
    EXPECT_EQ(held(58), 2);
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(model->data().joinFeastInfo.joinNumList[1], 3);
    EXPECT_TRUE(model->getIsOccupy(2));
    EXPECT_TRUE(model->getIsCanJoin(9));

    // The seat is the player's: the cost goes, the awards come, and the server's gold overrides.
    EXPECT_EQ(
        join(3, R"({"stat": 1, "info": [950, [[1, 2, 0, 500]], 4], "notice": [["乙", 2, 8, 1], ["我", 3, 7, 3]]})"),
        true);
    EXPECT_EQ(held(58), 1);
    EXPECT_EQ(player.gold, 950);
    // 500 in all, so the award in the first reply was not added.
    EXPECT_EQ(player.money, 500);
    // A seat counts as occupied when somebody else has it: seat 2 with user 8 does, the player's
    // own seat 3 does not.
    EXPECT_FALSE(model->getIsOccupy(3));
    EXPECT_FALSE(model->getIsCanJoin(9));
    // The limit of 5 less the 4 visits that the reply reports.
    EXPECT_EQ(model->visitsLeft(), 1);
    // Sum of holdScore over the guests: 10 for the type 1 gift and 30 for the player's type 3.
    EXPECT_EQ(model->getFeastCalInfo(), 40);
}

TEST_F(FeastTest, HostingTakesThePriceAndStartsWithoutGuests) {
    // This visit fills the notice and leave lists, so that the opening below has something to
    // clear.
    model->reqGoMyFeast({});
    reply(R"({"stat": 1, "info": ["我", 1, 7, 50], "notice": [["乙", 1, 8, 4], ["丙", 2, 6, 1]], "leave": [["乙", 4]],
              "result": [0]})"_json);
    // The type 4 guest costs 100 and the type 1 guest brings 10: -100 + 10 = -90.
    EXPECT_EQ(model->getFeastCalInfo(), -90);

    model->reqOpenFeast({.feastType = 2, .costGold = 500, .costProp = {AwardTuple::prop(56, 2)}, .isOpen = 0}, {});
    EXPECT_EQ(lastSent()["partyType"].asInteger(), 2);
    EXPECT_EQ(lastSent()["isOpen"].asInteger(), 0);
    reply(R"({"stat": 1, "info": ["我", 2, 7, 300, 1, 5, 0]})"_json);
    // The price named in the request is taken once the reply accepts it: 1000 - 500 gold, and 3 -
    // 2 of prop 56.
    EXPECT_EQ(player.gold, 500);
    EXPECT_EQ(held(56), 1);
    EXPECT_TRUE(model->data().tNotice.empty());
    EXPECT_TRUE(model->data().leave.empty());
    EXPECT_FALSE(model->isResultDue());
    EXPECT_EQ(model->data().joinFeastInfo.isOpenFeast, 1);
    EXPECT_EQ(model->data().joinFeastInfo.openFeastTime, 300);

    model->reqGoMyFeast({});
    // A result of 1 marks the feast as finished, which must also reset the open flag and the start
    // time set above.
    reply(R"({"stat": 1, "info": ["我", 2, 7, 300], "notice": [], "leave": [], "result": [1]})"_json);
    EXPECT_TRUE(model->isResultDue());
    EXPECT_EQ(model->data().joinFeastInfo.isOpenFeast, 0);
    EXPECT_EQ(model->data().joinFeastInfo.openFeastTime, 0);
}

TEST_F(FeastTest, ARefusedRequestChangesNothing) {
    model->reqOpenFeast({.feastType = 1, .costGold = 200, .costProp = {AwardTuple::prop(23, 1)}}, {});
    reply(R"({"stat": 0, "msg": "宴會正在舉辦中"})"_json);
    // The request named gold and a prop as its cost; stat 0 must leave both alone.
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(held(23), 1);
    EXPECT_EQ(model->data().joinFeastInfo.isOpenFeast, 0);
}

TEST_F(FeastTest, OnlyWholeNumbersFromARepliesNamePictures) {
    model->reqIntoFeast(9, 100, 1, {});
    EXPECT_EQ(lastSent()["seatID"].asInteger(), 1);
    // These types go into picture paths, as the joining type does for the dish on a desk. A text
    // holding a whole number, "1", is accepted, while "../1", 2.5 and 1.5 all become 0.
    reply(R"({"stat": 1, "info": ["甲", "../1", 9, 100], "notice": [["乙", 1, 8, 2.5]],
              "list": [[1, ["", 9, 1.5, 100], ["甲", 9, "1", 100]]]})"_json);
    EXPECT_EQ(model->data().feastInfo.type, 0);
    EXPECT_EQ(model->data().tNotice.at(0).joinType, 0);
    EXPECT_EQ(model->data().feastList.at(0).current.type, 0);
    EXPECT_EQ(model->data().feastList.at(0).replaced.type, 1);
    EXPECT_TRUE(model->getIsFeastOver(1));
    EXPECT_FALSE(model->getIsFeastOver(2));

    model->reqIntoFeast(9, 100, std::nullopt, {});
    // Without a seat the key is left out, not sent as 0 or null.
    EXPECT_FALSE(lastSent().has("seatID"));

    // Counts at the ends of the range leave a difference that a whole number holds.
    model->mappingEnter(R"({"info": [[5, -2147483648], 0, 0, 0, 0], "list": []})"_json);
    // 5 - (-2147483648) is 2147483653, more than an int holds, so the result stops at the largest
    // int.
    EXPECT_EQ(model->visitsLeft(), 2147483647);
}

TEST(FeastPriceTest, ADiscountedPriceIsExactAndShownWithoutTrailingZeros) {
    // The discount counts in tenths of the price: 15 at 7.0 costs 15 * 7 / 10 = 10.5, and 3 at 7.5
    // costs 2.25.
    for (const auto& [points, discount, shown] :
         {std::tuple(100, 8.0, "80"), {15, 7.0, "10.5"}, {30, 5.0, "15"}, {100, 10.0, "100"}, {3, 7.5, "2.25"}})
        EXPECT_EQ(priceText(exchangePrice(AwardTuple{.amount = points}, discount)), shown);
}

// 10 means no badge. It is the answer for fractions, for values outside 1 to 9, and for ones such
// as 1e12 that would not fit an int if simply cast.
TEST(FeastPriceTest, OnlyAWholeDiscountBelowTenShowsABadge) {
    for (const auto& [discount, badge] :
         {std::pair(8.0, 8), {1.0, 1}, {7.5, 10}, {10.0, 10}, {0.0, 10}, {-9e12, 10}, {1e12, 10}})
        EXPECT_EQ(discountBadge(discount), badge) << discount;
}

}  // namespace
}  // namespace tavorin::feast
