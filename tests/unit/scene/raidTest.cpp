/*
 * Checks the rules, the model and the screens of a raid with two fights, one against the waves of
 * a legion and one against a boss. The first tests call plain functions with fixed numbers. The
 * Raid tests on the model put a reply for a command number into client.wire().patches, send the
 * request through RaidViewModel, wait, and then compare the model with the player's gold and
 * props. The screen tests fill the model by hand and look at what is drawn. A patch has to be in
 * place before its request goes out, and the model has to be filled before a screen is built from
 * it.
 */
#include "engine/display/text.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "scene/map/raid/bossScreen.h"
#include "scene/map/raid/damageBoard.h"
#include "scene/map/raid/raidViewModel.h"
#include "scene/map/raid/rankBoxes.h"
#include "support/clientTest.h"

namespace tavorin::raid {
namespace {

using timelib::WindowEnd;
using timelib::WindowPhase;

// Builds an award list in the form the replies use, one [kind, id, sub, amount] array for each row
// and in the order given.
Json awardRows(std::initializer_list<std::array<int, 4>> rows) {
    Json list = Json::array();
    for (const auto& [kind, id, sub, amount] : rows) list.push(Json::array({kind, id, sub, amount}));
    return list;
}

TEST(RaidRules, TheRankAwardLosesItsOwnValuesAndKeepsTheRestInOrder) {
    // Rows of player value 8 are added up, 40 + 5 = 45, and value 9 goes into second. The others
    // keep their order, so the prop stays before the gold.
    const RankAwardParts parts = getIntergralNunInReward({{AwardKind::player, 8, 0, 40},
                                                          AwardTuple::prop(71, 2),
                                                          {AwardKind::player, 9, 0, 3},
                                                          {AwardKind::player, 8, 0, 5},
                                                          AwardTuple::of(PlayerValue::gold, 7)});
    EXPECT_EQ(parts.points, 45);
    EXPECT_EQ(parts.second, 3);
    EXPECT_EQ(parts.rest, (Awards{AwardTuple::prop(71, 2), AwardTuple::of(PlayerValue::gold, 7)}));
    // An award of nothing but these two values leaves an empty list, not rows with an amount of 0.
    EXPECT_TRUE(getIntergralNunInReward({{AwardKind::player, 8, 0, 1}, {AwardKind::player, 9, 0, 1}}).rest.empty());
}

TEST(RaidRules, AnOfferRisesByItsShareAndRoundsDown) {
    // The rise compounds: 50 with a rise of 0.5 after 3 times is 50 x 1.5 x 1.5 x 1.5 = 168.75,
    // which gives 168. A rise of 0 keeps the base price.
    const struct {
        Amount base;
        double rise;
        int times;
        Amount price;
    } cases[] = {{100, 0.1, 0, 100}, {100, 0.1, 1, 110}, {100, 0.1, 2, 121},
                 {100, 0.1, 3, 133}, {50, 0.5, 3, 168},  {80, 0, 9, 80}};
    // The parentheses around the call keep the macro's arguments together; the preprocessor would
    // otherwise split them at the comma between the braces.
    for (const auto& [base, rise, times, price] : cases)
        EXPECT_EQ((RaidExchangeRow{.needIntegral = base, .mutiple = rise}.priceAfter(times)), price)
            << base << " " << rise << " " << times;
}

TEST(RaidRules, ThreeWavesShareAPictureUpToTheTwelfthAndFourAfter) {
    // Up to wave 12 the picture is the wave divided by 3, rounded up. From 13 on four waves share
    // one, so 16 still has 5 and 17 has 6. By that count wave 30 would reach 9, but it stays at 6.
    const std::map<int, int> cases{{1, 1}, {3, 1}, {4, 2}, {12, 4}, {13, 5}, {16, 5}, {17, 6}, {30, 6}};
    for (const auto& [wave, picture] : cases) EXPECT_EQ(legionPicture(wave), picture) << wave;
}

TEST(DayWindows, TheEndBoundIsExclusiveOrInclusiveAsAsked) {
    constexpr GameTime midnight = 10 * timelib::secondsPerDay;
    // Midnight itself is counted to the day that ends with it: asked at that second, the window
    // from 0 to 24 is the one just closing and not the one about to begin.
    const timelib::DayWindow window = timelib::dayWindow(midnight, 0, 24);
    EXPECT_EQ(window.start, midnight - timelib::secondsPerDay);
    EXPECT_EQ(window.end, midnight);
    const timelib::DayWindow noon = timelib::dayWindow(midnight, 12, 14);
    const GameTime start = noon.start;
    // The opening second is running for phaseAt but not for isStrictlyWithin. At the closing
    // second WindowEnd decides: exclusive is over already, while inclusive is still running and
    // over one second later.
    EXPECT_EQ(noon.phaseAt(start - 1, WindowEnd::exclusive), WindowPhase::before);
    EXPECT_EQ(noon.phaseAt(start, WindowEnd::exclusive), WindowPhase::running);
    EXPECT_FALSE(noon.isStrictlyWithin(start));
    EXPECT_EQ(noon.phaseAt(noon.end, WindowEnd::exclusive), WindowPhase::over);
    EXPECT_EQ(noon.phaseAt(noon.end, WindowEnd::inclusive), WindowPhase::running);
    EXPECT_EQ(noon.phaseAt(noon.end + 1, WindowEnd::inclusive), WindowPhase::over);
}

using Raid = ClientTest;

TEST_F(Raid, EveryRankAwardReachesThePlayerOnceAndItsPointsOnlyThePoints) {
    // The player may own some of prop 71 already, so the checks below count from this number.
    const Amount tokens = userModel().getPropNumber(71);
    const auto model = make<RaidViewModel>();
    // The 300 in this reply is the total of points, and the 40 in the award row is not added to
    // it, so myPoint is 300. The rest of the award, one of prop 71, is paid.
    client.wire().patches.emplace(
        "140000", Json::object({{"stat", 1},
                                {"info", Json::array({2, awardRows({{1, 8, 0, 40}, {2, 71, 0, 1}}), 300, 0,
                                                      Json::array({Json::array({1, 2})}), "某人"})}}));
    model->reqEnter({});
    wait(500ms);
    EXPECT_EQ(model->myPoint, 300);
    EXPECT_EQ(model->bossKiller.nickName, "某人");
    EXPECT_EQ(model->getHadExchangeDic(), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(userModel().getPropNumber(71), tokens + 1);

    // Here the points of the award do come on top, 300 + 50 = 350, and prop 71 rises by 3 more, to
    // four above the start.
    client.wire().patches.emplace(
        "140202",
        Json::object({{"stat", 1},
                      {"info", Json::array({3, 1000, awardRows({{1, 8, 0, 50}, {1, 9, 0, 2}, {2, 71, 0, 3}})})},
                      {"rank", Json::array()}}));
    int answers = 0;
    model->reqDamage({*this, [&] { ++answers; }});
    wait(500ms);
    // The second request is answered from what the model already has. Nothing is sent, so the same
    // award can't be paid twice.
    model->reqDamage({*this, [&] { ++answers; }});
    wait(500ms);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(sent("140202").size(), 1);
    EXPECT_EQ(model->myPoint, 350);
    EXPECT_EQ(model->bossRank, 3);
    EXPECT_EQ(userModel().getPropNumber(71), tokens + 4);
}

TEST_F(Raid, AStrikeThatCameAfterTheKillEarnsNothingWhileTheKillerEarnsItsShare) {
    const auto model = make<RaidViewModel>();
    const Amount gold = player.gold;
    // Both replies say that the boss has no blood left and differ in the kill flag alone, the
    // third part of info. The base part holds the blood, then the killer, then the player's own
    // line with a damage of 50.
    const auto strikeReply = [](int killFlag) {
        return Json::object({{"stat", 1},
                             {"info", Json::array({0, 60, killFlag, awardRows({{1, 4, 0, 300}})})},
                             {"base", Json::array({Json::array({0, 100}), Json::array({"歐陽長風", 3}),
                                                   Json::array({2, 50}), Json::array()})},
                             {"rank", Json::array()}});
    };
    Awards shown;
    client.wire().patches.emplace("140201", strikeReply(0));
    // With a flag of 0 the callback still gets the award row, but nothing is paid: points and gold
    // stay as they were, while the killer and the player's damage are taken over.
    model->reqBossFight(1, {*this, [&](const Awards& awards) { shown = awards; }});
    wait(500ms);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(model->myPoint, 0);
    EXPECT_EQ(player.gold, gold);
    EXPECT_TRUE(model->showRank);
    EXPECT_EQ(model->bossKiller.nickName, "歐陽長風");
    EXPECT_EQ(model->myInfo.damage, 50);

    client.wire().patches.emplace("140201", strikeReply(1));
    model->reqBossFight(1, {});
    wait(500ms);
    // A flag of 1 pays both parts, the 60 points in info and the 300 gold in its award row.
    EXPECT_EQ(model->myPoint, 60);
    EXPECT_EQ(player.gold, gold + 300);
    EXPECT_EQ(RaidViewModel::getPage(model->killBoss), 3);
}

TEST_F(Raid, ALegionStrikeTellsTheDamageOfTheWaveItStruck) {
    const auto model = make<RaidViewModel>();
    const LegionRow* wave = legionRow(1);
    ASSERT_TRUE(wave);
    // The parameter wave is the number in the reply and hides the table row of the same name in
    // the test.
    const auto strikeReply = [](int wave, Amount damage, int killFlag) {
        return Json::object({{"stat", 1},
                             {"info", Json::array({wave, damage, Json::array(), Json::array()})},
                             {"result", Json::array({killFlag, 10, Json::array()})}});
    };
    client.wire().patches.emplace("140101", strikeReply(1, 400, 0));
    model->reqAttackCrops(1, 1, {});
    wait(500ms);
    // The wave still stands, so the 400 of the reply is the damage told, and the percent is what
    // that leaves of the wave's power.
    StrikeOnWave hit = model->adkValue(1);
    EXPECT_FALSE(hit.isKill);
    EXPECT_EQ(hit.damage, 400);
    EXPECT_DOUBLE_EQ(hit.percentLeft, static_cast<double>(wave->power - 400) / wave->power * 100);

    // The kill moves the raid on to wave 2, and the reply's damage of 0 goes with that wave. The
    // strike hit wave 1, so its damage is told as the full power of wave 1 with 0 percent left;
    // taking over the 0 would show a kill without damage.
    client.wire().patches.emplace("140101", strikeReply(2, 0, 1));
    model->reqAttackCrops(1, 2, {});
    wait(500ms);
    hit = model->adkValue(1);
    EXPECT_TRUE(hit.isKill);
    EXPECT_EQ(hit.damage, wave->power);
    EXPECT_EQ(hit.percentLeft, 0);
    EXPECT_EQ(model->intoCropsData.wave, 2);
    // Both strikes brought the 10 points of their result, also the one that did not kill.
    EXPECT_EQ(model->myPoint, 20);
}

TEST_F(Raid, AnEmptyBloodIsUnknownAndADeadBossIsNotAskedForAgain) {
    const auto model = make<RaidViewModel>();
    const auto bossReply = [](Json blood) {
        return Json::object(
            {{"stat", 1},
             {"base", Json::array({std::move(blood), Json::array({"", 0}), Json::array({0, 0}), Json::array()})},
             {"rank", Json::array()}});
    };
    client.wire().patches.emplace("140200", bossReply(Json::array()));
    model->reqBoss({});
    wait(500ms);
    // An empty list means that the blood is not known, which differs from 0: read as 0 it would
    // make the boss dead, and the next request would not go out.
    EXPECT_FALSE(model->bossBlood.has_value());
    EXPECT_EQ(model->bossKiller.nickName, "");
    client.wire().patches.emplace("140200", bossReply(Json::array({0, 100})));
    model->reqBoss({});
    wait(500ms);
    ASSERT_TRUE(model->isBossDead());
    int answers = 0;
    // No wait follows here. For a dead boss the callback runs within the call itself, and the
    // number of requests stays at 2.
    model->reqBoss({*this, [&] { ++answers; }});
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(sent("140200").size(), 2);
}

TEST_F(Raid, AWaveIsOfferedToTheWeakestServantWhoCanFinishIt) {
    const auto model = make<RaidViewModel>();
    std::vector<Amount> values;
    for (ServantModel* servant : userModel().getNotExileServants()) values.push_back(servant->getFightValue());
    // Sorted upwards, so values[1] is the second weakest and values.back() the strongest. Three
    // values are needed for values[1] to be neither end of the list.
    std::ranges::sort(values);
    ASSERT_GE(values.size(), 3U);
    const LegionRow* wave = legionRow(1);
    ASSERT_TRUE(wave);
    // getNotCombat gives the id of a servant. The fight value is compared in its place, so that
    // two equally strong servants are both right.
    const auto offered = [&] {
        return userModel().servant(model->getNotCombat(RaidFight::legion, 1))->getFightValue();
    };

    // Leaves the wave with exactly values[1] of its power. A servant who just matches the
    // remainder can finish it, so no stronger one is offered.
    model->intoCropsData.damage = wave->power - values[1];
    EXPECT_EQ(offered(), values[1]);
    // Leaves one more than the strongest can take. Nobody can finish the wave now, and the
    // strongest is offered rather than no one, as for the boss fight.
    model->intoCropsData.damage = wave->power - values.back() - 1;
    EXPECT_EQ(offered(), values.back());
    EXPECT_EQ(userModel().servant(model->getNotCombat(RaidFight::boss))->getFightValue(), values.back());
}

TEST_F(Raid, TheOwnLineIsPinnedOnlyWhileItsRowIsOutOfSight) {
    const auto model = make<RaidViewModel>();
    model->myInfo.place = 8;
    model->myInfo.damage = 500;
    // Ten rows with falling damage, of which the eighth carries the player's id. That row is out
    // of sight when the board opens.
    for (int place = 1; place <= 10; ++place)
        model->bossDamageRank.push_back(
            {.nickName = "甲", .amount = 1000 - place, .userID = place == 8 ? static_cast<int>(player.userID) : place});
    Scene& screen = openEmptyScreen();
    const auto board = screen.add(createDamageBoard(*model), screen::center);
    wait(100ms);
    // Looks the line up anew at each call, so the same check serves the second board.
    const auto pinned = [&] { return named("ownLine"); };
    ASSERT_TRUE(pinned());
    EXPECT_TRUE(pinned()->isVisible);
    // The first board has to go, or its pinned line would be found again when the second one is
    // checked.
    board->remove();

    // Moves the player to the first row and gives the eighth another id, so that the own id is not
    // left there as well. The first row is in sight, and no pinned line is found.
    model->myInfo.place = 1;
    model->bossDamageRank[0].userID = static_cast<int>(player.userID);
    model->bossDamageRank[7].userID = 8;
    screen.add(createDamageBoard(*model), screen::center);
    wait(100ms);
    EXPECT_FALSE(pinned());
}

TEST_F(Raid, ABossScreenBuiltAfterItsWindowEndsAtOnceAndTakesItsPlateAlong) {
    const auto model = make<RaidViewModel>();
    model->bossBlood = BossBlood{0, 100};
    model->bossKiller.nickName = "歐陽長風";
    // Five seconds past the close of the boss window, so the screen meets an ended fight while it
    // is being built and not through a change later on.
    timelib::setCurTime(getStartOverTimeTable().boss.end + 5);
    int ended = 0;
    Scene& screen = openEmptyScreen();
    const auto boss = screen.add(createBossScreen(model, {.createMainView = {*this, [&] { ++ended; }}}, 0));
    wait(1500ms);
    EXPECT_TRUE(sees("擊殺者："));
    EXPECT_TRUE(sees("圍剿Korvash活動已結束"));
    tap("確定");
    EXPECT_EQ(ended, 1);
    // The plate with the killer has to leave together with the screen; hung anywhere else, it
    // would stay over the next view.
    boss->remove();
    wait(100ms);
    EXPECT_FALSE(sees("擊殺者："));
}

TEST_F(Raid, BothRankingsShowTheirThirdPlaceInDeepGreen) {
    const auto model = make<RaidViewModel>();
    const std::vector<std::string> names{"甲一", "乙二", "丙三", "丁四"};
    // Both boxes are made from this model, so it is filled first. They get the same four names.
    for (const std::string& name : names) {
        model->scoreRank.push_back({.nickName = name, .value = "10"});
        model->damageRank.push_back({.nickName = name, .value = "10"});
    }
    // A name that is not shown, or is not drawn by a Text, gives a default colour instead of
    // following a null.
    const auto colourOf = [](const std::string& text) {
        const auto found = rig::find({rig::Target::Kind::text, text});
        const Ref<Text> shown = found ? found->node.as<Text>() : nullptr;
        return shown ? shown->color() : Color{};
    };
    Scene& screen = openEmptyScreen();
    const std::vector<std::pair<Ref<gUI::Popup>, std::vector<Color>>> rankings{
        {createRankBox(model), {gColor::red, gColor::deepYellow, gColor::deepGreen, gColor::lightWhite}},
        {createDamageRankBox(model), {gColor::red, gColor::deepYellow, gColor::deepGreen, gColor::lightWhite}}};
    for (const auto& [ranking, colours] : rankings) {
        screen.add(ranking);
        wait(500ms);
        for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(colourOf(names[k]), colours[k]) << names[k];
        // The names are the same in both boxes, so the first has to be gone before colourOf looks
        // for those of the second.
        ranking->remove();
        wait(100ms);
    }
}

}  // namespace
}  // namespace tavorin::raid
