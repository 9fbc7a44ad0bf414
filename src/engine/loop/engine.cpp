#include "engine/loop/engine.h"

#include "engine/core/log.h"
#include "engine/loop/window.h"
#include "engine/net/http.h"
#include "engine/system/device.h"

namespace tavorin {

void Engine::step() {
    guarded([] { http().poll(); });
    timers_.run();
    tweens_.run();
    stage_.sweep();
}

std::optional<Milliseconds> Engine::idleTime() const {
    if (http().isBusy()) return 0ms;
    const Milliseconds never = Milliseconds::max();
    const Milliseconds due = std::min(timers_.nextDue().value_or(never), tweens_.nextDue().value_or(never));
    if (due == never) return std::nullopt;
    return std::max(due - deviceClock().uptime(), 0ms);
}

void Engine::run(Window& window) {
    while (!device().isExitRequested()) turn(window);
    systemEvents_.exit();
}

void Engine::turn(Window& window, Milliseconds longestSleep) {
    // Frames are due a sixtieth of a second apart, each at the first whole millisecond of its time, so 17 and 16 apart
    // in turn: a frame every 16 ms made 62.5 a second. One that starts later, after a sleep or a long frame, sets the
    // pace anew.
    if (const Milliseconds frameStart = deviceClock().uptime(); frameStart > ceil<Milliseconds>(nextFrame_)) {
        nextFrame_ = frameStart;
    }
    nextFrame_ += frameTime;
    step();
    guarded([&] { window.present(); });
    if (device().isExitRequested()) return;

    // Input is handled as it comes, but brings on no more than sixty frames a second.
    const auto restOfFrame = [&] { return ceil<Milliseconds>(nextFrame_) - deviceClock().uptime(); };
    window.handleEvents(std::max(std::min(idleTime().value_or(longestSleep), longestSleep), restOfFrame()));
    while (restOfFrame() > 0ms) window.handleEvents(restOfFrame());
}

void Engine::clearStage() {
    stage_.root().clear();
    stage_.sweep();
}

}  // namespace tavorin
