/*
 * Measures the engine without the client's scenes, in three benchmarks that each build their own
 * BareEngine around an offscreen window. The first compares moving sprites through the stage with
 * one raw SDL batch, the second counts the frames drawn while nothing visible changes, and the
 * third compares scrolling a long list with a short one. Results go into the state's counters, two
 * of them as ratios of times measured in the same run.
 */
#include <SDL.h>
#include <fmt/format.h>

#include "app/desktop.h"
#include "bench/measure.h"
#include "engine/draw/sdl.h"
#include "engine/loop/engine.h"
#include "engine/loop/window.h"
#include "engine/widgets/tableView.h"
#include "ui/ui.h"

namespace tavorin::bench {
namespace {

// Members are built in the order written and destroyed in reverse, so documents must come before
// paths, which takes its path. The destructor's body runs before any of that, and so clears the
// stage while the engine and the window still exist.
struct BareEngine {
    ~BareEngine() { engine.clearStage(); }

    void frame() {
        engine.step();
        window.present();
        finishDrawing();
    }

    SystemClock clock;
    ScratchFolder documents;
    Folders paths{{.documents = documents.path()}};
    FakeHttp network;
    FakeDevice machine;
    Engine engine;
    Window window{Window::Kind::offscreen, "bench"};
};

void sprites(benchmark::State& state) {
    constexpr int count = 10'000;
    constexpr int side = 8;
    // Moves every sprite one pixel right and down a frame, wrapping at 740 and 1320: sprite 30 in
    // frame 1 lies at 1111 % 740 = 371 and 2731 % 1320 = 91. Both ways of drawing use it, so they
    // draw the same pattern.
    const auto placeOf = [](int sprite, int frame) {
        return Point((sprite * 37 + frame) % 740, (sprite * 91 + frame) % 1320);
    };

    BareEngine bare;
    const Bitmap dot{side, side, Bitmap::Pixels(side * side, {200, 100, 50, 255})};
    const Path file = bare.documents.path() / "dot.png";
    dot.savePng(file);

    const auto images = stage().add(newGroup());
    for (int i = 0; i < count; ++i) images->add(newImage(file.string()), {}, anchor::topLeft);
    auto throughTree = [&, frame = 0]() mutable {
        ++frame;
        for (int i = 0; i < count; ++i) images->children()[i]->setPosition(placeOf(i, frame));
        bare.frame();
    };

    SDL_Renderer* renderer = currentRenderer();
    const sdl::Texture texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
    SDL_UpdateTexture(texture.get(), nullptr, dot.pixels.data(), side * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices(count * 4);
    std::vector<int> indices;
    // Two triangles a sprite, sharing a diagonal: sprite 1 owns vertices 4 to 7 and gets 4, 5, 6
    // and 4, 6, 7.
    for (int i = 0; i < count * 4; i += 4) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    auto raw = [&, frame = 0]() mutable {
        // The corners serve twice: scaled by the side as offsets from the sprite's position, and
        // as they are for texture coordinates.
        constexpr SDL_FPoint corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        ++frame;
        for (int i = 0; i < count; ++i) {
            const Point at = placeOf(i, frame);
            for (int k = 0; k < 4; ++k) {
                const SDL_FPoint position{static_cast<float>(at.x) + corners[k].x * side,
                                          static_cast<float>(at.y) + corners[k].y * side};
                vertices[i * 4 + k] = {position, {255, 255, 255, 255}, corners[k]};
            }
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture.get(), vertices.data(), count * 4, indices.data(), count * 6);
        SDL_RenderPresent(renderer);
        finishDrawing();
    };
    for ([[maybe_unused]] auto run : state) state.counters["sprites_vs_raw"] = timeRatio(300, throughTree, raw);
}
FIGURES(sprites);

void stillness(benchmark::State& state) {
    BareEngine bare;
    const auto text = stage().root().add(newText("靜"), screen::center);
    // Sets the text it already has, so that the figure shows whether an update without a change
    // leads to drawing.
    every(1s, {*text, [text] { text->setText("靜"); }});
    bare.frame();
    bare.window.handleEvents(0ms);
    bare.frame();

    after(5s, {*text, [] { device().requestExit(); }});
    // Taken after the two frames above, so that the first drawing of the text is not counted.
    const auto before = bare.window.framesDrawn();
    for ([[maybe_unused]] auto run : state) bare.engine.run(bare.window);
    state.counters["still_frames_drawn"] = static_cast<double>(bare.window.framesDrawn() - before);
}
FIGURES(stillness);

void lists(benchmark::State& state) {
    BareEngine bare;
    const auto buildRow = [](Group& row, int index) {
        row.add(ui::newSprite9Image("assets/image/button/btn6.png", {700, 110}), {375, 60});
        row.add(ui::newStrokeText(fmt::format("第{}名", index), {.size = 30}), {375, 60});
    };
    const auto scrolling = [&](int rowCount) {
        const auto list = make<TableView>(
            {.size = screen::size, .rowHeight = 120, .rowCount = rowCount, .buildRow = {stage(), buildRow}});
        stage().root().add(list, screen::center)->isVisible = false;
        // Each call scrolls by 25 and turns round when the list refuses to move further. The list
        // is visible only during its own frame, as both lists share the stage and would otherwise
        // be drawn in each other's time.
        return [&bare, list, step = -25.0]() mutable {
            if (!list->setViewPosition(list->getContentPosition() + Point(0, step))) step = -step;
            list->isVisible = true;
            bare.frame();
            list->isVisible = false;
        };
    };
    for ([[maybe_unused]] auto run : state)
        state.counters["list_1000_vs_20"] = timeRatio(400, scrolling(1000), scrolling(20));
}
FIGURES(lists);

}  // namespace

}  // namespace tavorin::bench
