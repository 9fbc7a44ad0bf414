#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/core/json.h"
#include "engine/net/http.h"
#include "frame/server.h"
#include "tools/codec.h"

namespace tavorin::rig {

/// The client's network under a script: it records each request and can tamper with the reply.
class Wire final : public Http {
public:
    /// Leads to `server` when there is one, and over `network` otherwise.
    Wire(Codec codec, server::Server* server, Http* network);

    /// The decoded requests; that of the route line has `cmd` "Route".
    std::vector<Json> sent;
    /// The real time that the server has taken so far.
    std::chrono::duration<double, std::milli> serverTime{};

    // Each applies to the next request of that command. One that is lost or refused never reaches the server.
    std::multimap<std::string, Json> patches;
    std::multiset<std::string> losses;
    /// Reach the server, whose reply is lost.
    std::multiset<std::string> lostReplies;
    std::multiset<std::string> holds;
    /// May change any reply at will, and returns whether to hold it back.
    std::function<bool(HttpResponse& response, const Codec& codec)> tamper;

    void release();
    /// Whether a reply is on its way that is not being held back.
    bool isWaiting() const { return transferCount() > held_.size(); }

private:
    void start(TransferId id, const HttpRequest& request) override;
    void advance() override;
    HttpResponse answer(const HttpRequest& request, const std::string& cmd, const Codec& codec);

    Codec codec_;
    server::Server* server_;
    Http* network_;
    std::vector<std::pair<TransferId, HttpResponse>> held_;
};

}  // namespace tavorin::rig
