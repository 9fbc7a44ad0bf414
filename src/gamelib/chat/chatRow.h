#pragma once

#include "engine/display/group.h"
#include "gamelib/chatRequests.h"
#include "gamelib/gColor.h"

namespace tavorin::gUI {

struct ChatRowLook {
    std::string headBar = "assets/image/bg/bg244.png";
    std::string frame = "assets/image/image9/image139.png";
    /// With one, the sender's area stands before the name in that family of digit pictures.
    std::optional<int> areaImgType;
    std::string afterName;
    Color textColor = gColor::lightWhite;
    /// Makes the text heavier.
    bool isDrawnTwice = false;
    /// The title whose badge takes the place of the VIP level's.
    int honorID = 0;
};

/// A message under its sender's name, a tap on which opens the sender's card.
Ref<Group> createChatRow(const ChatMessage& message, const ChatRowLook& look);

}  // namespace tavorin::gUI
