#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <thread>

#include "bench/measure.h"
#include "bench/serverLoad.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "frame/server.h"

namespace tavorin::bench {
namespace {

constexpr int roundLength = 17;  // The late features' requests and a saved hint.

/// A world of veterans in this process. It is not written: the real server writes it apart from the commands, and
/// one write keeps the changes of many.
struct World {
    explicit World(int roles) {
        const Post post = [this](const std::string& path, const std::string& body) {
            return server.handle({.path = path, .body = body}).body;
        };
        const Json settings = server.clientSettings();
        const Codec codec{.key = settings.text("cipherKey"), .iv = settings.text("cipherIv")};
        for (int number = 0; number < roles; ++number) players.emplace_back(post, codec, number);
    }

    /// The first player's next request: each of the late features in turn.
    void request() { players.front().playOne(); }

    SystemClock clock;
    server::Server server{{.clock = clock}};
    std::vector<LoadPlayer> players;
};

void serverRoles(benchmark::State& state) {
    World one(1), hundred(100);
    for ([[maybe_unused]] auto run : state) {
        // The typical request: the median of many, as the two worlds take turns.
        state.counters["server_roles_100_vs_1"] = timeRatio(
            24 * roundLength, [&] { hundred.request(); }, [&] { one.request(); });
    }
    const auto meanOf = [](World& world) {
        return millisecondsOf([&] {
                   for (int request = 0; request < roundLength; ++request) world.request();
               }) /
               roundLength;
    };
    fmt::print(stderr, "# the mean request: {:.2f} ms on a world of 1, {:.2f} ms on a world of 100\n", meanOf(one),
               meanOf(hundred));
}
FIGURES(serverRoles);

/// The real server, started beside this program on a port of its own and stopped at the end.
class ServerProcess {
public:
    ServerProcess() {
        const Path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const Path settings = folder_.path() / "settings.json";
        pid_ = fork();
        if (pid_ == 0) {
            const std::string data = (folder_.path() / "data").string();
            execl((bin / "tavorin-server").c_str(), "tavorin-server", "--data-dir", data.c_str(), "--write-settings",
                  settings.c_str(), nullptr);
            _exit(127);
        }
        for (int wait = 0; wait < 600 && !files::exists(settings); ++wait) std::this_thread::sleep_for(50ms);
        settings_ = Json::parse(files::read(settings).value_or("")).value_or(Json());
        if (!settings_.has("lineUrl")) throw std::runtime_error("the server did not start");
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    LoadRun run() const {
        const std::string line = settings_.text("lineUrl");
        return {.port = std::stoi(line.substr(line.rfind(':') + 1)),
                .codec = {.key = settings_.text("cipherKey"), .iv = settings_.text("cipherIv")}};
    }

private:
    ScratchFolder folder_;
    pid_t pid_ = -1;
    Json settings_;
};

/// Where the slowest 1% of the answers to that many players starts, on a server of their own.
void measureLoad(benchmark::State& state, int players, const std::string& counter) {
    const ServerProcess process;
    for ([[maybe_unused]] auto run : state) {
        LoadRun load = process.run();
        load.players = players;
        LoadFigures figures = runLoad(load);
        const std::size_t answered = figures.answerMs.size();
        state.counters[counter] = slowestPercent(figures);
        fmt::print(stderr, "# {} players: {} answers ({:.0f} a second), {} unanswered, median {:.1f} ms\n", players,
                   answered, static_cast<double>(answered) / std::chrono::duration<double>(load.length).count(),
                   figures.unanswered, figures.answerMs.empty() ? NAN : median(figures.answerMs));
    }
}

void serverLoad(benchmark::State& state) {
    measureLoad(state, 100, "server_p99_ms");
}
FIGURES(serverLoad);

void serverLoad300(benchmark::State& state) {
    measureLoad(state, 300, "server_p99_ms_300");
}
FIGURES(serverLoad300);

}  // namespace
}  // namespace tavorin::bench
