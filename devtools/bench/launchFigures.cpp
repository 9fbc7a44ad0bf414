#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "app/desktop.h"
#include "bench/measure.h"
#include "engine/loop/window.h"
#include "frame/server.h"

namespace tavorin::bench {
namespace {

void runChild(const Path& dataFolder) {
    std::string program = "/proc/self/exe", option = "--first-frame", folder = dataFolder;
    char* arguments[] = {program.data(), option.data(), folder.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("the client did not reach its first frame");
    }
}

void launch(benchmark::State& state) {
    const ManualClock clock;
    const ScratchFolder data;
    files::replace(data.path() / "settings.json", server::Server({.clock = clock}).clientSettings().dump());
    std::vector<double> times;
    for ([[maybe_unused]] auto run : state) {
        for (int start = 0; start < 7; ++start) times.push_back(millisecondsOf([&] { runChild(data.path()); }));
    }
    state.counters["first_frame_ms"] = median(times);
}
FIGURES(launch);

}  // namespace

void runUntilFirstFrame(const char* dataFolder) {
    Desktop desktop({}, dataFolder);
    Application application(desktop.settings);
    Window window(Window::Kind::offscreen, "bench");
    application.engine().step();
    window.present();
    finishDrawing();
    files::remove(desktop.paths.temporary);
    _exit(0);
}

}  // namespace tavorin::bench
