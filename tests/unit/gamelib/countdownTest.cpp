/*
 * Checks countdowns that run through stages, ring alarms or bring in recovering units, all
 * measured against the game clock. The fixture sets that clock to `start`, and tests wait for
 * ticks or move the clock by hand to imitate a stall. Completions, alarms and their order are read
 * from the one string `ended`. Waits often run 10 ms over a full second, so that the tick of that
 * second has surely passed. The last test covers `phaseStages`, which turns the phases of an
 * activity window into such stages.
 */
#include "gamelib/gFunc/countdown.h"

#include "support/engineTest.h"

namespace tavorin::gFunc {
namespace {

struct CountdownTest : EngineTest {
    CountdownTest() { timelib::setCurTime(start); }

    /// Notes its completion in `ended` by its name.
    CountdownStage step(GameTime end, char name, CountdownWords words = timelib::format, bool showsZero = true) {
        return {.end = end,
                .words = std::move(words),
                .onEnd = {*owner, [this, name] { ended += name; }},
                .showsZero = showsZero};
    }

    /// Recovers up to `most` units, each due 3 s after the one before came, the first 3 s after `last`.
    void recover(int most, GameTime last) {
        // Must be set before `countRecovery`, whose `nextUnit` reads it.
        lastUnit = last;
        countRecovery({.text = text,
                       .nextUnit = [this, most]() -> std::optional<GameTime> {
                           // An empty result says that the count is full and ends the recovery.
                           if (units >= most) return {};
                           return lastUnit + 3;
                       },
                       .onUnit = {*owner, [this] {
                                      ++units;
                                      // The next unit is counted from the moment this one came in,
                                      // not from when it was due.
                                      lastUnit = timelib::getCurTime();
                                  }}});
    }

    static constexpr GameTime start = 1'000'000;
    GameClock gameTime;
    int units = 0;
    GameTime lastUnit = 0;
    Ref<Text> text = stage().add(newText(""));
    Ref<Group> owner = stage().add(newGroup());
    std::string ended;
};

TEST_F(CountdownTest, AClockShowsZeroForASecondAndThenCompletesOnce) {
    countDown({.text = text, .stages = {step(start + 2, 'a')}});
    EXPECT_EQ(text->text(), "00:00:02");
    wait(2010ms);
    EXPECT_EQ(text->text(), "00:00:00");
    // With `showsZero` the end second still belongs to the stage, so the completion comes one tick
    // later, at start + 3.
    EXPECT_EQ(ended, "");
    wait(10s);
    EXPECT_EQ(ended, "a");
}

TEST_F(CountdownTest, ItReadsTheGameClockNotItsOwnCount) {
    countDown(text, start + 100);
    timelib::setCurTime(start + 60);  // the server's time, corrected after a stall
    wait(1010ms);
    // The tick reads start + 61, which leaves 39 s; a count of its own would show 00:01:39.
    EXPECT_EQ(text->text(), "00:00:39");
}

TEST_F(CountdownTest, StagesChangeTheirWordsAtEachBoundary) {
    const CountdownWords soon = labelled("距開始時間："), running = labelled("距結束時間：");
    countDown(
        {.text = text,
         .stages = {step(start - 5, 'x'), step(start + 2, 'a', soon, false), step(start + 4, 'b', running, false)}});
    // The stage over at the start is skipped, without its completion.
    EXPECT_EQ(text->text(), "距開始時間：00:00:02");
    // Without `showsZero` the first stage ends in the second it reaches zero, and the next at once
    // shows 4 - 2 = 2 s.
    wait(2010ms);
    EXPECT_EQ(text->text(), "距結束時間：00:00:02");
    EXPECT_EQ(ended, "a");
    wait(2s);
    EXPECT_EQ(text->text(), "距結束時間：00:00:00");
    EXPECT_EQ(ended, "ab");
}

TEST_F(CountdownTest, ALateTickRunsEveryCompletionItPassedInOrder) {
    countDown({.text = text, .stages = {step(start + 2, 'a'), step(start + 4, 'b'), step(start + 9, 'c')}});
    timelib::setCurTime(start + 7);
    wait(1010ms);
    // The tick comes at start + 8, past the ends at 2 and 4, and leaves the third stage 9 - 8 = 1
    // s.
    EXPECT_EQ(ended, "ab");
    EXPECT_EQ(text->text(), "00:00:01");
}

TEST_F(CountdownTest, WhatIsOverAtTheStartCompletesAtOnceOrAtTheFirstTickOnlyWhenAsked) {
    const struct {
        bool isCallback;
        bool isLateCallback;
        std::string atOnce;
        std::string ended;
    } cases[] = {{false, false, "", ""}, {true, false, "b", "b"}, {false, true, "", "b"}};
    // Only the last stage's completion can run here; 'a' is not run in any of the cases.
    for (const auto& each : cases) {
        ended.clear();
        countDown({.text = text,
                   .stages = {step(start - 9, 'a'), step(start, 'b', timelib::format, false)},
                   .isCallback = each.isCallback,
                   .isLateCallback = each.isLateCallback});
        EXPECT_EQ(text->text(), "00:00:00");
        EXPECT_EQ(ended, each.atOnce) << each.isCallback << each.isLateCallback;
        wait(3s);
        EXPECT_EQ(ended, each.ended) << each.isCallback << each.isLateCallback;
    }
}

TEST_F(CountdownTest, AnAlarmRingsOnceWhenDueAtTheLatestAsItsStageEnds) {
    // Alarms add digits and stage ends add letters, so `ended` shows how they interleave.
    const auto alarmed = [this](char name, std::int64_t secondsLeft) {
        return CountdownAlarm{.secondsLeft = secondsLeft, .action = {*owner, [this, name] { ended += name; }}};
    };
    CountdownStage first = step(start + 3, 'a', timelib::format, false);
    first.alarm = alarmed('1', 1);
    CountdownStage second = step(start + 9, 'b');
    second.alarm = alarmed('2', 5);
    countDown({.text = text, .stages = {first, second}});
    wait(1010ms);
    EXPECT_EQ(ended, "");
    wait(1s);  // one second left: the alarm, before the end
    EXPECT_EQ(ended, "1");
    timelib::setCurTime(start + 20);  // a late tick passes the second stage, whose alarm rings as it ends
    wait(1s);
    // At start + 21 the first stage completes. The second's alarm was due with 5 s left, a moment
    // the jump skipped, so it rings just before 'b'.
    EXPECT_EQ(ended, "1a2b");

    // Due at the start, without words or a text: the timer belongs to the owner.
    ended.clear();
    // The clock has reached start + 21, so no more than the alarm's one second is left and it
    // rings within the call.
    countDown({.stages = {{.end = start + 21, .words = {}, .alarm = alarmed('3', 1)}}, .owner = owner.get()});
    EXPECT_EQ(ended, "3");
}

TEST_F(CountdownTest, ARecoveryCountsToEachUnitFromTheSecondItIsDueUntilTheCountIsFull) {
    recover(2, start);
    EXPECT_EQ(text->text(), "00:00:03");
    wait(3010ms);
    EXPECT_EQ(units, 1);
    // The unit comes in the very second it is due, with no second spent on zero, and the count
    // starts again from 3.
    EXPECT_EQ(text->text(), "00:00:03");
    wait(10s);
    EXPECT_EQ(units, 2);
}

TEST_F(CountdownTest, ARecoveryWhoseUnitIsDueAtTheStartBringsItInAtTheFirstTick) {
    recover(1, start - 10);
    // Though overdue, the unit does not come in during the call itself.
    EXPECT_EQ(units, 0);
    wait(1010ms);
    EXPECT_EQ(units, 1);
}

TEST_F(CountdownTest, ItEndsWithItsText) {
    countDown({.text = text, .stages = {step(start + 1, 'a')}});
    // No owner was given, so the timer belongs to the text and goes with it, and 'a' is not run.
    text->remove();
    wait(5s);
    EXPECT_EQ(ended, "");
}

TEST_F(CountdownTest, AWindowsStagesFollowItsPhases) {
    const ActiveWindow window{
        .family = ActiveFamily::allianceRecharge, .aStart = 200, .aEnd = 300, .iStart = 100, .iEnd = 400};
    const std::vector<PhaseWords> phases = {{.phase = ActivePhase::announced},
                                            {.phase = ActivePhase::running},
                                            {.phase = ActivePhase::tallying},
                                            {.phase = ActivePhase::claiming}};
    using Stages = std::vector<std::pair<GameTime, bool>>;
    // Reduces each stage to its end and whether it keeps its zero second, the two values that fix
    // when it is over.
    const auto ends = [&](GameTime time) {
        Stages found;
        for (const CountdownStage& each : phaseStages(window, phases, time))
            found.emplace_back(each.end, each.showsZero);
        return found;
    };
    // The start and the claims last through their bound's second, and the second of `aEnd` is a tally of its own.
    EXPECT_EQ(ends(150), (Stages{{200, true}, {300, false}, {300, true}, {400, true}}));
    // At 301 the tally is over too, as its zero second was 300, so only the claims are left.
    EXPECT_EQ(ends(301), (Stages{{400, true}}));
    EXPECT_EQ(ends(100), Stages{});                // not listed yet
    EXPECT_EQ(ends(401), (Stages{{401, false}}));  // over: the last, already ended
}

}  // namespace
}  // namespace tavorin::gFunc
