#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "frame/server.h"

namespace tavorin::server {

/// Lets the threads of a listener share one server. Each command has the world to itself only while it runs: decoding,
/// coding, a password's hash, the writing of the world and of an uploaded log happen outside that lock. A reply goes out once a world
/// holding its command's changes is kept, and one write keeps the changes of every command that waits for it.
class SharedServer {
public:
    explicit SharedServer(Server& server) : server_(server) {}

    Response handle(Request request);

private:
    /// Returns once the world of change `number`, or a later one, is written. False when it could not be.
    bool keep(std::uint64_t number, Json world);

    Server& server_;
    std::mutex oneAtATime_;
    std::uint64_t changes_ = 0;  // Counted under `oneAtATime_`, in the order of the world's changes.

    std::mutex keeping_;
    std::condition_variable written_;
    Json newest_;
    std::uint64_t newestNumber_ = 0;
    std::uint64_t keptNumber_ = 0;
    bool isWriting_ = false;
};

}  // namespace tavorin::server
