#include "bench/measure.h"
#include "engine/draw/renderer.h"
#include "gamelib/navigation.h"
#include "rig/rig.h"

namespace tavorin::bench {
namespace {

/// The frames that the stage shows next, one after another.
std::vector<Canvas> record(rig::Rig& rig, int count) {
    std::vector<Canvas> frames(count);
    for (Canvas& frame : frames) {
        rig.frame();
        frame.reset(screen::bounds);
        stage().render(frame, {});
    }
    return frames;
}

/// The renderer's time for each frame drawn where it changed from the one before, over its time drawn whole, straight
/// into the window and without tracking, as the frame would cost without it.
double drawnOverWhole(Renderer& renderer, const std::vector<Canvas>& frames) {
    std::size_t next = 0;
    const auto shown = [&] {
        renderer.present();
        finishDrawing();
    };
    const auto changes = [&] {
        renderer.draw(frames[next]);
        shown();
    };
    const auto whole = [&] {
        renderer.drawLastAgainWhole(frames[next++]);
        shown();
    };
    renderer.redrawAll();
    changes();
    ++next;
    return timeRatio(static_cast<int>(frames.size()) - 1, changes, whole);
}

void drawing(benchmark::State& state) {
    rig::Rig rig;
    rig.start();
    rig.logIn(rig::Role::veteran);
    Renderer& renderer = rig.window().renderer();
    for ([[maybe_unused]] auto run : state) {
        rig.wait(1s);
        state.counters["hub_draw_vs_full"] = drawnOverWhole(renderer, record(rig, 240));
        gFunc::gotoScene("home.mailView");
        rig.settle();
        rig.wait(1s);
        state.counters["dialog_draw_vs_full"] = drawnOverWhole(renderer, record(rig, 240));
    }
}
FIGURES(drawing);

}  // namespace
}  // namespace tavorin::bench
