#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/activeTime.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"
#include "tools/timelib.h"

namespace tavorin::gFunc {

/// What a countdown's text reads, from the seconds left in its stage.
using CountdownWords = std::function<std::string(std::int64_t seconds)>;

/// The label, then "00:05:09".
CountdownWords labelled(std::string label);

/// A completion ahead of a stage's end, as of a count that started a second down.
struct CountdownAlarm {
    /// Runs once, on the first second with this many left or fewer, or as the stage ends if it has not.
    std::int64_t secondsLeft = 0;
    Action action;
};

/// One stretch of a countdown, such as the time before an activity starts or before it ends.
struct CountdownStage {
    GameTime end = 0;
    /// "00:05:09" unless told; none leaves the text as it is, as over a second between two phases.
    CountdownWords words = timelib::format;
    /// Runs once, when the stage ends while the text is still there.
    Action onEnd;
    /// Whether zero shows for a second and the stage ends one second after `end`, as a clock that counts to
    /// "00:00:00" does; otherwise it ends at `end`, the last stage leaving its words for zero behind.
    bool showsZero = true;
    CountdownAlarm alarm;
};

/// How a countdown shows one phase of an activity window.
struct PhaseWords {
    ActivePhase phase{};
    CountdownWords words = timelib::format;
    Action onEnd;
    CountdownAlarm alarm;
};

/// The stages of a window from `time` on, one for each phase in turn that has words: each counts to the bound that its
/// phase shows and ends where the next phase begins. Past the last phase listed, that phase is over at the start.
std::vector<CountdownStage> phaseStages(const ActiveWindow& window, const std::vector<PhaseWords>& phases,
                                        GameTime time = timelib::getCurTime());

struct Countdown {
    /// None when every stage is without words, as a countdown of completions alone.
    Ref<Text> text;
    /// In order, each ending where the next begins. One that is over when the countdown starts is skipped, without its
    /// completion.
    std::vector<CountdownStage> stages;
    /// Whether the last completion also runs, at once, when everything is over at the start; otherwise nothing does.
    bool isCallback = false;
    /// Whether it runs at the first tick instead, as a watch that looks once a second does.
    bool isLateCallback = false;
    /// Runs after each change of the words, for a text laid out with others.
    Action onDraw;
    /// What the timer belongs to when there is no text.
    const Owner* owner = nullptr;
};

/// Counts a text down by the game clock, stage by stage. Its timer belongs to the text, or the owner, and ends with it,
/// or after the last stage. When everything is over at the start the text reads the last stage's words for zero.
Timer countDown(Countdown countdown);

/// A text that counts to one moment: the common case.
inline Timer countDown(Ref<Text> text, GameTime end, Action onEnd = {}) {
    return countDown({.text = std::move(text), .stages = {{.end = end, .onEnd = std::move(onEnd)}}});
}

/// A count that recovers one unit an interval, such as vitality or luck.
struct Recovery {
    Ref<Text> text;
    /// When the next unit comes; asked at the start and after each unit, none while the count is full.
    std::function<std::optional<GameTime>()> nextUnit;
    CountdownWords words = timelib::format;
    /// Brings the count up to date as a unit comes. It may end the text, and the recovery with it.
    Action onUnit;
};

/// Shows the time to the next unit, from the second its interval ends the unit being due.
void countRecovery(Recovery recovery);

/// While an activity with daily hours waits, counts "活動開始倒計時：" to today's start; `onOpen` runs as it opens, or
/// at once when it has.
Timer countToOpening(Ref<Text> text, const DailyStatus& waiting, Action onOpen);

/// By the game clock; 0 for a moment that has passed.
std::int64_t secondsUntil(GameTime time);

}  // namespace tavorin::gFunc
