/*
 * Keeps the street outside the feast hall moving with two endless loops, the guests' walk and the
 * greeters' speech. Each loop restarts itself from the completion of its own last tween, with
 * random gaps and positions so that the figures drift out of step. The lambdas hold their node by
 * reference, so each action also names that node as its owner.
 */
#include "scene/map/feast/hallFigures.h"

#include "engine/system/random.h"
#include "gamelib/gUI/sprites.h"
#include "scene/map/feast/feastScene.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Point door{375, 180};
constexpr double entranceY = 455;

// At most 70 to either side of the door's x of 375, so the walkers close in on the door as they
// climb.
double randomRoadX() {
    return rng().between(305, 445);
}

void walk(Node& walker) {
    const double distance = walker.y - door.y;
    // Time grows with distance, which keeps one speed from any start: 40 s from the bottom edge,
    // 20 s from halfway up, longer from below the screen.
    const auto time = Milliseconds(static_cast<std::int64_t>(40000 * distance / (screen::height - door.y)));
    const Action again{walker, [&walker] {
                           walker.setPosition({randomRoadX(), screen::height});
                           walk(walker);
                       }};
    tween::to(walker, {.x = door.x, .y = door.y, .time = time, .onComplete = again});
}

/// Shows the line for a second now and then, for as long as the bubble lives.
void speakNowAndThen(Node& bubble, Milliseconds wait) {
    const auto again = [&bubble] { speakNowAndThen(bubble, Milliseconds(rng().between(700, 1300))); };
    const auto fade = [&bubble, again] { tween::to(bubble, {.alpha = 0, .onComplete = {bubble, again}}); };
    // Alpha is set back to 1 because the previous fade left it at 0.
    const auto speak = [&bubble, fade] {
        bubble.isVisible = true;
        bubble.alpha = 1;
        animations::popIn(bubble, {.noMask = true});
        after(1000ms, {bubble, fade});
    };
    after(wait, {bubble, speak});
}

}  // namespace

void startWalkers(Group& walkers) {
    constexpr int count = 5;
    double y = 250;
    for (int index = 0; index < count; ++index) {
        // The steps add up, so the first walker starts between 400 and 550, the second between 550
        // and 850.
        y += rng().between(150, 300);
        const auto walker = walkers.add(gUI::createEffectSprite({.name = "walkFeast", .time = 1500ms, .loop = endless}),
                                        {randomRoadX(), y});
        // A draw of 1 to 40 gives a scale from 0.91 to 1.30.
        walker->xScale = rng().between(1, 40) / 100.0 + 0.9;
        walker->yScale = walker->xScale;
        walk(*walker);
    }
}

void addGreeters(Group& greeters) {
    struct Greeter {
        double x;
        int figure;
        const char* line;
    };
    constexpr Greeter places[] = {
        {145, 2, "歡迎光臨"}, {240, 1, "恭迎老爺"}, {520, 1, "恭迎老爺"}, {615, 2, "歡迎光臨"}};
    for (const Greeter& greeter : places) {
        const auto figure = greeters.add(newPicture(fmt::format("role/{}.png", greeter.figure)), {greeter.x, entranceY},
                                         anchor::bottom);
        // The inner two speak from higher up, so that neighbours' bubbles do not overlap.
        const double lift = greeter.figure == 1 ? 50 : 0;
        // The figure stands on `entranceY`, so its height is taken off to clear the head: at a
        // height of 200 the bubble sits at 231, or 181 when lifted.
        const auto bubble = greeters.add(newGroup(), {greeter.x, entranceY - figure->height() - 24 - lift});
        bubble->add(ui::newSprite9Image("assets/image/image9/image114.png", {104, 44}));
        bubble->add(newText(greeter.line, {.size = 20, .color = gColor::hex("431c02")}), {0, -2});
        // Hidden through the first wait; speakNowAndThen shows it.
        bubble->isVisible = false;
        speakNowAndThen(*bubble, Milliseconds(rng().between(500, 1000)));
    }
}

}  // namespace tavorin::feast
