#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "frame/server.h"

namespace tavorin::server {

/// A lock that those who wait for take in the order of their coming. The standard one lets a thread that has just left
/// it take it again ahead of them, and under a crowd of players a few waited for seconds.
class TurnLock {
public:
    void lock();
    void unlock();

private:
    struct Waiter {
        std::condition_variable turn;
        bool isIn = false;
    };

    std::mutex state_;
    bool isHeld_ = false;
    std::deque<Waiter*> waiting_;
};

/// Lets the threads of a listener share one server. Each command has the world to itself only while it runs: decoding,
/// coding, a password's hash, the writing of the world and of an uploaded log happen outside that lock. A reply goes
/// out once a world holding its command's changes is kept, and one write keeps the changes of every command that waits
/// for it.
class SharedServer {
public:
    explicit SharedServer(Server& server) : server_(server) {}

    Response handle(Request request);

private:
    /// Returns once the world of change `number`, or a later one, is written. False when it could not be.
    bool keep(std::uint64_t number, Json world);

    Server& server_;
    TurnLock oneAtATime_;
    std::uint64_t changes_ = 0;  // Counted under `oneAtATime_`, in the order of the world's changes.

    std::mutex keeping_;
    std::condition_variable written_;
    Json newest_;
    std::uint64_t newestNumber_ = 0;
    std::uint64_t keptNumber_ = 0;
    bool isWriting_ = false;
};

}  // namespace tavorin::server
