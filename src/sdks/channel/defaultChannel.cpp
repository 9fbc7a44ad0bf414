#include "sdks/channel/baseChannel.h"
#include "sdks/sdk.h"

namespace tavorin {
namespace {

class DefaultChannel final : public BaseChannel {
public:
    DefaultChannel() : BaseChannel("官方SDK", "官方渠道") {}

    void init(int /*isReview*/) override {
        sdk().requestRouteData({*this, [] { sdk().reportReady(); }});
    }

    void login(bool isAuto) override {
        sdk().requestRouteData({*this, [isAuto] { sdk().showOwnLogin(isAuto); }});
    }

    /// There is no payment screen: the server's check of the order decides.
    void lordBox(NativePayment /*order*/, Action onComplete) override { onComplete(); }

    void appExit() override { askToExit({*this, &releaseAndExit}); }
};

}  // namespace

std::unique_ptr<BaseChannel> makeDefaultChannel() {
    return std::make_unique<DefaultChannel>();
}

}  // namespace tavorin
