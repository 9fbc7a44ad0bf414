#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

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
        server_.Get("/large", [](const auto&, auto& response) { response.body = std::string(largeSize, 'x'); });
        server_.Get("/redirect",
                    [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
        origin_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~NetworkHttp() override {
        http_.reset();
        server_.stop();
    }

    Http::OnResponse keep() {
        return {*this, [this](const HttpResponse& response) { response_ = response; }};
    }

    HttpResponse await() {
        EXPECT_FALSE(response_) << "answered from within the call";
        while (http().isBusy()) {
            http().poll();
            std::this_thread::sleep_for(1ms);
        }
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
    const std::string bytes("a+b=\0\xFF", 6);
    http().post(origin_ + "/echo", bytes, keep());
    EXPECT_EQ(await().body, bytes);

    files::replace(scratch_.path() / "log", bytes);
    const HttpRequest upload{
        .method = HttpMethod::post, .url = origin_ + "/echo", .headers = {{"info", "one\r\nline: "}}};
    http().upload(upload, scratch_.path() / "log", keep());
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
    EXPECT_THAT(files::list(scratch_.path()), testing::ElementsAre("good"));
}

TEST_F(NetworkHttp, OtherSchemesAndOversizedRepliesAreTransportFailures) {
    EXPECT_TRUE(fetch({.url = "file:///etc/passwd"}).isError());
    EXPECT_THAT(fetch({.url = origin_ + "/redirect?to=ftp://127.0.0.1/"}).error, testing::HasSubstr("protocol"));
    EXPECT_TRUE(fetch({.url = origin_ + "/large", .replySizeLimit = largeSize - 1}).isError());
}

TEST_F(NetworkHttp, ASilentServerTimesOut) {
    httplib::Server silent;  // Takes connections, but never reads them.
    const int port = silent.bind_to_any_port("127.0.0.1");
    EXPECT_THAT(fetch({.url = "http://127.0.0.1:" + std::to_string(port), .timeout = 1s}).error,
                testing::HasSubstr("Timeout"));
}

TEST(Device, OpensOnlyWebAddresses) {
    FakeDevice fake;
    for (const char* url : {"file:///bin/sh", "--help", "", "http://a\nb", "HTTPS://example.org/?a=$(b)"})
        device().openUrl(url);
    EXPECT_THAT(fake.openedUrls, testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace tavorin
