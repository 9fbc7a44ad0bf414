#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/owner.h"

namespace tavorin {

/// A purchase, as a distribution channel's payment takes it.
struct NativePayment {
    int productID = 0;
    std::string productName;
    std::string productDesc;
    int price = 0;          ///< In hundredths.
    std::string extension;  ///< JSON text.
    std::string chUrl;
    std::string uid;
    std::int64_t roleID = 0;
    int zoneID = 0;
    int serverID = 0;
    std::string roleName;
    int roleLevel = 0;
    std::string serverName;
};

struct PaymentResult {
    bool isSuccess = false;
    std::string orderID;
};

/// The nineteen values of a role report, in their order.
struct NativeRoleReport {
    std::string uid;
    std::int64_t userID = 0;
    std::string nickName;
    int officeLV = 0;
    std::string appName;
    int zoneID = 0;
    std::string zoneName;
    int serverID = 0;
    std::string serverName;
    int type = 0;
    std::int64_t roleCreateTime = 0;
    std::string gender;
    Amount influence = 0;
    int vipLV = 0;
    int currencyID = 1;
    std::string currencyName = "元寶";
    Amount gold = 0;
    std::int64_t allianceID = 0;
    std::string allianceName;
};

/// The app's native side: the distribution channel's SDK. An operation that the platform lacks is empty, and on a
/// desktop all are. The cipher and compression are `Codec`'s on every platform.
struct NativeBridge {
    // A distribution channel needs these.
    std::function<int()> getChannelID;
    std::function<int()> getGameID;
    /// Reports 1 when it is ready, and any other code on a failure.
    std::function<void(int isReview, Callback<void(int code)> onSDKInitComplete)> sdkInit;
    /// Answers with the JSON text {"user": {"a": account}, "session": {"a": token}}.
    std::function<void(Callback<void(const std::string& result)>)> sdkLogin;
    std::function<void(Action onLogout)> setSdkLogout;
    std::function<void(const NativePayment&, Callback<void(const PaymentResult&)>)> lordBox;
    std::function<void(const NativeRoleReport&)> submitExtraData;

    // These are optional.
    std::function<std::string()> getSubAppID;
    /// The advertising identifier; all zeros when the device withholds it.
    std::function<std::string()> getDeviceID;
    std::function<void()> logout;
    std::function<bool()> isSupportLogout;
    /// Runs the first when the game must ask the player itself, the second when the player confirmed the SDK's dialog.
    std::function<void(Action ask, Action confirmed)> sdkExit;
    /// Releases the SDK and ends the process.
    std::function<void()> sdkRelease;
    std::function<void(const NativeRoleReport&)> submitExtraData_new;
    std::function<void(int code, const std::string& message)> submitOlExtraEvent;
    std::function<void()> goStore;
    std::function<void()> showUserCenter;
    std::function<bool()> isCanShowUserCenter;
    std::function<std::string()> getRunProgress;
    std::function<std::string()> getLastProgress;
    /// Starts the direct download of the newest client.
    std::function<void(const std::string& url)> download;

    bool hasChannel() const {
        return getChannelID && getGameID && sdkInit && sdkLogin && setSdkLogout && lordBox && submitExtraData;
    }
};

}  // namespace tavorin
