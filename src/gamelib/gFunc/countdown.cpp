#include "gamelib/gFunc/countdown.h"

#include <algorithm>
#include <memory>

namespace tavorin::gFunc {
namespace {

class Ticker {
public:
    explicit Ticker(Countdown countdown) : countdown_(std::move(countdown)) {}

    /// Draws the first stage that is not over; false when there is none.
    bool start() {
        const GameTime now = timelib::getCurTime();
        while (current_ < stages().size() && isOver(stages()[current_], now)) ++current_;
        if (stages().empty()) return false;
        if (current_ == stages().size()) {
            write(stages().back(), 0);
            if (countdown_.isLateCallback) return isLate_ = true;
            if (countdown_.isCallback) stages().back().onEnd();
            return false;
        }
        draw();
        ring();
        return true;
    }

    /// Runs the completion of each stage passed since the last tick; false once the last has ended.
    bool tick() {
        if (isLate_) {
            stages().back().onEnd();
            return false;
        }
        const GameTime now = timelib::getCurTime();
        while (current_ < stages().size() && isOver(stages()[current_], now)) {
            ring();
            // The last stage leaves its words for zero behind; a completion may write over them.
            if (current_ + 1 == stages().size()) write(stages().back(), 0);
            // A copy, as the completion may end the text and these stages with it.
            const Action onEnd = stages()[current_++].onEnd;
            hasRung_ = false;
            onEnd();
        }
        if (current_ == stages().size()) return false;
        draw();
        ring();
        return true;
    }

private:
    const std::vector<CountdownStage>& stages() const { return countdown_.stages; }

    bool isOver(const CountdownStage& stage, GameTime now) const {
        return stage.showsZero ? now > stage.end : now >= stage.end;
    }

    /// Runs the current stage's alarm once, when it is due.
    void ring() {
        const CountdownAlarm& alarm = stages()[current_].alarm;
        if (hasRung_ || !alarm.action || secondsUntil(stages()[current_].end) > alarm.secondsLeft) return;
        hasRung_ = true;
        const Action action = alarm.action;
        action();
    }

    void draw() const {
        const CountdownStage& stage = stages()[current_];
        write(stage, secondsUntil(stage.end));
    }

    void write(const CountdownStage& stage, std::int64_t seconds) const {
        if (!stage.words || !countdown_.text) return;
        countdown_.text->setText(stage.words(seconds));
        countdown_.onDraw();
    }

    Countdown countdown_;
    std::size_t current_ = 0;
    bool hasRung_ = false;
    bool isLate_ = false;
};

}  // namespace

std::vector<CountdownStage> phaseStages(const ActiveWindow& window, const std::vector<PhaseWords>& phases,
                                        GameTime time) {
    std::vector<CountdownStage> stages;
    PhaseAt at = window.phaseAt(time);
    if (!phases.empty() && at.phase > phases.back().phase) {
        // Past them all: the last, over at the start.
        return {{.end = time, .words = phases.back().words, .onEnd = phases.back().onEnd, .showsZero = false}};
    }
    for (; at.phase != ActivePhase::over; at = window.phaseAt(at.next)) {
        const auto words = std::ranges::find(phases, at.phase, &PhaseWords::phase);
        if (words == phases.end()) break;
        stages.push_back({.end = at.until,
                          .words = words->words,
                          .onEnd = words->onEnd,
                          .showsZero = at.next > at.until,
                          .alarm = words->alarm});
    }
    return stages;
}

CountdownWords labelled(std::string label) {
    return [label = std::move(label)](std::int64_t seconds) { return label + timelib::format(seconds); };
}

Timer countDown(Countdown countdown) {
    const Owner& owner = countdown.owner ? *countdown.owner : *countdown.text;
    const auto ticker = std::make_shared<Ticker>(std::move(countdown));
    if (!ticker->start()) return {};
    const auto timer = std::make_shared<Timer>();
    // Holding its own handle is no cycle for long: cancelling, or the end of the text, lets go of the action.
    *timer = every(1s, {owner, [ticker, timer] {
                            if (!ticker->tick()) timer->cancel();
                        }});
    return *timer;
}

void countRecovery(Recovery recovery) {
    const std::optional<GameTime> next = recovery.nextUnit();
    if (!next) return;
    const auto shared = std::make_shared<Recovery>(std::move(recovery));
    const Action unit{*shared->text, [shared] {
                          shared->onUnit();
                          if (shared->text->isAlive()) countRecovery(*shared);
                      }};
    // A unit already due when it starts, as one that came while the count's owner was not up to date, comes at the
    // first tick: at once, a count that the unit does not move on would ask again without end.
    countDown({.text = shared->text,
               .stages = {{.end = *next, .words = shared->words, .onEnd = unit, .showsZero = false}},
               .isLateCallback = true});
}

Timer countToOpening(Ref<Text> text, const DailyStatus& waiting, Action onOpen) {
    return countDown({.text = std::move(text),
                      .stages = {{.end = timelib::getCurTime() + waiting.seconds,
                                  .words = labelled("活動開始倒計時："),
                                  .onEnd = std::move(onOpen),
                                  .showsZero = false}},
                      .isCallback = true});
}

std::int64_t secondsUntil(GameTime time) {
    const GameTime now = timelib::getCurTime();
    return time > now ? time - now : 0;
}

}  // namespace tavorin::gFunc
