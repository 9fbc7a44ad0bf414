/*
 * Checks the academy's rules without drawing a scene: how many map tiles the rooms need, when the
 * academy opens, and how a duel's outcome picks its kind and its dialogue.
 */
#include <gmock/gmock.h>

#include "scene/map/academy/academyViewModel.h"
#include "scene/map/academy/duelScript.h"
#include "scene/map/academy/roomMap.h"
#include "support/playerFixture.h"

namespace tavorin::academy {
namespace {

using AcademyTest = PlayerFixture;

TEST(AcademyMapTest, SixRoomsFitTheFirstTileAndTwoEachFurtherOne) {
    // Nine rooms leave three beyond the first six, and an odd room takes a tile of its own: 1 + 2
    // = 3. Zero rooms still need one tile.
    for (const auto& [rooms, tiles] : {std::pair(0, 1), {6, 1}, {7, 2}, {8, 2}, {9, 3}, {20, 8}})
        EXPECT_EQ(getMapNum(rooms), tiles) << rooms << " rooms";
}

TEST_F(AcademyTest, OpensAtTheSeventhOffice) {
    const auto model = make<AcademyViewModel>();
    player.officeLV = 6;
    EXPECT_FALSE(model->getIsOpen());
    player.officeLV = 7;
    EXPECT_TRUE(model->getIsOpen());
}

TEST_F(AcademyTest, ADuelBetweenEqualsIsAboutMerit) {
    player.nickName = "甲";
    player.officeLV = 2;
    player.exp = 77;
    const StudyMember equal{.nickName = "乙", .look = {.officeLV = 2}};
    // Unequal offices decide the kind before merit is looked at.
    EXPECT_EQ(getVictorydefeat(RobOutcome::won, {.look = {.officeLV = 1}}), DuelKind::wonByOffice);
    ASSERT_EQ(getVictorydefeat(RobOutcome::won, equal), DuelKind::wonByMerit);

    const std::vector<DuelLine> won = getDialogue(DuelKind::wonByMerit, equal);
    EXPECT_THAT(won.at(2).text, testing::StartsWith("甲：“本官政績77，"));
    EXPECT_EQ(won.at(4).text, "甲官斗勝利");
    // The closing line names the winner, so a loss must show the opponent's name.
    EXPECT_EQ(getDialogue(getVictorydefeat(RobOutcome::lost, equal), equal).at(4).text, "乙官斗勝利");
}

}  // namespace
}  // namespace tavorin::academy
