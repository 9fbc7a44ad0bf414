/*
 * Answers the client's requests from a server in the same process or, without one, over a network,
 * and records those that decode. The scripted orders work only with the server: there the reply is
 * made inside start, and is finished at once or held until release. Over the network it comes
 * later through callbacks, which advance drives by polling.
 */
#include "rig/wire.h"

namespace tavorin::rig {
namespace {

// Removes the order it finds, so that each serves one request. Without one the handle is empty and
// tests false.
template <class Orders>
auto takeFirst(Orders& orders, const std::string& cmd) {
    const auto [first, end] = orders.equal_range(cmd);
    return first == end ? typename Orders::node_type() : orders.extract(first);
}

server::Request toServer(const HttpRequest& request) {
    // Starting after the scheme skips its two slashes, so the first one found begins the path.
    const std::size_t path = request.url.find('/', std::string_view("https://").size());
    const auto info = request.headers.find("info");
    return {.method = request.method == HttpMethod::get ? "GET" : "POST",
            .path = path == std::string::npos ? "/" : request.url.substr(path),
            .body = request.body,
            .info = info == request.headers.end() ? "" : info->second};
}

}  // namespace

Wire::Wire(Codec codec, server::Server* server, Http* network)
    : codec_(std::move(codec)), server_(server), network_(network) {}

void Wire::start(TransferId id, const HttpRequest& request) {
    Codec codec = codec_;
    // Replies are patched in the encoding that the request itself came in.
    codec.encoding = Codec::encodingOf(request.body).value_or(Encoding::plain);
    std::string cmd;
    // A request that does not decode is still answered, but is not recorded and never reaches
    // tamper.
    if (auto message = codec.decodeRequest(request.body)) {
        cmd = message->text("cmd", "Route");
        sent.push_back(message->set("cmd", cmd));
    }

    if (!server_) {
        return network_->send(request, {*this, [this, id](const HttpResponse& response) { finish(id, response); }},
                              {*this, [this, id](HttpProgress progress) { reportProgress(id, progress); }});
    }
    const auto asked = std::chrono::steady_clock::now();
    HttpResponse response = answer(request, cmd, codec);
    serverTime += std::chrono::steady_clock::now() - asked;
    const bool isDelayed = tamper && !cmd.empty() && tamper(response, codec);
    // The hold is looked up first, so it is used up even when tamper delays the reply by itself.
    if (takeFirst(holds, cmd) || isDelayed) {
        held_.emplace_back(id, std::move(response));
    } else {
        finish(id, std::move(response));
    }
}

HttpResponse Wire::answer(const HttpRequest& request, const std::string& cmd, const Codec& codec) {
    if (takeFirst(losses, cmd)) return HttpResponse::failure("lost");
    const auto patch = takeFirst(patches, cmd);
    // A patch with a stat other than 1 is the whole reply, and the server is not asked. One with
    // stat 1 or none is merged over the server's reply.
    if (patch && patch.mapped().integer("stat", 1) != 1) return {.status = 200, .body = codec.encode(patch.mapped())};

    server::Response response = server_->handle(toServer(request));
    if (takeFirst(lostReplies, cmd)) return HttpResponse::failure("lost");
    if (patch) {
        Json reply = codec.decode(response.body).value_or(Json());
        reply.merge(patch.mapped());
        response.body = codec.encode(reply);
    }
    return {.status = response.status, .body = std::move(response.body)};
}

void Wire::advance() {
    if (network_) network_->poll();
}

void Wire::release() {
    holds.clear();
    // The list is emptied before any reply is finished, since finishing one may start a request
    // whose reply is held in turn. That one waits for the next release.
    for (auto& [id, response] : std::exchange(held_, {})) finish(id, std::move(response));
}

}  // namespace tavorin::rig
