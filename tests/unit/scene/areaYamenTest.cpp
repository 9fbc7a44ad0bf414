/*
 * Checks the contest between two server areas from the side of area 22: who leads, which requests
 * go out, how replies change the totals and the enemy area, and who may be challenged. Most tests
 * fill one view model through enter or a faked reply and then question it. The player's area and
 * role are shared state in user.data, which the model's answers depend on, so the tests set them
 * before they ask.
 */
#include <gmock/gmock.h>

#include "data/runtimeData.h"
#include "gamelib/gFunc/formats.h"
#include "model/userModel.h"
#include "scene/map/areaYamen/areaYamenViewModel.h"
#include "support/playerFixture.h"

namespace tavorin::yamen {
namespace {

class AreaYamenRules : public PlayerFixture {
protected:
    AreaYamenRules() {
        user.data.myArea = 22;
        runtime.areaRankUrl = "http://cross/rank";
    }

    // The base argument is pasted in as raw JSON, so callers pass the whole array of totals; the
    // doubled braces are how fmt writes a single one. The info part is the same for every call.
    void enter(std::string_view base) {
        model->mappingEnter(*Json::parse(fmt::format(R"({{"info": [3, 0, 0, 0, 0, 0, 0, 1, [], [], 0, 2, 2],
                                                          "base": {}}})",
                                                     base)));
    }
    Json sent() { return lastSent(); }

    // Member initializers run before the constructor's body, so the model exists before myArea
    // becomes 22. Tests count on the area being taken from user.data later.
    Ref<AreaYamenViewModel> model = make<AreaYamenViewModel>();
};

TEST_F(AreaYamenRules, TiesGoToRowTwoAndPutBothAreasSecond) {
    struct Case {
        const char* totals;
        int winner, ownPlace;
    };
    // The order of the rows decides a tie: with 100 each, the winner is 21 or 22, whichever stands
    // second, yet area 22 is placed second both times. A total of 5000000000 needs more than 32
    // bits. Place 0 means that area 22 is not among the rows, which also holds for the empty list.
    for (const Case& each : {Case{"[[[22, 100], [21, 100]]]", 21, 2}, Case{"[[[21, 100], [22, 100]]]", 22, 2},
                             Case{"[[[22, 101], [21, 100]]]", 22, 1}, Case{"[[[21, 5000000000], [22, 7]]]", 21, 2},
                             Case{"[[[1, 3], [2, 4]]]", 2, 0}, Case{"[]", 2, 0}}) {
        enter(each.totals);
        EXPECT_EQ(model->getWinAreaType(), each.winner) << each.totals;
        EXPECT_EQ(model->getAreaRank(), each.ownPlace) << each.totals;
    }
    EXPECT_EQ(model->enemyAreaType, 2);  // Absent totals name areas 1 and 2.
}

TEST_F(AreaYamenRules, RequestsGoToTheCrossServerWithTheAreaAndTheRole) {
    user.data.isPlayer = ContestRole::participant;
    model->reqEnter({*this, [] {}});
    Json request = sent();
    EXPECT_EQ(request.text("cmd"), "010100_RC");
    EXPECT_EQ(request.integer("areaType"), 22);
    EXPECT_EQ(request.integer("isPlayer"), 1);
    EXPECT_EQ(request.amount("userID"), user.data.userID);
    reply(*Json::parse(R"({"stat": 1, "info": [3], "base": [[[22, 9], [21, 4]], []], "aInfo": [[[22, 0], [21, 0]]]})"));
    EXPECT_EQ(model->aeraTotalInfo[0].total, 9);  // The entry's totals are in `base`.

    model->reqEnemy(2100007, {*this, [] {}});
    request = sent();
    EXPECT_EQ(request.text("cmd"), "010110_RC");
    EXPECT_EQ(request.integer("goalAreaType"), 21);
    EXPECT_FALSE(request.has("noticeDate"));
}

TEST_F(AreaYamenRules, AHeldRivalReplyKeepsTheTotalsAndEveryReplySetsTheArea) {
    enter("[[[22, 9], [21, 4]]]");
    model->reqRival({*this, [](const Json&) {}});
    // This first reply is kept by the model, in data.isCallData, and carries 10 for area 22 in
    // place of the 9 from the entry.
    reply(*Json::parse(R"({"stat": 1, "enemy": [2100003, "甲", 23], "aInfo": [[[22, 10], [21, 4]]]})"));
    EXPECT_EQ(model->enemyAreaType, 23);
    EXPECT_EQ(model->aeraTotalInfo[0].total, 10);

    model->aeraTotalInfo[0].total = 50;  // Newer totals, from a later reply.
    model->reqRival({*this, [](const Json&) {}});
    // No reply is given here, as the held one answers. The pause lets it arrive, so that an
    // overwrite of the 50 would show.
    wait(20ms);
    EXPECT_EQ(model->aeraTotalInfo[0].total, 50);

    // Dropping the held reply makes the next call a real request, which the faked reply below can
    // answer.
    model->data.isCallData.reset();
    model->reqRival({*this, [](const Json&) {}});
    // An id of 0 names no rival, but the area in the third cell is still taken over.
    reply(*Json::parse(R"({"stat": 1, "enemy": [0, "", 21], "aInfo": [[[22, 50], [21, 4]]]})"));
    EXPECT_EQ(model->enemyAreaType, 21);
}

TEST_F(AreaYamenRules, OnlyAParticipantChallengesTheOtherAreaWhileTheFightingRuns) {
    struct Case {
        const char* row;
        ContestRole role;
        bool isActiveOver, canChallenge;
    };
    const std::string self = std::to_string(user.data.userID);
    // The player's own row carries area 21 on purpose: it passes the area test, so only the
    // matching id can refuse it. The string has to outlive the loop, since its case keeps a bare
    // pointer to it.
    const std::string own = "[" + self + ", \"我\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1, 21]";
    // The first case meets every condition, and each later one breaks a single one: same area, a
    // row of 11 cells without the area, a spectator, the fighting over, and the player's own id.
    for (const Case& each :
         {Case{"[2100003, \"甲\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1, 21]", ContestRole::participant, false, true},
          Case{"[2200003, \"丙\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1, 22]", ContestRole::participant, false, false},
          Case{"[2100003, \"甲\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1]", ContestRole::participant, false, false},
          Case{"[2100003, \"甲\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1, 21]", ContestRole::spectator, false, false},
          Case{"[2100003, \"甲\", 3, 0, \"乙\", 2, \"10:00\", 0, 0, 2, 1, 21]", ContestRole::participant, true, false},
          Case{own.c_str(), ContestRole::participant, false, false}}) {
        user.data.isPlayer = each.role;
        model->isActiveOver = each.isActiveOver;
        EXPECT_EQ(model->canChallenge(*Json::parse(each.row)), each.canChallenge) << each.row;
        // Whether the fighting is open does not depend on the role; a spectator sees it open too.
        EXPECT_EQ(model->isFightingOpen(), !each.isActiveOver);
    }
    EXPECT_EQ(model->isOwnArea(Json(22)), true);
    EXPECT_EQ(model->isOwnArea(Json(21)), false);
}

TEST_F(AreaYamenRules, AChaseNumberIsAPositive32BitNumber) {
    // The upper edge is the largest signed 32-bit number: 2147483647 passes and one more does not.
    // Both functions have to agree on every text.
    for (const auto& [text, isValid] : {std::pair{"0", false},
                                        {"-5", false},
                                        {"abc", false},
                                        {"2147483648", false},
                                        {"2147483647", true},
                                        {"12a", false},
                                        {"1", true}}) {
        EXPECT_EQ(AreaYamenViewModel::isCheck(text), isValid) << text;
        EXPECT_EQ(model->isPlayerNumber(text), isValid) << text;
    }
}

TEST_F(AreaYamenRules, HintLinesNameTheWinningAreaByItsShownNumber) {
    enter("[[[22, 9], [21, 4]]]");
    const auto lines = model->getNoEntryHint(1);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1].size(), 3U);
    // Area 22 leads 9 to 4, so the middle piece of the second line is its number as gFunc::getPlat
    // shows it, not the raw 22.
    EXPECT_EQ(lines[1][1], std::to_string(gFunc::getPlat(22)));
    EXPECT_EQ(model->getNoEntryHint(2)[0][0], "大人并未參與本次區服衙門活動");
}

}  // namespace
}  // namespace tavorin::yamen
