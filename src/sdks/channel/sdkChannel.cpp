/*
 * Passes the game's account and payment calls to the native bridge and turns the answers into
 * reports to the facade. Starting up runs from the SDK's code over the route data to the ready
 * report; a login runs from the SDK's reply over the server's check to the login report. A failed
 * start or login can be tried again.
 */
#include "data/runtimeData.h"
#include "engine/loop/timers.h"
#include "gamelib/gNet.h"
#include "sdks/channel/baseChannel.h"
#include "sdks/sdk.h"
#include "sdks/sdkView.h"

namespace tavorin {
namespace {

constexpr int sdkReady = 1;
constexpr int testPrice = 1;
constexpr Milliseconds paymentSpinnerTime = 2000ms;
constexpr Milliseconds failureAlertTime = 2000ms;

void hideSpinners() {
    sdkView().hideLoading();
    gNet().hideLoading();
}

class SdkChannel final : public BaseChannel {
public:
    SdkChannel() : BaseChannel("SDK", "渠道") {}

    void init(int isReview) override {
        nativeBridge().sdkInit(isReview, {*this, [this, isReview](int code) { onSDKInitComplete(code, isReview); }});
    }

    void login(bool /*isAuto*/) override {
        nativeBridge().sdkLogin({*this, [this](const std::string& result) { checkAccount(result); }});
    }

    void setSdkLogout(Action onLogout) override { nativeBridge().setSdkLogout(std::move(onLogout)); }

    void lordBox(NativePayment order, Action onComplete) override {
        // The order is this method's own copy, so the test price does not reach the caller's.
        if (runtimeData().settings.testLordBox && !runtimeData().isIOS()) order.price = testPrice;
        sdkView().showLoading();
        // Takes the spinners away after two seconds even if the bridge has not answered; the
        // payment itself goes on.
        Timer spinnerEnd = after(paymentSpinnerTime, {*this, hideSpinners});
        nativeBridge().lordBox(order, {*this, [this, spinnerEnd, onComplete](const PaymentResult& result) mutable {
                                           // Without this the timer could still fire after an
                                           // early answer and hide a spinner that something else
                                           // has shown since.
                                           spinnerEnd.cancel();
                                           hideSpinners();
                                           result.isSuccess ? onComplete() : showPaymentFailure();
                                       }});
    }

    void appExit() override {
        const Action leave(*this, [] {
            // The report goes out before the SDK is released and the exit requested.
            sdk().submitExtraData(RoleReport::left);
            releaseAndExit();
        });
        // A bridge without an exit of its own leaves the question to the game. Otherwise it gets
        // both actions: one that asks first and one that leaves at once.
        if (!nativeBridge().sdkExit) return askToExit(leave);
        nativeBridge().sdkExit({*this, [leave] { askToExit(leave); }}, leave);
    }

private:
    void onSDKInitComplete(int code, int isReview) {
        if (code != sdkReady) {
            // A retry calls init with the same argument and ends up here again, so the question
            // returns until the SDK is ready or the player quits.
            return sdkView().showQuestion("SDK初始化失敗，是否重新連接？",
                                          {*this, [this, isReview] { init(isReview); }}, {*this, &releaseAndExit});
        }
        sdk().requestRouteData({*this, [](const RouteData& route) {
                                    // Stored before the ready report, so that whatever the report
                                    // sets off finds the route.
                                    runtimeData().routeData = route;
                                    sdk().reportReady();
                                }});
    }

    void checkAccount(const std::string& loginResult) {
        // A reply that cannot be parsed becomes an empty Json and is handled like one without an
        // account or token.
        const Json result = Json::parse(loginResult).value_or(Json());
        const std::string account = result["user"].text("a");
        const std::string token = result["session"].text("a");
        const Action loginAgain(*this, [] { sdk().login(); });
        if (account.empty() || token.empty()) return sdkView().showMessage("數據錯誤！", loginAgain);

        uid = account;
        netMod::reqLoginVerify(account, token,
                               {.listener = {*this, [](const AccountReply& reply) { sdk().reportLogin(reply); }},
                                .errListener = loginAgain});
    }

    // The flag stays set until the player presses OK or two seconds pass, whichever comes first.
    void showPaymentFailure() {
        sdk().isLordBoxFaile = true;
        const Action freeBackKey(*this, [] { sdk().isLordBoxFaile = false; });
        // An earlier failure's timer would clear the flag too soon: after failures at 0 and 1500
        // ms it would fall at 2000 instead of 3500.
        failureAlertEnd_.cancel();
        failureAlertEnd_ = after(failureAlertTime, freeBackKey);
        sdkView().showAlert({.title = "支付", .message = "支付失敗！！", .buttons = {{"OK", freeBackKey}}});
    }

    Timer failureAlertEnd_;
};

}  // namespace

std::unique_ptr<BaseChannel> makeSdkChannel() {
    return std::make_unique<SdkChannel>();
}

}  // namespace tavorin
