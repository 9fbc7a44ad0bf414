#include "frame/sharedServer.h"

#include <algorithm>

#include "frame/logStore.h"

namespace tavorin::server {

void TurnLock::lock() {
    std::unique_lock locked(state_);
    if (!isHeld_ && waiting_.empty()) {
        isHeld_ = true;
        return;
    }
    Waiter waiter;
    waiting_.push_back(&waiter);
    waiter.turn.wait(locked, [&] { return waiter.isIn; });
}

void TurnLock::unlock() {
    const std::scoped_lock locked(state_);
    if (waiting_.empty()) {
        isHeld_ = false;
        return;
    }
    // Handed on, held all the while: no thread that comes meanwhile takes it first.
    Waiter& next = *waiting_.front();
    waiting_.pop_front();
    next.isIn = true;
    next.turn.notify_one();
}

Response SharedServer::handle(Request request) {
    if (request.path == logUploadPath) {
        // Only whether the player is logged in needs the world: the log is written beside the commands.
        std::optional<Response> refusal;
        {
            const std::scoped_lock lock(oneAtATime_);
            refusal = server_.refuseUploader(request);
        }
        return refusal ? *refusal : server_.keepLog(request);
    }
    if (!Server::isCommand(request)) {
        const std::scoped_lock lock(oneAtATime_);
        return server_.handle(request);
    }
    Server::Exchange exchange = server_.open(request);
    {
        const std::scoped_lock lock(oneAtATime_);
        request.prepared = server_.prepare(request, exchange);
    }
    if (request.prepared) request.prepared->work();

    std::uint64_t change = 0;
    {
        const std::scoped_lock lock(oneAtATime_);
        server_.run(request, exchange);
        if (exchange.changedWorld) change = ++changes_;
    }
    if (change != 0 && !keep(change, std::move(*exchange.changedWorld))) Server::reportUnkept(exchange);
    return server_.close(exchange);
}

bool SharedServer::keep(std::uint64_t number, Json world) {
    std::unique_lock lock(keeping_);
    // A later world holds every change of an earlier one.
    if (number > newestNumber_) {
        newest_ = std::move(world);
        newestNumber_ = number;
    }
    while (keptNumber_ < number) {
        if (isWriting_) {
            written_.wait(lock);
            continue;
        }
        isWriting_ = true;
        const Json snapshot = newest_.share();
        const std::uint64_t upTo = newestNumber_;
        lock.unlock();
        const bool isKept = server_.keepWorld(snapshot);
        lock.lock();
        isWriting_ = false;
        if (isKept) keptNumber_ = std::max(keptNumber_, upTo);
        // Held, it would keep the world's lists shared, and every command would copy those that it changes.
        if (isKept && newestNumber_ == upTo) newest_ = Json();
        written_.notify_all();
        if (!isKept) return false;
    }
    return true;
}

}  // namespace tavorin::server
