/*
 * Checks how battles are counted, drawn and paced, from arithmetic on army sizes up to a full
 * strike on screen. The figure and percent cases feed tables of input to plain functions; the
 * others run on a client and let time pass with wait, so the durations in them are part of the
 * check. The strike flow cases share one bench: a tap becomes a request, the roster records it,
 * and the prepared answer decides which callbacks reach the log.
 */
#include "engine/audio/audio.h"
#include "gamelib/battle/battlefield.h"
#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/strikeFlow.h"
#include "gamelib/battle/strikeResult.h"
#include "gamelib/battle/strikeRoster.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/gReq.h"
#include "support/clientTest.h"

namespace tavorin {
namespace {

// The rows mark the edges. Against 30,000, a left army of 70,000 still has 3 figures and one more
// soldier makes it 4. An army of 1,000,000 gets 12 on either side when it is the smaller one, and
// equal armies still differ, with 4 and 6. A left side without soldiers stays empty, while the
// right shows 2 or 3 figures even for none.
TEST(ArmyFigures, TheSmallerArmyIsCountedFirst) {
    const struct {
        Amount mine, enemy;
        std::size_t left, right;
    } cases[] = {{50'000, 30'000, 3, 3},
                 {70'001, 30'000, 4, 3},
                 {70'000, 30'000, 3, 3},
                 {3'000'000, 1'000'000, 34, 12},
                 {200'000, 200'000, 4, 6},
                 {20'000'000, 10'000'000, 48, 48},
                 {1'000'000, 20'000'000, 12, 48},
                 {100, 0, 4, 2},
                 {0, 500'000, 0, 3},
                 {0, 0, 0, 3}};
    for (const auto& [mine, enemy, left, right] : cases) {
        // The 9 makes each right figure a 7, so one vector checks their number and their kind
        // together.
        const ArmyFigures figures = getRoleFigure(mine, enemy, mine, 9);
        EXPECT_EQ(figures.left.size(), left) << mine << " against " << enemy;
        EXPECT_EQ(figures.right, std::vector(right, 7)) << mine << " against " << enemy;
    }
}

TEST(ArmyFigures, TiersFollowTheSoldiersHeld) {
    // Each row draws 48 figures and just shifts the share of the tiers. With 4,500,000 soldiers
    // held they are all tier 1; a single soldier more turns one figure into tier 2.
    const std::map<Amount, std::array<long, 3>> cases = {{4'500'000, {48, 0, 0}},
                                                         {4'500'001, {47, 1, 0}},
                                                         {10'000'000, {42, 6, 0}},
                                                         {52'000'000, {0, 48, 0}},
                                                         {100'000'000, {0, 43, 5}}};
    for (const auto& [held, expected] : cases) {
        const std::vector<int> left = getRoleFigure(20'000'000, 1, held).left;
        const auto count = [&](int tier) { return std::ranges::count(left, tier); };
        // The left array takes its element type from std::ranges::count, so the comparison
        // compiles only where that difference type is long.
        EXPECT_EQ((std::array{count(1), count(2), count(3)}), expected) << held;
    }
}

using Battle = ClientTest;

// Blood below zero reads as 0, and so does a full amount of 0, for which no share can be computed.
// 123,456 of 1,000,000 is 12.3456% and shows as 12.34%.
TEST_F(Battle, ABossBarReadsItsBloodFlooredAndNeverDividesByZero) {
    // leastPercent lifts a share that is small but not zero: 4 of 100,000 is 0.004%, which reads
    // 0% by default and 0.01% here. With no blood left it still reads 0%.
    const BloodText opening{.leastPercent = 0.01};
    const BloodText number{.kind = BloodText::Kind::number};
    const struct {
        Amount current, full;
        BloodText text;
        const char* shown;
    } cases[] = {{4, 100'000, opening, "血量：0.01%"},  {4, 100'000, {}, "血量：0%"},
                 {0, 100'000, opening, "血量：0%"},     {123'456, 1'000'000, {}, "血量：12.34%"},
                 {5, 0, opening, "血量：0%"},           {-3, 100, {}, "血量：0%"},
                 {8'765, 10'000, number, "血量：8765"}, {-3, 100, number, "血量：0"}};
    Scene& screen = openEmptyScreen();
    for (const auto& [current, full, text, shown] : cases) {
        const auto bar = screen.add(make<BloodBar>({}), screen::center);
        bar->showBlood(current, full, text);
        wait(100ms);
        EXPECT_TRUE(sees(shown)) << current << " of " << full;
        // Several rows expect the same words, so an old bar left on screen would satisfy the next
        // check.
        bar->remove();
    }
}

TEST(BloodPercent, OneRuleFloorsTheExactShareAndWritesItInEachLook) {
    // The looks differ in their digits: 456 of 1000 is 45.6 by default and 45.60 with both
    // decimals. shortOrRounded also drops a trailing zero but rounds to the nearest hundredth, so
    // 2 of 3 gives 66.67.
    constexpr BloodText fixed{.digits = BloodText::Digits::bothDecimals};
    constexpr BloodText rounded{.digits = BloodText::Digits::shortOrRounded};
    const struct {
        Amount current, full;
        BloodText text;
        const char* shown;
    } cases[] = {// A share of exactly 29% or 0.03% is not read a hundredth short.
                 {29, 100, {}, "29"},         {3, 10'000, {}, "0.03"}, {456, 1000, {}, "45.6"},
                 {456, 1000, fixed, "45.60"}, {1, 3, fixed, "33.33"},  {2, 3, rounded, "66.67"},
                 {1, 8, rounded, "12.5"},     {150, 100, {}, "100"},   {-5, 100, fixed, "0.00"}};
    // Shares are held between 0 and 100: 150 of 100 reads 100, and -5 reads 0.00. As a double,
    // 0.29 * 100 lies just under 29, so flooring that product would fall short.
    for (const auto& [current, full, text, shown] : cases)
        EXPECT_EQ(bloodPercentText(current, full, text), shown) << current << " of " << full;
}

TEST_F(Battle, AnOutnumberedWinnerStrikesEachLoserExactlyOnce) {
    int losersStruck = 0;
    int ends = 0;
    // Adding the comparison counts 1 for a figure on the right and 0 for one on the left.
    const auto count = [&](BattleSide side) { losersStruck += side == BattleSide::right; };
    // Two winners face twelve losers, so they have to strike again and again. A loser struck twice
    // would push the count past 12, and one left out would keep it below.
    const auto field =
        openEmptyScreen().add(make<Battlefield>({.figures = {.left = {1, 1}, .right = std::vector(12, 1)},
                                                 .pace = crusadePace,
                                                 .onRoleDeadFunc = {*this, count}}));
    field->showAnimations(true, {*this, [&] { ++ends; }});
    wait(25'000ms);
    EXPECT_EQ(losersStruck, 12);
    EXPECT_EQ(ends, 1);
}

TEST_F(Battle, TheTimeLimitEndsAFightThatIsUndecided) {
    bool hasEnded = false;
    // One figure does not get through 48 in time, so the clock has to end the fight: it still runs
    // after 10.2 seconds and is over by 10.5.
    const auto field =
        openEmptyScreen().add(make<Battlefield>({.figures = {.left = {1}, .right = std::vector(48, 1)}}));
    field->showAnimations(true, {*this, [&] { hasEnded = true; }});
    wait(10'200ms);
    EXPECT_FALSE(hasEnded);
    wait(300ms);
    EXPECT_TRUE(hasEnded);
}

TEST_F(Battle, AServantSinksInTheListWithEachStrikeAndRisesWhenRestored) {
    constexpr StrikeOrder order = StrikeOrder::strongestFirst;
    StrikeRoster roster;
    const int best = roster.nextServantID(order);
    // One strike makes way for another servant but can be restored. A second strike after the
    // restoration leaves the servant exhausted.
    roster.recordStrike(best);
    const int second = roster.nextServantID(order);
    EXPECT_EQ(roster.getServantStatus(best), StrikeStatus::restorable);

    roster.restore(best);
    EXPECT_EQ(roster.getServantOrder(order).front()->servantID, best);

    roster.recordStrike(best);
    roster.recordStrike(second);
    EXPECT_EQ(roster.getServantStatus(best), StrikeStatus::exhausted);
    // Turning the order round does not bring struck servants forward. The list ends with the last
    // unstruck servant, then second, then best, which is why the comparison below reaches back to
    // end()[-3].
    const auto weakestFirst = roster.getServantOrder(StrikeOrder::weakestFirst);
    EXPECT_EQ(weakestFirst.back()->servantID, best);
    EXPECT_EQ(weakestFirst.end()[-2]->servantID, second);
    EXPECT_LT(weakestFirst[0]->getFightValue(), weakestFirst.end()[-3]->getFightValue());
}

TEST_F(Battle, AStrikeCardCutsItsFanfareShortAtTheTapOnlyWhenToldTo) {
    Scene& screen = openEmptyScreen();
    for (const bool hushes : {false, true}) {
        // The test finds the fanfare by comparing the busy channels before and after the card
        // appears. Channels count from 1.
        const auto playing = [] {
            std::vector<int> channels;
            for (int channel = 1; channel <= Audio::channelCount; ++channel)
                if (audio().isPlaying(channel)) channels.push_back(channel);
            return channels;
        };
        const std::vector<int> before = playing();
        screen.add(createStrikeResult({.caption = "造成了10點傷害", .hushesOnClose = hushes}));
        wait(400ms);
        std::vector<int> fanfare = playing();
        // before is read anew in each round, so a sound that outlasts the first card is not
        // mistaken for the second card's fanfare.
        std::erase_if(fanfare, [&](int channel) { return std::ranges::count(before, channel) > 0; });
        ASSERT_EQ(fanfare.size(), 1);
        const int channel = fanfare.front();
        tap(Point{375, 1250});
        wait(50ms);
        EXPECT_EQ(audio().isPlaying(channel), !hushes) << hushes;
        wait(1200ms);
    }
}

// A source with a fixed order: setUpDown is ignored, so the flow and the tests agree on who comes
// next.
class Strikes final : public StrikeSource {
public:
    AttackType attackType() const override { return AttackType::campaignBoss; }
    StrikeOrder upDown() const override { return StrikeOrder::strongestFirst; }
    void setUpDown(StrikeOrder) override {}
};

/// A flow on an empty screen whose request answers at once with `answer`, keeping a log of what it was asked to do.
struct StrikeBench {
    Scene& screen;
    Strikes strikes;
    std::vector<std::string> log;
    StrikePlay answer;
    Ref<StrikeFlow> flow;

    // The callbacks capture this, so a bench must not be copied or moved, and it has to live as
    // long as they can be called.
    StrikeBench(Scene& screen, bool isOnlyFreeShown) : screen(screen) {
        const auto boss = screen.add(newGroup(), {375, 400});
        flow = screen.add(
            make<StrikeFlow>(
                {.host = screen,
                 .source = strikes,
                 .enemy = boss,
                 .isOnlyFreeShown = isOnlyFreeShown,
                 .request = {screen,
                             [this](int servantID, PlayStrike play) {
                                 // The strike is recorded before the answer is played, so a flow
                                 // that then asks for the next servant no longer gets the one who
                                 // has just struck.
                                 log.push_back("request " + std::to_string(servantID));
                                 strikes.roster.recordStrike(servantID);
                                 play(answer);
                             }},
                 .onForestalled = {screen, [this] { log.push_back("forestalled"); }},
                 .nextServant = {screen, [this] { return strikes.roster.nextServantID(strikes.upDown()); }}}),
            {375, 1000});
        // The request reads this member when it is called, so a test can still change a field
        // after the flow has been made.
        answer = {.hurtValue = 120,
                  .onHurt = {screen, [this] { log.push_back("hurt"); }},
                  .showResult = {screen, [this](Action next) {
                                     log.push_back("result");
                                     next();
                                 }}};
    }
};

TEST_F(Battle, AStrikeRequestsPlaysItsHurtThenItsCardAndOffersTheNextServant) {
    StrikeBench bench(openEmptyScreen(), false);
    // Taken before the tap, because the request changes the roster.
    const int first = bench.strikes.roster.nextServantID(StrikeOrder::strongestFirst);
    bench.flow->offer(first);
    const int sounds = timesPlayed("start");
    tap("攻擊");
    // Right after the tap just the request is on the log; the hurt and the card need time to play,
    // in that order.
    EXPECT_EQ(bench.log, std::vector<std::string>{"request " + std::to_string(first)});
    EXPECT_FALSE(sees("攻擊")) << "the strike button is gone while the strike plays";
    wait(3000ms);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"request " + std::to_string(first), "hurt", "result"}));
    EXPECT_EQ(timesPlayed("start"), sounds + 1);
    // The flow moves on by itself once showResult has called next.
    EXPECT_NE(bench.flow->servantID(), first);
    EXPECT_EQ(bench.flow->servantID(), bench.strikes.roster.nextServantID(StrikeOrder::strongestFirst));
    EXPECT_TRUE(sees("攻擊"));
}

TEST_F(Battle, AForestalledStrikePlaysNothingAndLeavesTheAnswerToTheFeature) {
    StrikeBench bench(openEmptyScreen(), false);
    // The request still goes out and the roster still records the strike, yet neither hurt nor
    // result is logged. The flow keeps its servant, because moving on is left to onForestalled.
    bench.answer.isForestalled = true;
    const int first = bench.strikes.roster.nextServantID(StrikeOrder::strongestFirst);
    bench.flow->offer(first);
    tap("攻擊");
    wait(3000ms);
    EXPECT_EQ(bench.log, (std::vector<std::string>{"request " + std::to_string(first), "forestalled"}));
    EXPECT_EQ(bench.flow->servantID(), first);
}

TEST_F(Battle, AFlowThatShowsOnlyFreeServantsOffersAnEmptySeatForOneWhoHasStruck) {
    for (const bool isOnlyFreeShown : {false, true}) {
        StrikeBench bench(openEmptyScreen(), isOnlyFreeShown);
        const int first = bench.strikes.roster.nextServantID(StrikeOrder::strongestFirst);
        bench.strikes.roster.recordStrike(first);
        bench.flow->offer(first);
        // 0 is the empty seat. The other flow goes on offering the servant although the roster has
        // a strike on record.
        EXPECT_EQ(bench.flow->servantID(), isOnlyFreeShown ? 0 : first) << isOnlyFreeShown;
    }
}

}  // namespace
}  // namespace tavorin
