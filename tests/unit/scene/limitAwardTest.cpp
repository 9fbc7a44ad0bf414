// The goal ladders' rules, from the entry reply and small tables.
#include <gtest/gtest.h>

#include "scene/active/limitAwardViewModel.h"
#include "support/playerFixture.h"

namespace tavorin::active {
namespace {

class LimitAwardTest : public PlayerFixture {
protected:
    LimitAwardTest() {
        // Type 3 runs without a ladder; type 2 has an empty one.
        loadSmallTables(R"({
            "activeLimit": [{"acitveType": 1, "name": "次數", "content": "徵收",
                             "reward": [{"goal": 5, "rewardFormat": [[1, 4, 0, 20]]}, {"goal": 15}, {"goal": 30}]},
                            {"acitveType": 2, "reward": []}],
            "activeTime": [{"activeType": 2, "activeDetail": [{"smallType": 1, "aStart": 10, "aEnd": 50, "iEnd": 90},
                                                              {"smallType": 2, "aStart": 10, "aEnd": 50, "iEnd": 90},
                                                              {"smallType": 3, "aStart": 10, "aEnd": 50, "iEnd": 90}]}]})");
        user.initUserData();
        // 20 lies between aStart 10 and aEnd 50, so all three windows are running.
        timelib::setCurTime(20);
    }

    // The result is dereferenced directly, so the type must have a window in the tables above: 1,
    // 2 or 3.
    ActiveWindow window(int type) const { return *activeTime::findWindow(ActiveFamily::limitAward, type); }

    LimitAwardViewModel model;
};

TEST_F(LimitAwardTest, OnlyTheFirstUnclaimedGoalLightsTheRow) {
    // A row holds the type, the progress and the goals already claimed; the ladder of type 1 has
    // goals at 5, 15 and 30.
    const struct {
        const char* row;
        bool isRed;
    } cases[] = {
        {"[1, 4, []]", false},        // Below the first goal.
        {"[1, 5, []]", true},         // Exactly on it.
        {"[1, 20, [5, 15]]", false},  // The next unclaimed goal is out of reach.
        {"[1, 40, [15]]", true},      // The first goal is still unclaimed, whatever came after.
        {"[1, 40, [5, 15, 30]]", false},
    };
    for (const auto& each : cases) {
        model.mappingEnter(*Json::parse(fmt::format(R"({{"info": [{}]}})", each.row)));
        EXPECT_EQ(model.getRed(window(1)), each.isRed) << each.row;
    }
    // With an empty ladder there is no goal to reach, so even a progress of 100 lights nothing.
    model.mappingEnter(R"({"info": [[2, 100, []]]})"_json);
    EXPECT_FALSE(model.getRed(window(2)));
}

TEST_F(LimitAwardTest, EachEntryReplacesTheProgressOfAnotherRole) {
    model.mappingEnter(R"({"info": [[1, 40, [5]], [2, 9, []]]})"_json);
    EXPECT_TRUE(model.getIsGetAward(1, 1));
    // Type 1 is absent from this entry, so its progress must drop to 0 and not linger at 40 from
    // the one before.
    model.mappingEnter(R"({"info": [[2, 1, []]]})"_json);
    EXPECT_FALSE(model.getIsGetAward(1, 1));
    EXPECT_EQ(model.progressOf(1).progress, 0);
    EXPECT_FALSE(model.getRed(window(1)));
}

TEST_F(LimitAwardTest, AGoalTypeWithoutALadderIsLeftOut) {
    std::vector<int> types;
    for (const ActiveWindow& each : LimitAwardViewModel::getOpenAcctive()) types.push_back(each.smallType);
    // All three types have a window, but type 3 has no entry in activeLimit. An entry with an
    // empty ladder is enough to keep type 2.
    EXPECT_EQ(types, (std::vector<int>{1, 2}));
    timelib::setCurTime(90);
    // The clock is past aEnd, yet the activity stays open up to and including iEnd, 90, and closes
    // one second later.
    EXPECT_TRUE(model.getIsOpen());
    timelib::setCurTime(91);
    EXPECT_FALSE(model.getIsOpen());
}

}  // namespace
}  // namespace tavorin::active
