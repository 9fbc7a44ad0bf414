/*
 * Draws the launch picture with a loading bar that runs on a timer, not on measured progress. The
 * bar stops short of full and waits there until `finish` fills it, fades the screen out and hands
 * over to `onGone_`. The loading parts share one group, so that they can be hidden together.
 */
#include "app/launchScreen.h"

#include "gamelib/gColor.h"
#include "scene/default/titleScreen.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

constexpr Point barCentre{375, 1007};
constexpr double ballInset = 20;

}  // namespace

LaunchScreen::LaunchScreen(Action onGone) : onGone_(std::move(onGone)) {
    add(newImage("launch.jpg", screen::size), screen::center);
    loading_ = add(newGroup());
    addDots();
    loading_->add(newImage("assets/image/other/loadingTip.png"), {375, 967});
    track_ = loading_->add(newImage("assets/image/other/loadingBg.png"), barCentre);
    bar_ =
        gUI::pakProgress(loading_->add(ui::newSprite9Image("assets/image/other/loadingPro.png", {540, 12}), barCentre));
    ball_ =
        loading_->add(newImage("assets/image/other/loadingBall.png"), {track_->bounds().left + ballInset, barCentre.y});
    // The bar is 540 wide around x 375, so it starts at 105, and 78 percent of it ends near 526,
    // where the ball stops.
    runBar(78, 525, 5000ms);
    login::decodeTitleAhead();
}

// The dots go from one to three, then to none, in a cycle of 1.2 seconds.
void LaunchScreen::addDots() {
    const auto dots =
        loading_->add(newText("", {.size = 40, .color = gColor::hex("594837")}), {435, 937}, anchor::topLeft);
    // It shows "" first, so the first tick shows ".".
    every(300ms, {*dots, [dots, tick = 1u]() mutable { dots->setText(std::string(tick++ % 4, '.')); }});
}

// The bar has no tween of its own but follows the ball's. Starting at 40 with a target of 100, it
// stands at 70 when `way` is 0.5.
void LaunchScreen::runBar(double value, double ballX, Milliseconds time) {
    tween::cancel(*ball_);
    tween::to(*ball_, {.x = ballX, .time = time, .onUpdate = {*this, [this, from = bar_.value(), value](double way) {
                                                                  bar_.setValue(std::lerp(from, value, way));
                                                              }}});
}

void LaunchScreen::finish() {
    // A second run would start another timer and call `onGone_` again.
    if (std::exchange(isFinishing_, true)) return;
    runBar(100, track_->bounds().right - ballInset, 200ms);
    // The delay and the fade add up to 1500 ms, when the timer below removes the screen.
    tween::to(*this, {.alpha = 0, .time = 300ms, .delay = 1200ms});
    after(1500ms, {*this, [this] {
                       remove();
                       onGone_();
                   }});
}

}  // namespace tavorin
