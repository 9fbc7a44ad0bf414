#pragma once

#include "engine/display/scenes.h"
#include "engine/display/sheet.h"
#include "engine/display/stage.h"
#include "engine/draw/fonts.h"
#include "engine/draw/pictures.h"
#include "engine/input/keyboard.h"
#include "engine/io/dataModules.h"
#include "engine/loop/systemEvents.h"
#include "engine/loop/timers.h"
#include "engine/loop/tween.h"

namespace tavorin {

class Window;

/// The engine's own modules, and the loop that drives them.
///
/// It stands on the platform's: whoever makes it has made a `Clock`, `Folders`, `Http`, `Audio`, `Device` and `Random`.
class Engine {
public:
    /// One frame without the drawing: replies, timers, tweens.
    void step();
    /// How long nothing will happen unless the player acts; nothing when that is for ever.
    std::optional<Milliseconds> idleTime() const;
    /// Runs frames in the window, sleeping while there is nothing to do, until an exit is requested.
    void run(Window& window);
    /// One turn of that loop: a frame, drawn where it changed, then sleep until the next one is due or the player
    /// acts, but no longer than `longestSleep`.
    void turn(Window& window, Milliseconds longestSleep = 1min);
    /// Empties the stage. Call it while the modules that screens use are still there.
    void clearStage();

private:
    /// When the next frame is due, to a fraction of a millisecond.
    std::chrono::duration<double, std::milli> nextFrame_{};
    SystemEvents systemEvents_;
    DataModules dataModules_;
    Timers timers_;
    Tweens tweens_;
    Pictures pictures_;
    Sheets sheets_;
    Fonts fonts_;
    Keyboard keyboard_;
    Stage stage_;
    Scenes scenes_;
};

}  // namespace tavorin
