#include "sdks/sdk.h"

#include "sdks/sdkView.h"
#include "support/linkFixture.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct RecordedSdkView final : SdkView {
    void showLoading() override { isLoading = true; }
    void hideLoading() override { isLoading = false; }
    void showMessage(std::string_view text, Action onOk) override { showQuestion(text, onOk, {}); }
    void showQuestion(std::string_view text, Action onOk, Action onCancel) override {
        dialog = text, pressOk = onOk, pressCancel = onCancel;
    }
    void showAlert(const AlertOptions& alert) override {
        showMessage(alert.title + '/' + alert.message, alert.buttons.front().onPress);
    }
    void toast(std::string_view text) override { toasted = text; }
    bool isCurrentScene(std::string_view name) const override { return scene == name; }
    void gotoLoginScene(bool isAutoLogin) override { scene = isAutoLogin ? "automatic login" : "manual login"; }

    bool isLoading = false;
    std::string dialog, toasted, scene = "default.loginView";
    Action pressOk, pressCancel;
};

Settings channelSettings(DeviceKind device = DeviceKind::android) {
    Settings settings = linkSettings(device);
    settings.isOurSDK = false;
    settings.testLordBox = true;
    return settings;
}

const Json route = R"({"stat": 0, "url": [{"areaType": 5, "name": "五區"}],
                       "other": {"ver": "1700", "ucUrl": "http://account", "isReview": 1}})"_json;

/// The channel layer on a bridge that records its calls and answers when the test says so.
struct Channel : LinkFixture {
    explicit Channel(const Settings& settings = linkSettings()) : LinkFixture(settings), facade(scriptedBridge()) {
        facade.setSdkInitComplete(note("ready"));
        facade.setSdkLoginComplete(
            {*this, [this](const AccountReply& reply) { heard.push_back("guid " + reply.guid); }});
    }

    NativeBridge scriptedBridge() {
        return {.getChannelID = [] { return 31; },
                .getGameID = [] { return 2003; },
                .sdkInit = [this](int isReview,
                                  auto done) { heard.push_back(fmt::format("init {}", isReview)), finishInit = done; },
                .sdkLogin = [this](auto done) { heard.push_back("login"), finishLogin = done; },
                .setSdkLogout = [](auto) {},
                .lordBox = [this](const NativePayment& order, auto done) { payment = order, finishPayment = done; },
                .submitExtraData = [this](const NativeRoleReport& report) { reports.push_back(report); },
                .getDeviceID = [] { return "00000000-0000-0000-0000-000000000000"; },
                .submitOlExtraEvent =
                    [this](int code, const std::string& text) { online.push_back(std::to_string(code) + text); },
                .getRunProgress = [] { return "not JSON"; }};
    }

    Action note(const std::string& text) {
        return {*this, [this, text] { heard.push_back(text); }};
    }
    void fetchRoute() {
        facade.requestRouteData({});
        reply(route);
    }
    Json accountRequest() const {
        return runtime.codec.withoutCompression().decodeRequest(network.requests.back().body).value();
    }
    void answerAccount(std::string_view text) { network.answer({.status = 200, .body = runtime.codec.aes(text)}); }

    std::vector<std::string> heard, online;
    std::vector<NativeRoleReport> reports;
    NativePayment payment;
    Callback<void(int)> finishInit;
    Callback<void(const std::string&)> finishLogin;
    Callback<void(const PaymentResult&)> finishPayment;
    RecordedSdkView view;
    Sdk facade;
};

struct OwnAccounts : testing::Test, Channel {};

struct Distribution : testing::Test, Channel {
    Distribution() : Channel(channelSettings()) {}
};

TEST_F(OwnAccounts, StartFetchesTheRouteOnceAndAgainAfterALostSession) {
    facade.setFistGetRouteFunc(note("first"));
    facade.init();
    EXPECT_TRUE(view.isLoading);
    EXPECT_EQ(network.requests.back().url, "http://line/Lines_FanTi/lines.aspx");
    EXPECT_EQ(lastSent(), R"({"gameID": 0, "channelID": 200, "subAppID": "", "cVer": 1620})"_json);
    reply(route);
    facade.requestRouteData({*this, note("held")});

    net.call({.cmd = "a"});
    reply(R"({"stat": -6})"_json);
    user.routeChange = true;
    fetchRoute();
    EXPECT_EQ(network.requests.back().url, "http://line/Lines_FanTi/lines-10.aspx");
    EXPECT_THAT(heard, ElementsAre("ready", "first", "held"));
    EXPECT_THAT(online, ElementsAre("300", "302", "300", "302"));
    EXPECT_EQ(runtime.idfa, runtime.deviceID);
    EXPECT_EQ(facade.getRunProgress(), Json::object());
}

TEST_F(OwnAccounts, EveryRouteFailureOffersARetryAndSaysWhatFailed) {
    Codec otherKey = runtime.codec;
    otherKey.key = "fedcba9876543210";
    const std::pair<HttpResponse, const char*> failures[] = {
        {HttpResponse::failure("lost"), "網絡連接錯誤"},
        {{.status = 500, .body = runtime.codec.encode(route)}, "網絡連接錯誤"},
        {{.status = 200}, "數據異常"},
        {{.status = 200, .body = runtime.codec.encode(R"({"url": []})"_json)}, "數據錯誤"},
        {{.status = 200, .body = otherKey.encode(route)}, "數據錯誤"}};
    facade.init();
    for (const auto& [response, failure] : failures) {
        network.answer(response);
        EXPECT_EQ(view.dialog, fmt::format("{},是否重新連接？", failure));
        EXPECT_FALSE(facade.routeData() || view.isLoading || machine.isExitRequested());
        view.pressOk();
    }
    EXPECT_EQ(view.toasted, "數據錯誤！");
    EXPECT_THAT(online, ElementsAre("300", "304網絡連接錯誤", "304網絡連接錯誤", "304數據異常！", "304數據錯誤！",
                                    "304數據錯誤！"));
    reply(route);
    EXPECT_TRUE(facade.routeData());
}

// A deadline cuts off a server that trickles its reply (see the network's own tests); the waits here have one.
TEST_F(OwnAccounts, TheRouteAndTheAccountServiceWaitNoLongerThanGameCommands) {
    fetchRoute();
    EXPECT_EQ(network.requests.back().deadline, exchangeDeadline);
    netMod::reqLogin("ann", "secret", {});
    EXPECT_EQ(network.requests.back().deadline, exchangeDeadline);
}

TEST_F(OwnAccounts, ARefusedVersionStopsWithTheRouteHeld) {
    facade.setCheckVersion({*this, [](double ver) { return ver <= RuntimeData::ver; }});
    facade.init();
    reply(route);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(facade.routeData());

    facade.dropRouteData();
    facade.requestRouteData({*this, note("no version")});
    reply(R"({"url": [], "other": {"ver": "new"}})"_json);
    EXPECT_THAT(heard, ElementsAre("no version"));
}

TEST_F(OwnAccounts, LoginGoesThroughTheLoginScene) {
    fetchRoute();
    facade.showOwnLogin = {*this, note("box")};
    facade.login(true);
    wait(299ms);
    EXPECT_THAT(heard, IsEmpty());
    wait(1ms);
    view.scene = "default.routeView";
    facade.login(true);
    wait(300ms);
    EXPECT_EQ(view.scene, "automatic login");
    EXPECT_THAT(heard, ElementsAre("box"));
}

TEST_F(OwnAccounts, AccountFailuresEndInADialogAndSecretsStayOutOfTheLog) {
    fetchRoute();
    const std::pair<const char*, const char*> failures[] = {{nullptr, "網絡連接錯誤！"},
                                                            {"", "數據異常！"},
                                                            {"{", "數據錯誤！"},
                                                            {R"({"stat": 1})", "數據錯誤！"},
                                                            {R"({"stat": 2, "msg": "不對"})", "不對"}};
    for (const auto& [answer, dialog] : failures) {
        netMod::reqLogin("ann", "secret", {.listener = {*this, note("in")}, .errListener = note("out")});
        answer ? answerAccount(answer) : lose();
        EXPECT_EQ(view.dialog, dialog);
        view.pressOk();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("out"));
    }
    EXPECT_EQ(accountRequest().text("passWord"), "secret");
    EXPECT_THAT(log.text, Not(HasSubstr("secret")));
}

TEST_F(OwnAccounts, PurchasesCompleteAtOnceAndTheBackKeyAsks) {
    facade.lordBoxByIndex(1, "o1", {*this, [this](const std::vector<std::string>& orders) { heard = orders; }});
    EXPECT_THAT(heard, ElementsAre("o1"));

    facade.init();
    view.scene = "home.rechargeView";
    events.backKey();
    EXPECT_EQ(view.dialog, "");
    view.scene = "home.homeView";
    events.backKey();
    EXPECT_EQ(view.dialog, "提示/確定退出游戲嗎?");
    view.pressOk();
    EXPECT_TRUE(machine.isExitRequested());
}

TEST_F(Distribution, NeedsABridge) {
    EXPECT_THROW(Sdk(), std::runtime_error);
}

TEST_F(Distribution, AFailedStartIsTriedAgainWithTheSameReviewFlag) {
    fetchRoute();
    EXPECT_EQ(network.requests.back().url, "http://line/Lines_FanTi/lines-1.aspx");
    facade.init();
    facade.dropRouteData();
    finishInit(0);
    EXPECT_EQ(view.dialog, "SDK初始化失敗，是否重新連接？");
    view.pressOk();
    finishInit(1);
    reply(route);
    EXPECT_THAT(heard, ElementsAre("init 1", "init 1", "ready"));
    EXPECT_EQ(runtime.other().ucUrl, "http://account");
}

TEST_F(Distribution, ChecksTheNativeLoginAndStartsOverOnAMalformedOne) {
    fetchRoute();
    facade.login();
    wait(300ms);
    finishLogin(R"({"user": {"a": "ann"}})");
    EXPECT_EQ(facade.getUID(), "");
    EXPECT_FALSE(network.hasWaiting());
    view.pressOk();
    wait(300ms);

    finishLogin(R"({"user": {"a": "ann"}, "session": {"a": "token"}})");
    const Json request = accountRequest();
    EXPECT_EQ(request.text("cmd") + request.text("uid") + request.text("token") + request.text("channelID"),
              "LoginVerifyanntoken31");
    answerAccount(R"({"stat": 1, "info": [77, "other"]})");
    EXPECT_THAT(heard, ElementsAre("login", "login", "guid 77"));
    EXPECT_EQ(facade.getUID(), "ann");
}

TEST_F(Distribution, AFailedPaymentBlocksTheBackKeyForTwoSeconds) {
    facade.init();
    heard.clear();
    facade.lordBoxByIndex(2, "o2", {*this, note("paid")});
    EXPECT_EQ(payment.price, 1);
    finishPayment({});
    events.backKey();
    EXPECT_EQ(view.dialog, "支付/支付失敗！！");
    EXPECT_THAT(heard, IsEmpty());

    wait(2000ms);
    runtime.isInGame = true;
    events.backKey();
    view.pressOk();
    EXPECT_EQ(reports.at(0).type, 4);
    EXPECT_TRUE(machine.isExitRequested());
}

TEST_F(Distribution, ReportsOnlyARoleThatIsInTheGame) {
    submitExtraData(RoleReport::promoted);
    runtime.isInGame = true;
    user.data.figureID = 1001;
    submitExtraData(RoleReport::prisonOpened);  // This bridge lacks the operation for it.
    submitExtraData(RoleReport::milestonePromotion);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].gender + reports[0].serverName + reports[0].allianceName, "女五區無");
}

TEST(DistributionOnIos, PaysTheRealPriceTakesALateResultAndDropsLaterReports) {
    Channel ios(channelSettings(DeviceKind::ios));
    ios.facade.lordBoxByIndex(2, "o2", {ios, ios.note("paid")});
    EXPECT_EQ(ios.payment.price, 3000);
    EXPECT_EQ(ios.payment.chUrl, "DEFAULT");
    EXPECT_EQ(Json::parse(ios.payment.extension)->text("orderID"), "o2");
    ios.wait(2000ms);
    EXPECT_FALSE(ios.view.isLoading);
    ios.finishPayment({.isSuccess = true});
    EXPECT_THAT(ios.heard, ElementsAre("paid"));

    ios.runtime.isInGame = true;
    submitExtraData(RoleReport::left);
    EXPECT_THAT(ios.reports, IsEmpty());
}

}  // namespace
}  // namespace tavorin
