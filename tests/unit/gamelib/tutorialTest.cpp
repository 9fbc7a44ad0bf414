/*
 * Plays the beginner's tutorial and the hints for new features on a fresh role. checkTrigger shows
 * a step if it is the current one, and checkRun ends it when its control is used. Some steps are
 * save points: the guide moves past them only once the server has replied to request 010103. The
 * tests hold back or lose that reply to check the states in between. A picture behind everything
 * counts the taps that get through to the screen.
 */
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/roleReport.h"
#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tutorial : public ClientTest {
protected:
    Tutorial() : ClientTest(rig::Role::fresh) {
        // Fills the screen beneath the guide, so a tap that the guide lets through is counted
        // here.
        scenes().current()->add(newImage("assets/image/story/scene/6.jpg"), screen::center)->onTap({*this, [this] {
                                                                                                        ++screenTaps_;
                                                                                                    }});
    }

    int screenTaps_ = 0;
    std::vector<RoleReport> reports_;
    RoleReporter reporter_{{*this, [this](RoleReport report) { reports_.push_back(report); }}};
};

TEST_F(Tutorial, ResumesAtTheStartOfTheUnitAndSkipsWhatTheServerHolds) {
    EXPECT_EQ(gGuide().guideID(), 1);
    // Units start at 1, 5, 8, 12 and 13. A role that finished 2 stopped inside the first unit and
    // starts again at 1, while one that finished 4 goes on with 5. From 14 on nothing is left,
    // which gives -1.
    for (const auto& [finished, resumed] :
         {std::pair{0, 1}, {2, 1}, {3, 1}, {4, 5}, {6, 5}, {7, 8}, {11, 12}, {12, 13}, {14, -1}, {99, -1}}) {
        gGuide().setHadDoneGuideID(finished);
        EXPECT_EQ(gGuide().guideID(), resumed) << "after " << finished;
    }
    gGuide().setHadDoneGuideID(2);
    // The role resumed at 1 but the server already holds 2, so finishing 1 leads straight to 3.
    gGuide().checkRun({1});
    EXPECT_EQ(gGuide().guideID(), 3);
}

TEST_F(Tutorial, ADialogueLeadsToAHoleThroughWhichAloneTheScreenAnswers) {
    gGuide().checkTrigger({1, 5});
    // Asking again for a step that is showing must not stack a second copy.
    gGuide().checkTrigger({1});
    EXPECT_EQ(gGuide().group->numChildren(), 1);
    client.tap(screen::center);
    EXPECT_TRUE(sees("新官上任")) << "a tap during the fade-in does not count";

    wait(250ms);
    // Two taps turn the two pages of the dialogue, and neither reaches the screen behind.
    tap(screen::center);
    tap(screen::center);
    EXPECT_EQ(screenTaps_, 0);
    // This point lies in the hole of the spotlight, so the tap passes through.
    tap(Point(130, 825));
    EXPECT_EQ(screenTaps_, 1);

    // The current step is 1, and a control belonging to other steps neither ends it nor takes its
    // finger away.
    EXPECT_FALSE(gGuide().checkRun({2, 3}));
    EXPECT_TRUE(named("finger"));
    EXPECT_TRUE(gGuide().checkRun({1}));
    EXPECT_FALSE(named("spotlight"));
    EXPECT_EQ(gGuide().guideID(), 2);
}

TEST_F(Tutorial, ASpotlightLeavesWithItsScreenAndTheStepShowsAgainWhenAsked) {
    gGuide().checkTrigger({1});
    wait(250ms);
    tap(screen::center);
    tap(screen::center);
    ASSERT_TRUE(named("spotlight"));

    // Another screen comes by some other way than the step's control: nothing of the step covers it.
    scenes().change("other", make<EmptyView<>>());
    EXPECT_FALSE(named("spotlight"));
    EXPECT_EQ(gGuide().group->numChildren(), 0);
    EXPECT_EQ(gGuide().guideID(), 1);
    gGuide().checkTrigger({1});
    EXPECT_EQ(gGuide().group->numChildren(), 1);
}

TEST_F(Tutorial, ASavePointMovesOnOnlyWithTheReplyAndOnlyOnce) {
    gGuide().checkRun({1});
    // The report of step 2 gets lost. The guide stays on 2 until the player confirms the failure
    // dialog, which sends the report again.
    client.wire().losses.insert("010103");
    gGuide().checkRun({2});
    client.settle();
    EXPECT_EQ(gGuide().guideID(), 2);
    tap("確定");
    EXPECT_EQ(gGuide().guideID(), 3);

    EXPECT_TRUE(gGuide().checkRun({3}));
    // Runs before the reply to the first call is in. Both calls count as done, yet the guide goes
    // from 3 to 4 and not to 5.
    EXPECT_TRUE(gGuide().checkRun({3}));
    client.settle();
    EXPECT_EQ(gGuide().guideID(), 4);
    client.takeFaults();
}

TEST_F(Tutorial, AStepShownAgainWhileItsSavePointIsReportedLeavesWithTheReply) {
    gGuide().checkRun({1});
    client.settle();
    // Holding the reply keeps step 2 current after its control was used, which is why the trigger
    // below can show it once more.
    client.wire().holds.insert("010103");
    EXPECT_TRUE(gGuide().checkRun({2}));
    client.settle();
    gGuide().checkTrigger({2});
    ASSERT_TRUE(named("spotlight"));

    client.wire().release();
    client.settle();
    EXPECT_EQ(gGuide().guideID(), 3);
    EXPECT_EQ(gGuide().group->numChildren(), 0);
    // A dialog over the screen then brings back no step: the one shown is done, and the next is for its own screen.
    const auto dialog = scenes().current()->add(newGroup());
    gGuide().standAsideFor(*dialog, *scenes().current());
    dialog->remove();
    wait(100ms);
    EXPECT_EQ(gGuide().group->numChildren(), 0);
}

TEST_F(Tutorial, AStepWaitsForItsOfficeLevel) {
    // Makes 13 the current step; it appears only from office level 2.
    gGuide().setHadDoneGuideID(12);
    gGuide().checkTrigger({13});
    EXPECT_EQ(gGuide().group->numChildren(), 0);
    player.officeLV = 2;
    gGuide().checkTrigger({13});
    wait(250ms);
    EXPECT_TRUE(sees("恭喜大人高升"));
}

TEST_F(Tutorial, PlaysThroughAndReportsItsSavePoints) {
    // Set from the start, as step 13 would otherwise never show.
    player.officeLV = 2;
    for (int id = 1; id <= 14; ++id) {
        ASSERT_EQ(gGuide().guideID(), id);
        gGuide().checkTrigger({id});
        // Turns pages until a spotlight stands or the group is empty. The bound keeps a step that
        // never ends from hanging the test.
        for (int page = 1; page < 5 && gGuide().group->numChildren() > 0; ++page) {
            wait(600ms);
            shot(fmt::format("tutorial{:02}_{}", id, page));
            if (named("spotlight")) break;
            tap(screen::center);
        }
        EXPECT_EQ(gGuide().checkRun({id}), id != 12 && id != 14) << "these two end by themselves; step " << id;
        client.settle();
    }
    std::vector<int> saved;
    for (const Json& request : sent("010103")) saved.push_back(request.integer("guideID"));
    // The steps 4, 7, 11 and 12 close their units, which is why a role resumes right after them; 2
    // and 3 are reported although a role that stops there begins again at 1.
    EXPECT_THAT(saved, ElementsAre(2, 3, 4, 7, 11, 12, 14));
    EXPECT_THAT(reports_, ElementsAre(RoleReport::tutorialDone));
    EXPECT_EQ(gGuide().guideID(), guideIDs::over);
}

using NewFeatureHints = Tutorial;

TEST_F(NewFeatureHints, ShowOneAtATimeAndTheFirstTapOnlyDismisses) {
    // The order of the list decides between hints that are due together: visits come before
    // feasts. Prisoners stand first but are due only at map 3.
    const auto check = [] { return gHint().checkTrigger({Hint::prisoners, Hint::visits, Hint::yamen, Hint::feasts}); };
    player.map.mapID = 2;
    EXPECT_EQ(check(), std::nullopt);

    player.officeLV = 5;
    EXPECT_EQ(check(), Hint::visits);
    client.settle();
    shot("hint");
    EXPECT_TRUE(sees("解鎖新功能：尋訪系統"));
    EXPECT_FALSE(named("finger"));
    // A tap here leaves the hint standing. The next one dismisses it, and the screen behind
    // receives neither.
    tap(Point(100, 100));
    EXPECT_TRUE(named("spotlight"));
    tap(Point(640, 690));
    EXPECT_FALSE(named("spotlight"));
    EXPECT_EQ(screenTaps_, 0);

    EXPECT_EQ(check(), Hint::feasts);
    client.settle();
    tap("可舉辦宴會誠邀全服玩家前來赴宴");
    EXPECT_FALSE(named("spotlight")) << "its lines dismiss it too";
    EXPECT_THAT(reports_, IsEmpty());
    player.map.mapID = 3;
    EXPECT_EQ(check(), Hint::prisoners);
    client.settle();
    EXPECT_THAT(reports_, ElementsAre(RoleReport::prisonOpened));
    // Each hint shown is recorded in the order of appearance, and a recorded one does not come
    // back.
    EXPECT_THAT(player.tLockScene, ElementsAre(5, 7, 4));
    EXPECT_EQ(check(), std::nullopt);
}

TEST_F(NewFeatureHints, OneOfAnEarlierLoginStaysAwayWithItsGuidePages) {
    player.officeLV = 3;
    // The 5 is the entry that the visits hint leaves behind. init() reads the list, so it has to
    // run after this assignment.
    player.tLockScene = {3, 5};
    gHint().init();
    EXPECT_EQ(gHint().checkTrigger({Hint::visits}), std::nullopt);
    EXPECT_TRUE(player.isMarryGuide && player.isFindGuide);
    EXPECT_FALSE(player.isYamenGuide);
}

}  // namespace
}  // namespace tavorin
