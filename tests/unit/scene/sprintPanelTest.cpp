// The sprint screen's panel under real touches, on the veteran's tables.
#include "engine/display/stage.h"
#include "gamelib/gUI/rankDialog.h"
#include "scene/active/atlistRank/sprintDialogs.h"
#include "scene/active/atlistRank/sprintPanel.h"
#include "scene/active/atlistRank/sprintTierCard.h"
#include "support/clientTest.h"

namespace tavorin::atlistRank {
namespace {

// Builds a sprint panel straight from a window and a reply, without the request that would bring
// them. The window and the model are members, so a test can change them after open() and build a
// second panel on them.
class SprintPanelTest : public ClientTest {
protected:
    /// Silver spent (type 7), whose run ended a minute ago and whose tally is over.
    Ref<SprintPanel> open(std::string_view info, GameTime tally = 30) {
        const GameTime now = timelib::getCurTime();
        window.family = ActiveFamily::rankSprint;
        window.smallType = 7;
        window.aStart = now - 600;
        // The 60 seconds since the end cover the default tally of 30, and claims stay open for 600
        // more.
        window.aEnd = now - 60;
        window.computeTime = tally;
        window.iEnd = now + 600;
        // One info row holds the type, the rank and the claim state; the doubled braces are fmt's
        // escape for single ones.
        model->mappingEnter(*Json::parse(fmt::format(R"({{"info": [{}]}})", info)));
        return openEmptyScreen().add(make<SprintPanel>(*model, window, SprintPanel::Options{.type = 7}));
    }

    Point placeOf(const std::string& text) const {
        // A text that is not on the screen gives a default point, so a press there misses the
        // button.
        const auto sighting = rig::find({rig::Target::Kind::text, text});
        return sighting ? sighting->bounds.centre() : Point{};
    }

    ActiveWindow window;
    Ref<AtlistRankViewModel> model = make<AtlistRankViewModel>();
};

TEST_F(SprintPanelTest, APressHeldAcrossATickStillClaims) {
    client.wire().patches.emplace("090702", *Json::parse(R"({"stat": 1, "reward": [[1, 4, 0, 10]]})"));
    const auto panel = open("[7, 3, 0]");
    ASSERT_EQ(panel->claimPlace(), ClaimPlace::claimable);
    const Point button = placeOf("領取獎勵");
    // The finger stays down for 2.5 seconds. If a tick replaced the button in that time, the
    // release would find no press to complete.
    stage().touch(TouchPhase::began, button);
    wait(2500ms);
    stage().touch(TouchPhase::ended, button);
    wait(500ms);
    // Exactly one claim: the press is neither lost nor sent twice.
    EXPECT_EQ(sent("090702").size(), 1u);
    EXPECT_EQ(model->row(7).state, claimed);
}

TEST_F(SprintPanelTest, TheClaimPlaceFollowsTheRankAndTheState) {
    const struct {
        const char* info;
        ClaimPlace place;
    } cases[] = {
        {"[7, 31, 0]", ClaimPlace::notQualified},  // One below the prize line.
        {R"([7, "未上榜", 0])", ClaimPlace::notQualified},
        {"[7, 30, 0]", ClaimPlace::claimable},
        {"[7, 30, 1]", ClaimPlace::claimed},
    };
    // Each case maps row 7 anew and gets an empty screen, so no earlier panel affects it.
    for (const auto& each : cases) EXPECT_EQ(open(each.info)->claimPlace(), each.place) << each.info;
}

TEST_F(SprintPanelTest, TheEndOfClaimsFreezesThePanel) {
    const auto panel = open("[7, 3, 0]");
    // The first panel was built with ten minutes left; only the one built after this change is
    // expected to be over.
    window.iEnd = timelib::getCurTime() + 1;
    const auto last = openEmptyScreen().add(make<SprintPanel>(*model, window, SprintPanel::Options{.type = 7}));
    EXPECT_EQ(last->claimPlace(), ClaimPlace::over);
    EXPECT_TRUE(sees("領獎時間已過"));
    EXPECT_TRUE(sees("活動已結束"));
}

TEST_F(SprintPanelTest, ALaterTierNamesBothItsEndsEvenForOnePlace) {
    Scene& screen = openEmptyScreen();
    const Awards one{AwardTuple::of(PlayerValue::gold, 50)};
    screen.add(createSprintTierCard(7, 4, {.min = 4, .max = 4, .rewardFormat = one}, 700), {375, 300});
    EXPECT_TRUE(picture("theword.png") && picture("~.png") && picture("nameword.png"));
    // Without this the range sign of the first card would still be on the screen and fail the last
    // check.
    screen.clear();
    screen.add(createSprintTierCard(7, 1, {.min = 1, .max = 1, .rewardFormat = one}, 700), {375, 300});
    EXPECT_TRUE(picture("first.png"));
    EXPECT_FALSE(picture("~.png"));
}

TEST_F(SprintPanelTest, TheRankListLiesOverAHalfDarkLayer) {
    const Ref<Node> dialog = openEmptyScreen().add(newSprintRankDialog(*model, 7, {}));
    const auto* ranks = dynamic_cast<const gUI::RankDialog*>(dialog.get());
    ASSERT_NE(ranks, nullptr);
    EXPECT_DOUBLE_EQ(ranks->shade().alpha, 0.5);
}

}  // namespace
}  // namespace tavorin::atlistRank
