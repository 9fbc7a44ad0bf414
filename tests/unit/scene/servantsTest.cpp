/*
 * Checks the rules of the servant list, the exile seats and the college against a running test
 * client. A test first shapes the state, through the player's model or by merging seats into the
 * client's world, then enters a view model or opens a scene and waits for the reply. The outcome
 * is read from the model, from the screen or from the commands sent. Where a rule depends on time,
 * the test moves the clock or lets it run past the end of a seat.
 */
#include "scene/home/servant/abilityCell.h"
#include "scene/home/servant/servantViewModel.h"
#include "scene/map/college/collegeViewModel.h"
#include "scene/map/exile/exileViewModel.h"
#include "support/clientTest.h"

namespace tavorin {
namespace {

class ServantRules : public ClientTest {
protected:
    template <class Model>
    Ref<Model> enter(const char* seatsKey, Json seats) {
        // The seats go in before the model asks to enter, and the wait gives the reply time to
        // arrive, so the caller gets a filled model.
        client.mergeWorld(Json::object({{seatsKey, std::move(seats)}}));
        const auto model = make<Model>();
        model->reqEnter({});
        wait(200ms);
        return model;
    }
};

TEST_F(ServantRules, TheExiledStandLastAndNeitherTheyNorAPromotionLightADot) {
    userModel().initExileServant({2});
    EXPECT_EQ(servants::getUnLockServantsBySort().back()->servantID, 2);
    EXPECT_FALSE(servants::isCanShowRed(*userModel().servant(2)));

    ServantModel& first = *userModel().servant(1);
    EXPECT_TRUE(servants::isCanShowRed(first));
    EXPECT_FALSE(servants::isCanUpHonnor(first));
    first.lv = first.getMaxLv();
    // With the level at its cap and both kinds of experience at zero, promotion is possible, and
    // it must not light the dot.
    first.bookExp = first.skillExp = 0;
    EXPECT_TRUE(servants::isCanUpHonnor(first));
    EXPECT_FALSE(servants::isCanShowRed(first));
}

TEST_F(ServantRules, ANewcomerIsScrolledIntoSightOnce) {
    userModel().unLockServant(40);
    gFunc::gotoScene("home.servantView");
    wait(1000ms);
    EXPECT_TRUE(named("servant40"));
    // The first visit uses up the pending mark, so the second visit leaves servant 40 out of
    // sight.
    EXPECT_TRUE(player.needShowServantRed.empty());

    gFunc::gotoScene("home.servantView");
    wait(1000ms);
    EXPECT_FALSE(named("servant40"));
}

TEST_F(ServantRules, QuickLevelUpsShowOneCaptionAndOneMiracleBannerAtATime) {
    client.mergeWorld(Json::parse(R"({"miracleChance": 100, "servants": {"1": {"lv": 10}}})").value());
    gFunc::gotoScene("home.servantView");
    wait(1000ms);
    tap(named("servant1")->contentBounds().centre());
    const Point levelUp = named("btnGet")->contentBounds().centre();
    for (int press = 0; press < 3; ++press) {
        tap(levelUp);
        wait(600ms);
    }
    const auto count = [](std::string_view file) {
        return std::ranges::count_if(rig::lookAtScreen(), [file](const rig::Sighting& each) {
            const auto image = each.node.as<Image>();
            return image && image->path() == file;
        });
    };
    // At least two level-ups must have gone out, or a single caption would prove nothing.
    EXPECT_GE(sent("040101").size(), 2U);
    EXPECT_EQ(count("assets/image/tip/tip29.png"), 1);
    EXPECT_EQ(count("assets/image/box/box54.png"), 1);
}

TEST_F(ServantRules, ARecallCostsEveryDayThatHasBegun) {
    const GameTime end = timelib::getCurTime() + 3 * timelib::secondsPerDay;
    const auto model = enter<exile::ExileViewModel>("exileSeats", Json::array({Json::array({1, 7, end})}));
    // Seconds left and price, at 100 for each day begun: 86,401 seconds reach into a second day
    // and cost 200, exactly 86,400 cost 100, and an ended exile costs nothing.
    const std::pair<GameTime, Amount> prices[] = {{86'401, 200}, {86'400, 100}, {1, 100}, {0, 0}, {-90'000, 0}};
    for (const auto& [remaining, price] : prices) {
        timelib::setCurTime(end - remaining);
        EXPECT_EQ(model->getRecallPrice(1), price) << remaining;
    }
}

TEST_F(ServantRules, OneKeyWaitsForTheSecondAfterAStudyEnds) {
    const GameTime end = timelib::getCurTime() + 60;
    const auto model = enter<college::CollegeViewModel>("collegeSeats", Json::array({Json::array({1, 30, end})}));
    EXPECT_EQ(model->getServantWithSort().back()->servantID, 30);

    // At the very second of the end nothing remains, yet the one-key claim is still held back.
    timelib::setCurTime(end);
    EXPECT_EQ(model->seatStatus()[1].remainingSeconds(), 0);
    model->reqOneGetReward({});
    wait(200ms);
    EXPECT_TRUE(sent("040204").empty());
}

TEST_F(ServantRules, AStudyEndsWhileThePlayerWatches) {
    client.mergeWorld(Json::object({{"collegeSeats", Json::array({Json::array({1, 3, timelib::getCurTime() + 3})})}}));
    gFunc::gotoScene("map.collegeView");
    wait(500ms);
    EXPECT_FALSE(sees("已完成"));
    wait(4000ms);
    EXPECT_TRUE(sees("已完成"));
}

TEST(ServantTexts, LengthsAndPercentages) {
    // Up to 60 seconds are told in seconds; beyond that the larger unit is rounded up, so 61
    // seconds read as 2 minutes and 3,601 as 2 hours.
    const std::pair<int, const char*> lengths[] = {{60, "60秒"}, {61, "2分"}, {3'600, "60分"}, {3'601, "2小時"}};
    for (const auto& [seconds, text] : lengths) EXPECT_EQ(college::getSecToUp(seconds), text);
    // As a double, 0.07 * 3 lies slightly above 0.21, and the text must not show that tail.
    EXPECT_EQ(servants::percent(0.07 * 3), "21%");
}

}  // namespace
}  // namespace tavorin
