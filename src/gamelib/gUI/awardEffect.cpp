/*
 * Shows awards as icons with amounts that rise and fade, one after another. `launchInTurn` starts
 * the first award, then calls itself after an interval with the rest, until none is left and
 * `done` runs. The two public variants differ in their `Pace` and in what they do at the end. The
 * timers are bound to the group, so they depend on it staying alive.
 */
#include "gamelib/gUI/awardEffect.h"

#include <algorithm>

#include <fmt/format.h>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

struct Pace {
    Milliseconds fadeIn;
    Milliseconds rise;
    /// The last part of the rise.
    Milliseconds fadeOut;
    Milliseconds interval;
};

// The fade-out is delayed to end together with the rise: at 1500 ms with a fade of 500 ms it
// starts at 1000 ms. A fade-in must be over by then, as both change the alpha.
void launch(Group& group, const AwardTuple& award, const Pace& pace) {
    gMusic().playEffect("get1");
    const auto effect = group.add(createAwardEffect(award));
    if (pace.fadeIn > 0ms) tween::from(*effect, {.alpha = 0, .time = pace.fadeIn});
    tween::to(*effect, {.alpha = 0, .time = pace.fadeOut, .delay = pace.rise - pace.fadeOut});
    tween::to(*effect, {.y = -100, .time = pace.rise, .onComplete = {*effect, [effect] { effect->remove(); }}});
}

// Three awards at 800 ms start at 0, 800 and 1600, and `done` runs at 2400. An empty list runs
// `done` at once, before the caller has the group.
void launchInTurn(Group& group, Awards awards, const Pace& pace, const Action& done) {
    if (awards.empty()) return done();
    launch(group, awards.front(), pace);
    awards.erase(awards.begin());
    after(pace.interval, {group, [=, &group] { launchInTurn(group, awards, pace, done); }});
}

}  // namespace

Ref<Group> createAwardEffect(const AwardTuple& tuple, double size, Color color) {
    auto effect = newGroup();
    const auto icon = effect->add(createAwardIcon(tuple, size * 1.75), {0, 0}, anchor::left);
    if (!nameHoldsAmount(tuple)) {
        effect->add(ui::newStrokeText(fmt::format("{:+}", tuple.amount),
                                      {.size = size, .color = color, .strokeColor = gColor::black}),
                    {icon->bounds().width() + 10, 0}, anchor::left);
    }
    effect->setAnchor(anchor::center);
    return effect;
}

Ref<Group> createAwardFullEffect(const Awards& awards, Action done) {
    auto group = newGroup();
    launchInTurn(*group, awards, {.fadeIn = 0ms, .rise = 1500ms, .fadeOut = 500ms, .interval = 800ms}, done);
    return group;
}

Point riseWithinScreen(const Awards& awards, Point at) {
    constexpr double margin = 10;
    double halfWidth = 0;
    for (const AwardTuple& award : awards) halfWidth = std::max(halfWidth, createAwardEffect(award)->width() / 2);
    const double least = margin + halfWidth;
    const double most = screen::width - margin - halfWidth;
    // `std::clamp` requires ordered bounds, so an effect too wide for the screen is centred
    // instead.
    return {least > most ? screen::center.x : std::clamp(at.x, least, most), at.y};
}

Ref<Group> createAwardFullEffectFast(const Awards& awards, Action done) {
    constexpr Pace pace{.fadeIn = 200ms, .rise = 1000ms, .fadeOut = 200ms, .interval = 300ms};
    auto group = newGroup();
    const Action end{*group, [&group = *group, done] {
                         group.remove();
                         done();
                     }};
    // The last launch is already one interval old here, so waiting 700 ms more makes up its full
    // rise of 1000 ms.
    launchInTurn(*group, awards, pace, {*group, [=] { after(pace.rise - pace.interval, end); }});
    return group;
}

}  // namespace tavorin::gUI
