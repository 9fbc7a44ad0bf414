#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/files.h"

namespace tavorin {

enum class HttpMethod { get, post, put };

/// How long a request and its reply may take in all, so that a server that trickles its reply is cut off like a
/// silent one.
constexpr Milliseconds exchangeDeadline = 30s;

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// How long the server may stay silent.
    Milliseconds timeout = 30s;
    /// How long the whole exchange may take, from sending; nothing for no bound, so that a download on a slow line that
    /// keeps moving can still end.
    std::optional<Milliseconds> deadline;
    std::size_t replySizeLimit = std::size_t{32} << 20;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no reply came.
    std::string body;
    std::string error;  ///< Why no reply came, for the log.

    static HttpResponse failure(std::string reason) { return {.error = std::move(reason)}; }

    /// No answer came: the transport failed, or the reply's status is not a success, whatever its body.
    bool isError() const { return !isSuccess(); }
    bool isSuccess() const { return status >= 200 && status < 300; }
};

struct HttpProgress {
    std::int64_t received = 0;
    std::int64_t expected = 0;  ///< 0 when unknown.

    /// From 0 to 1, and 0 while the size is unknown.
    double fraction() const;
};

/// True for an http or https address, the only kinds that are ever fetched or opened.
bool isWebAddress(std::string_view url);

/// HTTP that never blocks. Every request gets exactly one response, from a later `poll` and never from the call itself.
/// A request other than a GET reaches the server at most once: it is never sent again unseen.
///
/// An implementation overrides `start` and answers, at once or whenever it likes, with `finish`.
class Http : public Module<Http> {
public:
    using OnResponse = Callback<void(const HttpResponse&)>;
    using OnProgress = Callback<void(HttpProgress)>;

    virtual ~Http() = default;

    void send(const HttpRequest& request, OnResponse onResponse, OnProgress onProgress = {});
    /// Bound by `exchangeDeadline`.
    void get(std::string url, OnResponse onResponse);
    /// Sends `body` as a form, bound by `exchangeDeadline`.
    void post(std::string url, std::string body, OnResponse onResponse);
    /// `file` appears, whole, only when the response is a success.
    void download(std::string url, Path file, OnResponse onResponse, OnProgress onProgress = {});
    /// Sends `request` with the content of `file` as its body.
    void upload(HttpRequest request, const Path& file, OnResponse onResponse);

    /// Moves the transfers on and runs the callbacks that are due. The loop calls it.
    void poll();
    /// True while some request still waits for its response.
    bool isBusy() const { return !transfers_.empty(); }

protected:
    using TransferId = std::uint64_t;

    virtual void start(TransferId id, const HttpRequest& request) = 0;
    /// The implementation's share of `poll`.
    virtual void advance() {}

    std::size_t transferCount() const { return transfers_.size(); }
    void reportProgress(TransferId id, HttpProgress progress);
    void finish(TransferId id, HttpResponse response);

private:
    struct Transfer {
        OnResponse onResponse;
        OnProgress onProgress;
        std::optional<HttpProgress> progress;
        std::optional<HttpResponse> response;
    };

    void deliver(TransferId id);

    std::map<TransferId, Transfer> transfers_;
    TransferId lastId_ = 0;
};

inline Http& http() {
    return Http::instance();
}

/// Answers every request from a function, without a network.
class FakeHttp final : public Http {
public:
    std::function<HttpResponse(const HttpRequest&)> answer = [](auto&) { return HttpResponse::failure("offline"); };
    std::vector<HttpRequest> requests;

private:
    void start(TransferId id, const HttpRequest& request) override;
};

/// The real thing: http and https only, also after redirects, with certificates checked.
std::unique_ptr<Http> makeNetworkHttp();

}  // namespace tavorin
