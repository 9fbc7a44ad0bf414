#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdks/nativeBridge.h"

namespace tavorin {

/// The account and payment back end of a build. Only the facade `sdk` uses it.
class BaseChannel : public Owner {
public:
    BaseChannel(std::string_view name, std::string_view disc) : name(name), disc(disc) {}
    virtual ~BaseChannel() = default;

    const std::string_view name;
    const std::string_view disc;
    std::string uid;  ///< The channel's name for the account that is logged in.

    virtual void init(int isReview) = 0;
    virtual void login(bool isAuto) = 0;
    virtual void setSdkLogout(Action /*onLogout*/) {}
    /// `onComplete` runs once the order is paid.
    virtual void lordBox(NativePayment order, Action onComplete) = 0;
    virtual void appExit() = 0;

protected:
    static void askToExit(Action onConfirm);
    static void releaseAndExit();
};

/// The game's own accounts.
std::unique_ptr<BaseChannel> makeDefaultChannel();
/// A distribution channel's SDK, behind the native bridge.
std::unique_ptr<BaseChannel> makeSdkChannel();

}  // namespace tavorin
