/*
 * Measures how long a start of the client takes, from spawning a process to its first finished
 * frame. launch writes the settings, then timeFirstFrame has startAgain run this same program with
 * --first-frame. That child ends up in runUntilFirstFrame, whose printed line comes back through a
 * pipe and stops the clock.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/application.h"
#include "app/desktop.h"
#include "bench/measure.h"
#include "engine/loop/window.h"
#include "frame/server.h"

namespace tavorin::bench {
namespace {

/// From starting the process until it reports its first frame on its standard output.
double timeFirstFrame(const Path& dataFolder) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t toPipe;
    posix_spawn_file_actions_init(&toPipe);
    posix_spawn_file_actions_adddup2(&toPipe, ends[1], STDOUT_FILENO);

    pid_t child = 0;
    char report = 0;
    const double time = millisecondsOf([&] {
        child = startAgain({"--first-frame", dataFolder}, &toPipe);
        // Drops the parent's own copy of the write end. While it stayed open, a child that died
        // before printing would never bring end of file, and read would block for ever.
        close(ends[1]);
        if (read(ends[0], &report, 1) != 1) throw std::runtime_error("the client did not reach its first frame");
    });
    close(ends[0]);
    posix_spawn_file_actions_destroy(&toPipe);
    // Reaped outside the timed part, so the child's shutdown is not counted and does not overlap
    // the next start.
    exitCodeOf(child);
    return time;
}

void launch(benchmark::State& state) {
    const ManualClock clock;
    const ScratchFolder data;
    files::replace(data.path() / "settings.json", server::Server({.clock = clock}).clientSettings().dump());
    std::vector<double> times;
    for ([[maybe_unused]] auto run : state) {
        for (int start = 0; start < 7; ++start) times.push_back(timeFirstFrame(data.path()));
    }
    state.counters["first_frame_ms"] = median(times);
}
FIGURES(launch);

}  // namespace

pid_t startAgain(std::vector<std::string> arguments, const posix_spawn_file_actions_t* actions) {
    std::string program = "/proc/self/exe";
    // These pointers go into program and arguments, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start the bench again");
    }
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

void runUntilFirstFrame(const char* dataFolder) {
    Desktop desktop({}, dataFolder);
    Application application(desktop.settings);
    Window window(Window::Kind::offscreen, "bench");
    application.engine().step();
    window.present();
    finishDrawing();
    std::puts("drawn");
    // Output to a pipe is buffered: without the flush the line would leave only at exit, and the
    // time would include the teardown.
    std::fflush(stdout);
}

}  // namespace tavorin::bench
