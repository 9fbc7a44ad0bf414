#include <fmt/format.h>

#include <fstream>

#include "app/launchScreen.h"
#include "bench/measure.h"
#include "data/runtimeData.h"
#include "engine/draw/pictures.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "rig/rig.h"
#include "rig/sceneWorlds.h"
#include "scene/home/home/mansionFigure.h"
#include "scene/map/map/cityBuildings.h"

namespace tavorin::bench {
namespace {

/// A line of /proc/self/status.
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

class Visitor {
public:
    Visitor() {
        rig_.start();
        // The veteran also leads an alliance, so that the screens that need one open.
        for (const rig::SceneWorld& world : rig::sceneWorlds()) rig_.mergeWorld(Json::parse(world.setUp).value());
        rig_.logIn(rig::Role::veteran);
        // A first frame starts the graphics driver, as the launch screen does; it must leave no scene's pictures
        // cached, nor decoded ahead by the mansion that the login opened.
        scenes().current()->isVisible = false;
        pictures().takePreloads();
        const auto toast = gUI::toast("…");
        rig_.wait(200ms);
        draw();
        toast->remove();
    }

    /// The client's own time from asking for the scene until it is built; the server's is taken off.
    double open(const std::string& name) {
        if (!runtimeData().isInGame) rig_.logInAgain();
        scenes().hideOverlay();
        const Ref<Scene> before = scenes().current();
        const auto serverBefore = rig_.wire().serverTime;
        const double total = millisecondsOf([&] {
            gFunc::gotoScene(name);
            for (int frame = 0; frame < 60 && scenes().current() == before && !scenes().overlay(); ++frame)
                rig_.frame();
        });
        if (scenes().current() == before && !scenes().overlay()) throw std::runtime_error(name + " does not open");
        return total - (rig_.wire().serverTime - serverBefore).count();
    }

    void draw() {
        rig_.window().present();
        finishDrawing();
    }

    /// A second at a hub as a player spends it, before going on: the client draws each frame of it, and that is when
    /// what the hub decodes ahead becomes textures.
    void lookAround(const std::string& hub) {
        open(hub);
        drawFrames(60);
    }

    /// The launch screen as a player sees it, for at least the second and a half in which it fades out: it leads to
    /// the login, whose pictures it decodes ahead meanwhile.
    void lookAtLaunch() {
        scenes().current()->isVisible = false;
        const auto launch = stage().add(make<LaunchScreen>(Action{}));
        drawFrames(90);
        launch->remove();
    }

    /// Frames as the player sees them, each drawn, and then what they sent and played forgotten.
    void drawFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            rig_.frame();
            draw();
        }
        linger(0ms);
    }

    /// The route's choice of the other skin, which puts its screens in the place of the mansion, the city map and the
    /// recharge page: the client reads it as it logs in.
    void chooseSkin(bool isOther) {
        if (std::exchange(isOtherSkin_, isOther) == isOther) return;
        rig_.mergeWorld(
            Json::parse(fmt::format(R"({{"route": {{"other": {{"tiaoguo": {}}}}}}})", isOther ? 1 : 0)).value());
        rig_.logInAgain();
    }

    void linger(Milliseconds time) {
        rig_.wait(time);
        rig_.wire().sent.clear();
        rig_.forgetSounds();
    }

    double frameCost() {
        constexpr int frames = 120;
        std::vector<double> times;
        times.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            times.push_back(millisecondsOf([&] {
                rig_.frame();
                canvas_.reset(screen::bounds);
                stage().render(canvas_, {});
            }));
        }
        return median(times);
    }

private:
    rig::Rig rig_;
    Canvas canvas_;
    bool isOtherSkin_ = false;
};

void keepWorst(benchmark::State& state, const char* figure, double value) {
    state.counters[figure] = std::max<double>(state.counters[figure], value);
}

constexpr std::string_view login = "default.loginView", mansion = "home.homeView", city = "map.mapView";
constexpr std::string_view otherMansion = "scene_1.scene.homeView", otherCity = "scene_1.scene.mapView";

bool isOfTheOtherSkin(std::string_view scene) {
    return scene.starts_with("scene_1.");
}

/// The hub from which a player opens the scene, if it is one of those that the mansion or the city map leads to, in
/// either skin. The login counts as the mansion's: a player always comes to the mansion from it, after a while there,
/// in which it decodes the mansion ahead. The launch screen, which leads to the login, is not a scene.
std::string_view hubOf(std::string_view scene) {
    if (scene == mansion || scene == otherMansion) return login;
    if (scene == city) return mansion;
    if (scene == otherCity) return otherMansion;
    for (const home::Room& room : home::residentRooms()) {
        if (room.scene == scene) return mansion;
    }
    for (const cityMap::Building& building : cityMap::cityBuildingList()) {
        if (building.scene == scene) return city;
    }
    for (const gUI::BottomButton& button : gUI::bottomButtons()) {
        if (button.scene == scene) return mansion;
    }
    return scene == "home.rechargeView" || scene == "home.userView" ? mansion : std::string_view();
}

void visitEveryScene(benchmark::State& state, Visitor& visitor) {
    // A player reaches a screen from its hub, and what the hub decodes ahead meanwhile counts: each scene that one of
    // the hubs leads to is opened after a second there, as long as the other scenes linger. So the hubs go first: the
    // login, which leads to the mansion, the mansion, and then the city map from it; the others follow by name.
    auto names = gFunc::sceneNames();
    std::ranges::stable_partition(names, [](const std::string& name) { return name == mansion || name == city; });
    std::ranges::stable_partition(names, [](const std::string& name) { return name == login; });
    for (const std::string& name : names) {
        // The other skin's screens are opened as a player sees them, in the mode in which the route chooses it.
        visitor.chooseSkin(isOfTheOtherSkin(name));
        if (name == login) visitor.lookAtLaunch();
        if (const std::string_view hub = hubOf(name); gFunc::hasScene(hub)) visitor.lookAround(std::string(hub));
        // Pictures are decoded as they are first drawn, so a first visit counts a frame too: its first or, for a screen
        // that fades or pops in, the one that first shows it whole.
        const double build = visitor.open(name);
        const double firstFrame = millisecondsOf([&] { visitor.draw(); });
        visitor.linger(1s);
        const double first = build + std::max(firstFrame, millisecondsOf([&] { visitor.draw(); }));
        const double frame = visitor.frameCost();
        const double again = median({visitor.open(name), visitor.open(name), visitor.open(name)});
        fmt::print(stderr, "# {:32} first {:6.1f} ms, again {:5.1f} ms, frame {:5.2f} ms\n", name, first, again, frame);
        keepWorst(state, "scene_first_open_ms_worst", first);
        keepWorst(state, "scene_open_ms_worst", again);
        keepWorst(state, "frame_cpu_ms_worst", frame);
    }
    visitor.chooseSkin(false);
    state.counters["rss_mb_peak"] = megabytes("VmHWM");
}

void wander(benchmark::State& state, Visitor& visitor) {
    auto names = gFunc::sceneNames();
    std::erase_if(names, [](const std::string& name) { return name.starts_with("default."); });
    if (names.empty()) return;
    const double before = megabytes("VmRSS");
    // Ends on the scene on which the visits ended, so that the same pictures are held before and after.
    for (int change = 999; change >= 0; --change) {
        visitor.open(names[names.size() - 1 - change % names.size()]);
        visitor.linger(200ms);
        visitor.draw();
    }
    state.counters["rss_growth_mb"] = megabytes("VmRSS") - before;
}

void client(benchmark::State& state) {
    Visitor visitor;
    for ([[maybe_unused]] auto run : state) {
        visitEveryScene(state, visitor);
        wander(state, visitor);
    }
}
FIGURES(client);

}  // namespace
}  // namespace tavorin::bench
