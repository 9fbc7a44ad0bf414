#pragma once

#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/draw/bitmap.h"

union SDL_Event;

namespace tavorin {

class Renderer;

/// Shows the stage, scaled to fit between black bars, and turns the mouse and the keyboard into its input.
class Window {
public:
    enum class Kind {
        desktop,
        offscreen,  ///< Exactly the size of the content; needs no display.
    };

    /// How many threads a graphics driver that draws without a graphics device rasterises with, unless the
    /// environment says: it starts one for every core and wakes all of them for each frame that draws anything, which
    /// at rest cost more than they saved.
    static constexpr int usualDrawingThreads = 2;

    /// Throws, with a line for the player, when no window can be had. The drawing threads are those of the first
    /// window that the process opens.
    Window(Kind kind, const char* title, std::optional<int> drawingThreads = {});
    ~Window();

    /// Draws the stage, unless it looks exactly as it did the last time. Returns whether it drew.
    bool present();
    std::int64_t framesDrawn() const { return framesDrawn_; }
    Bitmap screenshot();
    /// The next frame is drawn whole, and not only where it changed.
    void redrawAll();
    /// For tools that time the drawing itself.
    Renderer& renderer();
    /// Draws through a kept copy of the last frame, as where the window's back buffer is unknown. For tests.
    void keepFrameApart();
    /// Takes that size in pixels, as when the player drags its edge, and handles what the change brings. For tools.
    void resize(Size pixels);
    Size size() const;
    /// Sleeps until an event comes or the time is over, then handles every event that is waiting.
    void handleEvents(Milliseconds patience);

private:
    struct Native;

    Bounds contentArea() const;
    Point toContent(int x, int y) const;
    void record();
    void handle(const SDL_Event& event);
    void followKeyboardFocus();

    std::unique_ptr<Native> native_;
    Canvas canvas_;
    std::optional<Canvas> shown_;
    std::int64_t framesDrawn_ = 0;
    bool isMinimised_ = false;
    /// Nothing comes to it but what the program sends itself.
    bool isOffscreen_ = false;
};

}  // namespace tavorin
