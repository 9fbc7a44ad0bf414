#pragma once

#include "gamelib/gReq.h"

namespace tavorin {

/// A player as the servers describe one to others.
struct PlayerCard {
    Amount userID = 0;
    std::string nickName;
    int officeLV = 0;
    int vipLV = 0;
    Amount influence = 0;
    Amount force = 0;
    Amount brains = 0;
    Amount political = 0;
    Amount charm = 0;
    Amount exp = 0;
    Amount favor = 0;
    std::string mapPoint;
    int figureID = 0;
    int honorID = 0;          ///< The one that is worn.
    std::vector<int> titles;  ///< Prop ids.
    std::string allianceName;
};

PlayerCard parsePlayerCard(const Row& row);

namespace gUI {

/// Fetches a player's card, by default from the current area, and shows it on top of the display.
void playerInfo(Amount userID, std::optional<int> areaType = {});
/// The card of a message's sender, which offers to report the message.
void playerInfo(const ChatMessage& message);

}  // namespace gUI
}  // namespace tavorin
