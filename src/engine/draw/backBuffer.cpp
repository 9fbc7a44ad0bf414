#include "engine/draw/backBuffer.h"

#include <string_view>

namespace tavorin {
namespace {

// The few names of GLX and EGL that are asked for, by their published values.
constexpr int glxScreen = 0x800C, glxBackBufferAge = 0x20F4, glxRendererAccelerated = 0x8186;
constexpr int eglDraw = 0x3059, eglExtensions = 0x3055, eglBufferAge = 0x313D, eglSwapBehavior = 0x3093,
              eglBufferPreserved = 0x3094, eglLargestPbuffer = 0x3058;

template <class Function>
Function* find(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool lists(const char* extensions, std::string_view name) {
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return false;
}

}  // namespace

BackBuffer::BackBuffer(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    const bool isGl = SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                      std::string_view(info.name).starts_with("opengl") && SDL_GL_GetCurrentWindow() == window;
    if (!isGl) return;
    // What a video driver draws through is known only of these; the names of the other interface are not to be
    // asked of it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        findGlx();
    } else if (driver == "offscreen" || driver == "wayland" || driver == "kmsdrm") {
        findEgl();
    }
}

void BackBuffer::findGlx() {
    const auto currentDisplay = find<void*()>("glXGetCurrentDisplay");
    const auto currentContext = find<void*()>("glXGetCurrentContext");
    const auto currentDrawable = find<unsigned long()>("glXGetCurrentDrawable");
    const auto queryContext = find<int(void*, void*, int, int*)>("glXQueryContext");
    const auto queryExtensions = find<const char*(void*, int)>("glXQueryExtensionsString");
    if (!currentDisplay || !currentContext || !currentDrawable || !queryContext || !queryExtensions) return;
    display_ = currentDisplay();
    drawable_ = currentDrawable();
    int screen = 0;
    if (!display_ || !drawable_ || queryContext(display_, currentContext(), glxScreen, &screen) != 0) return;
    const char* extensions = queryExtensions(display_, screen);
    if (lists(extensions, "GLX_EXT_buffer_age")) {
        queryDrawable_ = find<void(void*, unsigned long, int, unsigned int*)>("glXQueryDrawable");
        return;
    }
    // Without a graphics device, a swap sends the whole window to the display, whatever changed. Copying the parts
    // that changed keeps the back buffer as it was instead. With one, it would lose the wait for the display.
    unsigned int isAccelerated = 1;
    const auto queryRenderer = find<int(int, unsigned int*)>("glXQueryCurrentRendererIntegerMESA");
    if (lists(extensions, "GLX_MESA_copy_sub_buffer") && lists(extensions, "GLX_MESA_query_renderer") &&
        queryRenderer && queryRenderer(glxRendererAccelerated, &isAccelerated) && !isAccelerated) {
        copySubBuffer_ = find<void(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
        isPreserved_ = copySubBuffer_ != nullptr;
    }
}

void BackBuffer::findEgl() {
    const auto currentDisplay = find<void*()>("eglGetCurrentDisplay");
    const auto currentSurface = find<void*(int)>("eglGetCurrentSurface");
    const auto queryString = find<const char*(void*, int)>("eglQueryString");
    querySurface_ = find<unsigned(void*, void*, int, int*)>("eglQuerySurface");
    if (!currentDisplay || !currentSurface || !queryString || !querySurface_) return;
    display_ = currentDisplay();
    surface_ = currentSurface(eglDraw);
    if (!display_ || !surface_) return;
    if (lists(queryString(display_, eglExtensions), "EGL_EXT_buffer_age")) return;
    int swapBehavior = 0;
    // Only a pixel buffer answers for its largest size, and a swap leaves a pixel buffer as it was.
    int largest = -1;
    isPreserved_ =
        (querySurface_(display_, surface_, eglSwapBehavior, &swapBehavior) && swapBehavior == eglBufferPreserved) ||
        (querySurface_(display_, surface_, eglLargestPbuffer, &largest) && largest != -1);
    querySurface_ = nullptr;
}

int BackBuffer::age() const {
    if (isPreserved_) return 1;
    if (queryDrawable_) {
        unsigned int age = 0;
        queryDrawable_(display_, drawable_, glxBackBufferAge, &age);
        return static_cast<int>(age);
    }
    int age = 0;
    if (querySurface_ && querySurface_(display_, surface_, eglBufferAge, &age)) return age;
    return 0;
}

void BackBuffer::resize() {
    if (copySubBuffer_) SDL_RenderPresent(renderer_);
}

void BackBuffer::show(std::span<const Bounds> rectangles) {
    if (!copySubBuffer_) return SDL_RenderPresent(renderer_);
    SDL_RenderFlush(renderer_);
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    for (const Bounds& pixels : rectangles) {
        // Counted from the bottom.
        copySubBuffer_(display_, drawable_, static_cast<int>(pixels.left), height - static_cast<int>(pixels.bottom),
                       static_cast<int>(pixels.width()), static_cast<int>(pixels.height()));
    }
}

}  // namespace tavorin
