#include <fmt/format.h>

#include "bench/measure.h"
#include "engine/draw/renderer.h"
#include "gamelib/navigation.h"
#include "rig/rig.h"
#include "rig/sceneWorlds.h"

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

/// The renderer's cost for each frame drawn where it changed from the one before, over its cost drawn whole, straight
/// into the window and without tracking, as the frame would cost without it.
Cost drawnOverWhole(Renderer& renderer, const std::vector<Canvas>& frames) {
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
    return costRatio(static_cast<int>(frames.size()) - 1, changes, whole);
}

void drawing(benchmark::State& state) {
    rig::Rig rig;
    rig.start();
    rig.logIn(rig::Role::veteran);
    Renderer& renderer = rig.window().renderer();
    for ([[maybe_unused]] auto run : state) {
        rig.wait(1s);
        state.counters["hub_draw_vs_full"] = drawnOverWhole(renderer, record(rig, 240)).wall;
        gFunc::gotoScene("home.mailView");
        rig.settle();
        rig.wait(1s);
        state.counters["dialog_draw_vs_full"] = drawnOverWhole(renderer, record(rig, 240)).wall;
    }
}
FIGURES(drawing);

/// Whether every frame changed from the one before over most of the output, as under a sky that scrolls behind all:
/// drawn whole by the renderer, such frames leave it nothing to save.
bool changesAllOver(const std::vector<Canvas>& frames, const Bounds& output) {
    FrameParts before, after;
    before.read(frames.front());
    for (std::size_t next = 1; next < frames.size(); ++next) {
        after.read(frames[next]);
        if (damageBetween(before, after, output)) return false;
        std::swap(before, after);
    }
    return true;
}

/// The worst of the figures taken, and the screen it was taken at.
struct Worst {
    double figure = 0;
    std::string screen;
    void take(double next, std::string_view name) {
        if (next > figure) figure = next, screen = name;
    }
};

/// Every scene opened as the tour opens it, and the screens within them that a player leaves open, each handed to
/// `measure` by its name once it has been left at rest for a second and a half, with no input and nothing under way.
template <class Measure>
void visitAtRest(rig::Rig& rig, Measure&& measure) {
    const auto atRest = [&](std::string_view screen) {
        rig.settle();
        rig.wait(1500ms);
        rig.settle();
        measure(screen);
    };
    for (const std::string& scene : gFunc::sceneNames()) {
        rig::openInItsWorld(rig, scene);
        atRest(scene);
        rig::leave(rig, scene);
    }
    for (const rig::InnerScreen& screen : rig::innerScreens()) {
        const std::string scene(screen.scene);
        rig::openInItsWorld(rig, scene);
        screen.reach(rig);
        atRest(screen.name);
        rig::leave(rig, scene);
    }
}

/// At each screen at rest, the renderer's cost drawing where the frames changed, over its cost drawing them whole.
/// What rest costs is the processor's time, on every thread that draws, the driver's too; the wall clock's ratio, how
/// soon a frame is ready, is reported beside it. A screen that changes all over at rest is named, and left out of the
/// worst.
void rest(benchmark::State& state) {
    rig::Rig rig;
    for ([[maybe_unused]] auto run : state) {
        Worst worst, worstWall;
        visitAtRest(rig, [&](std::string_view screen) {
            const std::vector<Canvas> frames = record(rig, 120);
            Renderer& renderer = rig.window().renderer();
            const Cost ratio = drawnOverWhole(renderer, frames);
            const bool isAllOver = changesAllOver(frames, Bounds::at({}, renderer.outputSize()));
            fmt::print(stderr, "# {:32} at rest {:.3f} of a full redraw, {:.3f} by the wall clock{}\n", screen,
                       ratio.processor, ratio.wall, isAllOver ? ", changing all over" : "");
            if (isAllOver) return;
            worst.take(ratio.processor, screen);
            worstWall.take(ratio.wall, screen);
        });
        state.counters["scene_rest_draw_vs_full_worst"] = worst.figure;
        state.counters["scene_rest_draw_vs_full_worst_wall"] = worstWall.figure;
        state.SetLabel(fmt::format("scene_rest_draw_vs_full_worst is {}'s, by the wall clock {}'s", worst.screen,
                                   worstWall.screen));
    }
}
FIGURES(rest);

/// What rest costs the player's machine at each screen: the process's processor time on all of its threads, the
/// graphics driver's among them, for each second that the client's own loop runs in its window at its frame rate,
/// recording, comparing, drawing and presenting each frame and sleeping between them. Each frame is drawn to the end as
/// a window's swap would have it drawn: offscreen, a software driver draws frames left unshown together. Each screen's
/// figure is the median of a few stretches, after one that lets the loop settle into its pace; the frames it drew a
/// second are printed beside it, as a screen that cannot keep the pace costs less than it would.
void restCpu(benchmark::State& state) {
    constexpr Milliseconds stretch = 500ms;
    constexpr int stretches = 3;
    rig::Rig rig;
    for ([[maybe_unused]] auto run : state) {
        Worst worst;
        visitAtRest(rig, [&](std::string_view screen) {
            rig.live(stretch);
            std::vector<double> perSecond, framesPerSecond;
            for (int round = 0; round < stretches; ++round) {
                const std::int64_t framesBefore = rig.window().framesDrawn();
                const Cost cost = costOf([&] { rig.live(stretch); });
                perSecond.push_back(cost.processor / cost.wall * 1000);
                const auto frames = static_cast<double>(rig.window().framesDrawn() - framesBefore);
                framesPerSecond.push_back(frames / cost.wall * 1000);
            }
            const double figure = median(perSecond);
            fmt::print(stderr, "# {:32} at rest {:5.0f} ms of processor a second, {:4.1f} frames drawn a second\n",
                       screen, figure, median(framesPerSecond));
            if (screen == "home.homeView") state.counters["rest_cpu_ms_per_s_home"] = figure;
            worst.take(figure, screen);
        });
        state.counters["rest_cpu_ms_per_s_worst"] = worst.figure;
        state.SetLabel(fmt::format("rest_cpu_ms_per_s_worst is {}'s", worst.screen));
    }
}
FIGURES(restCpu);

}  // namespace
}  // namespace tavorin::bench
