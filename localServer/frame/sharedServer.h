#pragma once

#include <mutex>

#include "frame/server.h"

namespace tavorin::server {

/// Lets the threads of a listener share one server: each request has the world to itself, but a password is hashed
/// outside that lock, so that a burst of registrations and logins does not hold up every other player.
class SharedServer {
public:
    explicit SharedServer(Server& server) : server_(server) {}

    Response handle(Request request);

private:
    Server& server_;
    std::mutex oneAtATime_;
};

}  // namespace tavorin::server
