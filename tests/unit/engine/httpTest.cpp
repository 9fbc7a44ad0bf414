/*
 * Sends real requests over the loopback interface to servers that run on threads of the test, and
 * checks what the client makes of good, broken, slow and oversized replies. Replies arrive only
 * while the client is polled, so a test starts a request with `keep()` as its receiver and then
 * calls `await()`, which polls until the client is idle and hands over the stored response. One
 * request at a time is under way, as there is room for one response. A server written on bare
 * sockets stands in where a connection must break at an exact moment.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/system/device.h"

namespace tavorin {
namespace {

class NetworkHttp : public testing::Test, public Owner {
protected:
    NetworkHttp() {
        server_.Post("/echo", [](const auto& request, auto& response) {
            response.body = request.get_header_value("info") + request.body;
        });
        server_.Get("/trickle", [](const auto&, auto& response) {
            // The provider keeps returning true and never says it is done, so this reply has no
            // end of its own: one byte comes every 100 ms until the client leaves.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(100ms);
                return sink.write("x", 1);
            });
        });
        server_.Post("/refused", [](const auto&, auto& response) {
            // The body looks fine on purpose: the status alone must make this an error.
            response.status = 500;
            response.body = "good";
        });
        server_.Get("/large", [](const auto&, auto& response) { response.body = std::string(largeSize, 'x'); });
        server_.Get("/redirect",
                    [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        // The port is bound before the thread starts, so the address is known here. The
        // constructor then waits until the server runs, so that no test sends too early.
        origin_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~NetworkHttp() override {
        // The client goes first and gives up its connections, then the server is told to stop.
        // That ends the call in `thread_`, which is joined when the members are destroyed, before
        // the server that it uses.
        http_.reset();
        server_.stop();
    }

    Http::OnResponse keep() {
        return {*this, [this](const HttpResponse& response) { response_ = response; }};
    }

    HttpResponse await() {
        // A response that is already here would mean that the receiver was called from within
        // `send`, before the caller had returned.
        EXPECT_FALSE(response_) << "answered from within the call";
        while (http().isBusy()) {
            http().poll();
            std::this_thread::sleep_for(1ms);
        }
        // Taking the response empties the slot for the next request. If the client went idle
        // without an answer, `value()` throws and the test fails.
        return std::exchange(response_, {}).value();
    }

    HttpResponse fetch(const HttpRequest& request) {
        http().send(request, keep());
        return await();
    }

    static constexpr std::size_t largeSize = 1'000'000;

    std::unique_ptr<Http> http_ = makeNetworkHttp();
    httplib::Server server_;
    std::string origin_;
    std::jthread thread_;
    std::optional<HttpResponse> response_;
    ScratchFolder scratch_;
};

TEST_F(NetworkHttp, PostsAndUploadsBytesUnchanged) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after four characters.
    const std::string bytes("a+b=\0\xFF", 6);
    http().post(origin_ + "/echo", bytes, keep());
    EXPECT_EQ(await().body, bytes);

    files::replace(scratch_.path() / "log", bytes);
    const HttpRequest upload{
        .method = HttpMethod::post, .url = origin_ + "/echo", .headers = {{"info", "one\r\nline: "}}};
    http().upload(upload, scratch_.path() / "log", keep());
    // A line break in a header's value could begin a header of its own. It is taken out, and the
    // value arrives as `oneline:`, without the blank at its end.
    EXPECT_EQ(await().body, "oneline:" + bytes);
    http().upload(upload, scratch_.path() / "missing", keep());
    EXPECT_TRUE(await().isError());
}

TEST_F(NetworkHttp, ADownloadReportsProgressAndKeepsOnlyASuccess) {
    HttpProgress last;
    http().download(origin_ + "/redirect?to=/large", scratch_.path() / "good", keep(),
                    {*this, [&](HttpProgress now) { last = now; }});
    EXPECT_TRUE(await().isSuccess());
    EXPECT_EQ(last.fraction(), 1);
    EXPECT_EQ(files::read(scratch_.path() / "good")->size(), largeSize);

    http().download(origin_ + "/missing", scratch_.path() / "bad", keep());
    EXPECT_EQ(await().status, 404);
    // The failed download must leave neither the page of the 404 nor an empty file behind.
    EXPECT_THAT(files::list(scratch_.path()), testing::ElementsAre("good"));
}

TEST_F(NetworkHttp, OtherSchemesAndOversizedRepliesAreTransportFailures) {
    EXPECT_TRUE(fetch({.url = "file:///etc/passwd"}).isError());
    // The first address is plain HTTP, so the scheme has to be checked again on each redirect.
    EXPECT_THAT(fetch({.url = origin_ + "/redirect?to=ftp://127.0.0.1/"}).error, testing::HasSubstr("protocol"));
    // The limit is 999,999 bytes for a reply of 1,000,000, so a single byte too many is enough to
    // fail.
    EXPECT_TRUE(fetch({.url = origin_ + "/large", .replySizeLimit = largeSize - 1}).isError());
    const HttpResponse refused = fetch({.method = HttpMethod::post, .url = origin_ + "/refused"});
    EXPECT_TRUE(refused.isError());
    EXPECT_EQ(refused.error, "status 500");
}

TEST_F(NetworkHttp, ADeadlineCutsOffAServerThatTrickles) {
    const auto sent = std::chrono::steady_clock::now();
    // Bytes come every 100 ms, so the server never falls silent for the 1 s of the timeout; it is
    // the limit on the whole request that ends it.
    EXPECT_THAT(fetch({.url = origin_ + "/trickle", .timeout = 1s, .deadline = 500ms}).error,
                testing::HasSubstr("Timeout"));
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 3s);
}

/// Answers each request on a connection that it keeps open, but drops the connection after reading the second.
class DroppingServer {
public:
    DroppingServer() {
        // Port 0 lets the system choose a free one, which `getsockname` then reads back for
        // `origin`.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        origin = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::jthread([this] { serve(); });
    }

    // The shutdowns wake the thread from `accept` or `recv`, where it could otherwise wait for
    // ever. The listener is closed only after the join, so that its number cannot be reused while
    // the thread still works with it.
    ~DroppingServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::shutdown(connection_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }

    std::string origin;
    std::atomic<int> received = 0;

private:
    void serve() {
        while ((connection_ = ::accept(listener_, nullptr, nullptr)) >= 0) {
            // A request counts once it is read in full. The second is counted but gets no reply
            // and its connection is closed; the third comes on a new connection and is answered
            // again.
            while (readRequest(connection_) && ++received != 2) {
                const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
                ::send(connection_, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(connection_.exchange(-1));
        }
    }

    /// Reads a head and a body of the length that it gives.
    static bool readRequest(int connection) {
        std::string bytes;
        char buffer[4096];
        for (std::size_t count = 0;;) {
            const auto head = bytes.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto length = bytes.find("Content-Length: ");
                // The name with its colon and blank is 16 characters long. A missing header gives
                // `npos`, which is never below `head`, so the body counts as empty. For the body
                // `claim` the count is 5, and reading goes on until five bytes follow the blank
                // line.
                count = length < head ? std::stoul(bytes.substr(length + 16)) : 0;
                if (bytes.size() >= head + 4 + count) return true;
            }
            const auto got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<int> connection_ = -1;
    // Declared last, so that both sockets are set up before the thread that serves them can start.
    std::jthread thread_;
};

TEST_F(NetworkHttp, APostIsNeverSentAgainUnseen) {
    DroppingServer server;
    const HttpRequest post{.method = HttpMethod::post, .url = server.origin, .body = "claim"};
    EXPECT_TRUE(fetch(post).isSuccess());
    EXPECT_TRUE(fetch(post).isError());
    // A client that quietly tried again on a new connection would have been answered, and the
    // count would be 3.
    EXPECT_EQ(server.received, 2);
    EXPECT_TRUE(fetch(post).isSuccess());
}

TEST_F(NetworkHttp, ASilentServerTimesOut) {
    httplib::Server silent;  // Takes connections, but never reads them.
    const int port = silent.bind_to_any_port("127.0.0.1");
    // The connection itself succeeds, so it is the wait for a reply that runs out.
    EXPECT_THAT(fetch({.url = "http://127.0.0.1:" + std::to_string(port), .timeout = 1s}).error,
                testing::HasSubstr("Timeout"));
}

TEST(Device, OpensOnlyWebAddresses) {
    FakeDevice fake;
    for (const char* url : {"file:///bin/sh", "--help", "", "http://a\nb", "HTTPS://example.org/?a=$(b)"})
        device().openUrl(url);
    // The scheme is matched in any case, and the address is passed on unchanged, with `$(b)` as
    // plain text. A line break rules an address out even after a good scheme.
    EXPECT_THAT(fake.openedUrls, testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace tavorin
