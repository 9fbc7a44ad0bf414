#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/unique.h"
#include "engine/net/http.h"

namespace tavorin {
namespace {

constexpr long redirectLimit = 5;
constexpr const char* webProtocols = "http,https";

/// One request under way.
class Exchange {
public:
    explicit Exchange(const HttpRequest& request) : sizeLimit_(request.replySizeLimit) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, redirectLimit);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        // A proxy named by the environment cannot reach a server on this machine.
        if (request.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
        setTimeout(request.timeout);
        if (request.deadline) set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.deadline->count()));
        // The library sends a request again, unseen, when a reused connection drops before the reply, though the
        // server may have taken it. That is harmless only for a GET.
        if (request.method != HttpMethod::get) {
            set(CURLOPT_FRESH_CONNECT, 1L);
            set(CURLOPT_FORBID_REUSE, 1L);
        }
        setHeaders(request.headers);
        if (request.method != HttpMethod::get) setBody(request);
    }

    CURL* handle() const { return handle_.get(); }

    /// The progress, when there has been some since the last call.
    std::optional<HttpProgress> takeProgress() {
        if (std::exchange(reportedSize_, body_.size()) == body_.size()) return std::nullopt;
        curl_off_t expected = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        return HttpProgress{.received = std::ssize(body_), .expected = std::max<curl_off_t>(expected, 0)};
    }

    HttpResponse takeResponse(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return HttpResponse::failure("the reply is too large");
        if (result != CURLE_OK) return HttpResponse::failure(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        if (self.body_.size() + count > self.sizeLimit_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    /// Bounds silence rather than the whole transfer, so that a large download on a slow line can still end.
    void setTimeout(Milliseconds timeout) {
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::chrono::ceil<Seconds>(timeout).count()));
    }

    void setHeaders(const std::map<std::string, std::string>& headers) {
        addHeader("Expect:");  // Otherwise a long body waits for a go-ahead that not every server sends.
        for (const auto& [name, value] : headers) addHeader(fmt::format("{}: {}", name, value));
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void addHeader(std::string line) {
        std::erase_if(line, [](char byte) { return byte == '\r' || byte == '\n'; });
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    void setBody(const HttpRequest& request) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method == HttpMethod::put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    Unique<curl_slist, curl_slist_free_all> headers_;
    Unique<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    std::string body_;
    std::size_t sizeLimit_;
    std::size_t reportedSize_ = 0;
};

class NetworkHttp final : public Http {
public:
    ~NetworkHttp() override {
        for (const auto& [id, exchange] : exchanges_) curl_multi_remove_handle(multi_.get(), exchange.handle());
    }

private:
    void start(TransferId id, const HttpRequest& request) override {
        const Exchange& exchange = exchanges_.try_emplace(id, request).first->second;
        if (!multi_) multi_.reset(curl_multi_init());
        if (curl_multi_add_handle(multi_.get(), exchange.handle()) != CURLM_OK)
            end(exchange.handle(), CURLE_FAILED_INIT);
    }

    void advance() override {
        if (exchanges_.empty()) return;
        int remaining = 0;
        curl_multi_perform(multi_.get(), &remaining);
        for (auto& [id, exchange] : exchanges_) {
            if (const auto progress = exchange.takeProgress()) reportProgress(id, *progress);
        }
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            if (message->msg == CURLMSG_DONE) end(message->easy_handle, message->data.result);
        }
    }

    void end(CURL* handle, CURLcode result) {
        const auto found =
            std::ranges::find(exchanges_, handle, [](const auto& entry) { return entry.second.handle(); });
        curl_multi_remove_handle(multi_.get(), handle);
        finish(found->first, found->second.takeResponse(result));
        exchanges_.erase(found);
    }

    Unique<CURLM, curl_multi_cleanup> multi_;
    std::map<TransferId, Exchange> exchanges_;
};

}  // namespace

std::unique_ptr<Http> makeNetworkHttp() {
    return std::make_unique<NetworkHttp>();
}

}  // namespace tavorin
