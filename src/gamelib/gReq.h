#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "engine/core/module.h"
#include "gamelib/chatRequests.h"
#include "model/propModel.h"

namespace tavorin {

/// The fights in which a servant strikes once.
enum class AttackType { campaignBoss = 1, raidLegion = 2, raidBoss = 3, allianceBoss = 4, demonBoss = 5 };

/// The requests that several features send alike. Each brings the player's state up to date before it runs `done`,
/// which a damaged reply never reaches, and leaves its failures to the request layer. Made after `userModel`.
class Requests : public Module<Requests> {
public:
    struct UserInfo {
        Amount userID = 0;
        std::optional<int> areaType;  ///< By default the current area.
    };

    struct ChangeName {
        int childID = 0;
        std::string nickName;
    };

    struct UseProp {
        int propID = 0;
        Amount num = 1;
        Json attach = "";  ///< What the prop needs, if anything: a servant, a figure, a resource or a name.
    };

    struct PropUse {
        Awards awards;
        Awards newProps;  ///< Those of the awards that are props of which the player had none.
    };

    /// An entry of the channel's product list.
    struct Order {
        int index = 0;  ///< Its position there, from 1.
        int productID = 0;
        std::string productName;
    };

    struct PaidOrders {
        std::string userAccount;  ///< The channel's id of the player.
        std::vector<std::string> orderList;
    };

    struct Recharge {
        bool hasVipChanged = false;
        GameTime monthOvertime = 0;
        GameTime yearOvertime = 0;
    };

    struct RestoreServant {
        int servantID = 0;
        AttackType attackType{};
        int propID = propIDs::servantRestoreToken;
    };

    Requests();

    ChatRequests chat;

    /// Any player's card, as the row that the card's own parser reads.
    void reqUserInfo(const UserInfo& who, Callback<void(const Row& card)> done, RequestEnd end = {});
    /// Fetches the children's details, once a login; later calls complete at once.
    void reqChild(Action done, RequestEnd end = {});
    /// Names a child. Its present name does nothing, and that of another child is refused with a toast.
    void reqChangeName(const ChangeName& change, Action done, RequestEnd end = {});
    /// Refused with a toast when the player holds none.
    void reqUseProp(const UseProp& use, Callback<void(const PropUse&)> done, RequestEnd end = {});
    /// Registers the order that must come before a payment.
    void reqBefoRecharge(const Order& order, Callback<void(const std::string& orderID)> done, RequestEnd end = {});
    /// Blocks the screen for half a second, then has the server book the paid orders.
    void checkRecharge(const PaidOrders& orders, Callback<void(const Recharge&)> done, RequestEnd end = {});
    /// Spends a token so that a servant may strike again.
    void reqRestoreServant(const RestoreServant& restore, Action done, RequestEnd end = {});

    /// For the return from the background: corrects the game clock or, after a long absence, opens the server list.
    /// Does nothing unless a role is in the game.
    void initServerTime();

private:
    /// `read` applies the reply and gives what `done` takes (see `readThen`).
    template <class Read, class Done>
    void send(std::string cmd, Json::Members fields, Read read, Done done, RequestEnd end);
};

inline Requests& gReq() {
    return Requests::instance();
}

}  // namespace tavorin
