#include "engine/net/http.h"

#include <strings.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"

namespace tavorin {
namespace {

constexpr std::size_t downloadSizeLimit = std::size_t{256} << 20;

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

double HttpProgress::fraction() const {
    return expected > 0 ? std::clamp(static_cast<double>(received) / static_cast<double>(expected), 0.0, 1.0) : 0;
}

bool isWebAddress(std::string_view url) {
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) && std::ranges::none_of(url, isControl);
}

void Http::send(const HttpRequest& request, OnResponse onResponse, OnProgress onProgress) {
    const TransferId id = ++lastId_;
    transfers_[id] = {.onResponse = std::move(onResponse), .onProgress = std::move(onProgress)};
    if (isWebAddress(request.url)) {
        start(id, request);
    } else {
        finish(id, HttpResponse::failure("not an http or https address"));
    }
}

void Http::get(std::string url, OnResponse onResponse) {
    send({.url = std::move(url), .deadline = exchangeDeadline}, std::move(onResponse));
}

void Http::post(std::string url, std::string body, OnResponse onResponse) {
    send({.method = HttpMethod::post,
          .url = std::move(url),
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = std::move(body),
          .deadline = exchangeDeadline},
         std::move(onResponse));
}

void Http::download(std::string url, Path file, OnResponse onResponse, OnProgress onProgress) {
    const auto save = [file = std::move(file), onResponse](const HttpResponse& response) {
        const bool isLost = response.isSuccess() && !files::replace(file, response.body);
        onResponse(isLost ? HttpResponse::failure("cannot write " + file.string()) : response);
    };
    send({.url = std::move(url), .replySizeLimit = downloadSizeLimit}, {*this, save}, std::move(onProgress));
}

void Http::upload(HttpRequest request, const Path& file, OnResponse onResponse) {
    if (auto content = files::read(file)) {
        request.body = std::move(*content);
        send(request, std::move(onResponse));
    } else {
        transfers_[++lastId_] = {.onResponse = std::move(onResponse),
                                 .response = HttpResponse::failure("cannot read " + file.string())};
    }
}

void Http::poll() {
    if (transfers_.empty()) return;
    advance();
    std::vector<TransferId> due;  // Fixed first: what a callback sends waits for the next poll.
    for (const auto& [id, transfer] : transfers_) {
        if (transfer.progress || transfer.response) due.push_back(id);
    }
    for (const TransferId id : due) deliver(id);
}

void Http::deliver(TransferId id) {
    Transfer& transfer = transfers_.at(id);
    if (const auto progress = std::exchange(transfer.progress, {})) guarded([&] { transfer.onProgress(*progress); });
    if (!transfer.response) return;
    const Transfer ended = std::move(transfer);
    transfers_.erase(id);
    guarded([&] { ended.onResponse(*ended.response); });
}

void Http::reportProgress(TransferId id, HttpProgress progress) {
    if (const auto found = transfers_.find(id); found != transfers_.end()) found->second.progress = progress;
}

void Http::finish(TransferId id, HttpResponse response) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    const auto size = std::ssize(response.body);
    if (response.status != 0 && !response.isSuccess() && response.error.empty())
        response.error = fmt::format("status {}", response.status);
    if (response.isSuccess()) found->second.progress = {.received = size, .expected = size};
    found->second.response = std::move(response);
}

void FakeHttp::start(TransferId id, const HttpRequest& request) {
    requests.push_back(request);
    finish(id, answer(request));
}

}  // namespace tavorin
