#pragma once

#include <functional>

#include "engine/display/group.h"
#include "gamelib/chatRequests.h"

namespace tavorin::gUI {

using ChatRowBuilder = std::function<Ref<Group>(const ChatMessage&)>;

/// One channel of the chat panel.
struct ChatTab {
    ChatChannel channel = ChatChannel::area;
    /// Which contest, for that channel.
    int rankType = 0;
    /// The tab's lettering while it is unchecked, and checked.
    std::string imgDefault;
    std::string imgOver;
    ChatRowBuilder createItem;
    /// Whether touches are blocked while a pull-down waits before asking for older messages.
    bool isMaskedWhileWaiting = true;
};

/// The player's everyday channels: the area's and, where they are open, the alliance's and the cross-server one.
std::vector<ChatTab> everydayChatTabs();
/// The one channel of a cross-server contest, whose rows tell the player's area from the other.
std::vector<ChatTab> contestChatTabs(int rankType);

}  // namespace tavorin::gUI
