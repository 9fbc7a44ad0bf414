#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/codec.h"

namespace tavorin::bench {

/// Sends a body to a path of the server and gives the reply's body.
using Post = std::function<std::string(const std::string& path, const std::string& body)>;

/// One veteran player as the client speaks for it: an account, a role in the veterans' area and its session.
class LoadPlayer {
public:
    /// Registers the account `load<number>` and its veteran role.
    LoadPlayer(Post post, Codec codec, int number);

    /// The next request of a round of the late features. Gives whether the server answered it at all.
    bool playOne();
    /// The hints that the server has confirmed, in order.
    const std::vector<int>& keptHints() const { return keptHints_; }
    const std::string& guid() const { return guid_; }

private:
    Json ask(const std::string& path, Json message, Encoding encoding);

    Post post_;
    Codec codec_;
    std::string guid_;
    std::string session_;
    std::size_t next_ = 0;
    int nextHint_ = 0;
    std::vector<int> keptHints_;
};

/// A real server on this machine's loopback interface, and what its players measured.
struct LoadRun {
    int port = 0;
    Codec codec;  ///< The cipher of the server's settings.
    int players = 100;
    std::chrono::milliseconds length{20'000};
    /// Where each player's confirmed hints are written as `guid hint` lines, if anywhere.
    std::string keptFile;
    /// Once, when all players have logged in and start to play.
    std::function<void()> onStart = [] {};
};

struct LoadFigures {
    std::vector<double> answerMs;  ///< Of every request answered.
    int unanswered = 0;
};

/// Where the slowest 1% of answers starts, counting those that never came as slowest. Sorts the figures.
double slowestPercent(LoadFigures& figures);

/// Runs the players on threads of their own, until `length` has passed. Bounded in count too.
LoadFigures runLoad(const LoadRun& run);

/// Plays `--server-load SETTINGS SECONDS PLAYERS KEPT` against a running server: for the test that kills it.
int runLoadCommand(const char* settingsFile, const char* seconds, const char* players, const char* keptFile);

}  // namespace tavorin::bench
