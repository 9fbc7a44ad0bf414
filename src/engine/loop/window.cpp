/*
 * Shows the stage in an SDL window and passes the system's input on to the engine. Each frame is
 * recorded on a canvas and drawn only when it differs from `shown_`, the last one presented;
 * clearing `shown_` therefore forces a drawing. Mouse positions and the caret are converted
 * between the window's points, output pixels and the stage's own units, with `contentArea` as the
 * common ground.
 */
#include "engine/loop/window.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/display/stage.h"
#include "engine/draw/fonts.h"
#include "engine/draw/renderer.h"
#include "engine/input/keyboard.h"
#include "engine/loop/systemEvents.h"
#include "engine/system/device.h"
#include "engine/widgets/textField.h"

namespace tavorin {
namespace {

/// Video stays up until the process ends: graphics drivers leak when they are unloaded.
void startVideo(Window::Kind kind, int drawingThreads) {
    // Video starts once for the process, so the driver, hints and thread count of the first window
    // hold for later ones.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // The software driver reads it as it starts.
    setenv("LP_NUM_THREADS", std::to_string(drawingThreads).c_str(), 0);
    if (kind == Window::Kind::offscreen) {
        // Override priority, so that a driver named in the environment does not win. The thread
        // count above, in contrast, gives way to one already set there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL would hold off the screen saver by default. The next two hints keep the desktop's
    // compositor on and let the click that focuses the window count as a click too.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
}

SDL_Window* createWindow(Window::Kind kind, const char* title, int drawingThreads) {
    startVideo(kind, drawingThreads);
    double scale = 1;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Window::Kind::desktop) {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // SDL can fall back to its offscreen driver by itself. That is refused for a desktop
        // window, unless a driver was asked for by hint or environment.
        if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw std::runtime_error("cannot open a window: there is no display");
        }
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect desktop;
        // Fits the window into nine tenths of the usable height, but never enlarges it; the width
        // follows by the same factor.
        if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) scale = std::min(0.9 * desktop.h / screen::height, 1.0);
    }
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(screen::width * scale),
                         static_cast<int>(screen::height * scale), flags);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

// A held escape key goes back once, while the editing keys repeat. Letters do not come through
// here but as SDL_TEXTINPUT, so a plain "v" is left alone.
void handleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            if (!event.repeat) keyboard().press(Key::back);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard().press(Key::enter);
        case SDLK_BACKSPACE: return keyboard().press(Key::backspace);
        case SDLK_DELETE: return keyboard().press(Key::erase);
        case SDLK_LEFT: return keyboard().press(Key::left);
        case SDLK_RIGHT: return keyboard().press(Key::right);
        case SDLK_HOME: return keyboard().press(Key::home);
        case SDLK_END: return keyboard().press(Key::end);
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) keyboard().type(device().clipboard());
            break;
    }
}

}  // namespace

// The renderer is built from the window, so it must be declared after it, and is destroyed before
// it.
struct Window::Native {
    Native(Kind kind, const char* title, int drawingThreads)
        : window(createWindow(kind, title, drawingThreads)), renderer(window.get(), kind == Kind::desktop) {}

    /// Output pixels to one of the desktop's points.
    double density() const {
        int width = 0;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        return renderer.outputSize().width / std::max(width, 1);
    }

    sdl::Window window;
    Renderer renderer;
};

Window::Window(Kind kind, const char* title, std::optional<int> drawingThreads)
    : native_(std::make_unique<Native>(kind, title, drawingThreads.value_or(usualDrawingThreads))),
      isOffscreen_(kind == Kind::offscreen) {
    // SDL may begin with text input on; `followKeyboardFocus` starts it when a field has the
    // focus.
    SDL_StopTextInput();
}

// Defined here because destroying `native_` needs the complete `Native`.
Window::~Window() = default;

void Window::redrawAll() {
    native_->renderer.redrawAll();
}

Renderer& Window::renderer() {
    return native_->renderer;
}

void Window::keepFrameApart() {
    native_->renderer.keepFrameApart();
}

// The largest area of the screen's proportions that fits, centred. An output twice `screen::width`
// wide but just `screen::height` high keeps scale 1 and has a bar of half `screen::width` on each
// side.
Bounds Window::contentArea() const {
    const Size output = native_->renderer.outputSize();
    const double scale = std::min(output.width / screen::width, output.height / screen::height);
    return Bounds::around({output.width / 2, output.height / 2}, {screen::width * scale, screen::height * scale});
}

// From points to pixels, then from the area's corner, then to stage units. With density 2, an area
// starting at 100 and twice `screen::width` wide, x = 150 becomes 300, 200 and at last 100.
// Positions over the bars fall outside the screen.
Point Window::toContent(int x, int y) const {
    const Bounds area = contentArea();
    return (Point(x, y) * native_->density() - Point(area.left, area.top)) * (screen::width / area.width());
}

void Window::record() {
    // After a trim the frame counts as changed, even if it records the same as before.
    if (fonts().trim()) shown_.reset();
    const Bounds area = contentArea();
    // Rasterising a screen's new glyphs took milliseconds of its first frame before the pictures that followed them
    // were handed to the decoding threads. So they are put off, and the frame is recorded again once they are made,
    // its pictures decoding meanwhile.
    fonts().putOffNewGlyphs();
    do {
        canvas_.reset(area);
        canvas_.tellOfPictures([this](const Paint& paint) { native_->renderer.prepare(paint); });
        stage().render(canvas_, Transform::of({area.left, area.top}, 0, canvas_.scale(), canvas_.scale()));
    } while (fonts().makePutOffGlyphs());
}

// Returns whether a frame was drawn. While minimised nothing is even recorded.
bool Window::present() {
    if (isMinimised_) return false;
    record();
    if (canvas_ == shown_) return false;
    native_->renderer.draw(canvas_);
    native_->renderer.present();
    ++framesDrawn_;
    // The old frame's canvas is taken back for the next recording, which resets it, instead of
    // making a new one each time.
    std::swap(canvas_, shown_ ? *shown_ : shown_.emplace());
    return true;
}

// Draws even an unchanged frame, and leaves `shown_` as it was because nothing is presented.
Bitmap Window::screenshot() {
    record();
    native_->renderer.draw(canvas_);
    return native_->renderer.read();
}

void Window::resize(Size pixels) {
    SDL_SetWindowSize(native_->window.get(), static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Takes in the size change at once rather than in the next turn of the loop.
    handleEvents(0ms);
}

Size Window::size() const {
    return native_->renderer.outputSize();
}

void Window::handleEvents(Milliseconds patience) {
    followKeyboardFocus();
    SDL_Event event;
    // Negative patience becomes 0, since SDL would take it for a wait without end or a very long
    // one.
    const int waited = static_cast<int>(std::max(patience, 0ms).count());
    // Without a display SDL waits by looking for events every millisecond, which cost a sleeping client more than
    // some of its frames. An offscreen window gets none of the system's, so it simply sleeps.
    if (isOffscreen_) {
        SDL_Delay(waited);
        if (!SDL_PollEvent(&event)) return;
    } else if (!SDL_WaitEventTimeout(&event, waited)) {
        return;
    }
    do {
        guarded([&] { handle(event); });
    } while (SDL_PollEvent(&event));
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return device().requestExit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return stage().touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                                 toContent(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return stage().touch(TouchPhase::moved, toContent(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            // Both wheel directions become one amount: a step to the right gives -1, the same as a
            // step down.
            return stage().wheel(toContent(event.wheel.mouseX, event.wheel.mouseY),
                                 event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return keyboard().type(event.text.text);
        case SDL_TEXTEDITING: return keyboard().compose(event.edit.text);
        case SDL_APP_LOWMEMORY: return systemEvents().memoryWarning();
        // A device reset loses the textures themselves, a target reset only what was drawn into
        // them. Either way the next `present` must draw.
        case SDL_RENDER_DEVICE_RESET: native_->renderer.dropTextures(); return shown_.reset();
        case SDL_RENDER_TARGETS_RESET: redrawAll(); return shown_.reset();
        case SDL_WINDOWEVENT: break;
        default: return;
    }
    // The window may have lost what it showed: it is drawn and shown whole.
    native_->renderer.redrawAll();
    shown_.reset();
    const bool isMinimised = SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED;
    // Window events of other kinds come here too, so suspend and resume are told only when the
    // state really changes.
    if (isMinimised == std::exchange(isMinimised_, isMinimised)) return;
    isMinimised ? systemEvents().suspend() : systemEvents().resume();
}

void Window::followKeyboardFocus() {
    const TextField* field = keyboard().focus();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Bounds area = contentArea();
    const double density = native_->density();
    // Points to one stage unit, the reverse of `toContent`: an area twice `screen::width` wide at
    // density 2 gives 1.
    const double scale = area.width() / screen::width / density;
    const Bounds caret =
        Transform::of(Point(area.left, area.top) * (1 / density), 0, scale, scale)(field->caretBounds());
    const SDL_Rect place{static_cast<int>(caret.left), static_cast<int>(caret.top), 1,
                         static_cast<int>(caret.height())};
    // Tells the system's input method where the caret is, so that it can place its own window
    // there.
    SDL_SetTextInputRect(&place);
}

}  // namespace tavorin
