#pragma once

#include <optional>
#include <string>

#include "data/routeData.h"
#include "engine/core/owner.h"

namespace tavorin {

/// A successful answer of the account service.
struct AccountReply {
    struct Special {
        int isTestAccount = 0;
        int isOperation = 0;
    };

    std::string guid;  ///< The account id by which the game servers know the player.
    std::string uid;   ///< The channel's name for the account.
    std::optional<Special> special;
};

/// The requests that are made before any game server is known. Each shows the channel layer's spinner.
namespace netMod {

struct AccountCall {
    Callback<void(const AccountReply&)> listener;
    /// Run by the OK of any failure's dialog.
    Action errListener;
};

/// Offers to try again until the route data arrives or the player quits.
void callRoute(const std::string& url, Callback<void(const RouteData&)> completion);

void reqRegister(const std::string& userName, const std::string& password, AccountCall call);
void reqLogin(const std::string& userName, const std::string& password, AccountCall call);
/// The check of a distribution channel's login token.
void reqLoginVerify(const std::string& uid, const std::string& token, AccountCall call);

}  // namespace netMod
}  // namespace tavorin
