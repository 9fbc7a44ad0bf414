#pragma once

#include "gamelib/chat/chatTab.h"

namespace tavorin::gUI {

class ChatPanel;

/// A bar with the newest message of a channel. A tap opens the chat panel in the strip's parent, whose coordinates must
/// be the screen's. The strip itself may be moved.
class ChatStrip : public Group {
public:
    struct Options {
        ChatChannel channel = ChatChannel::area;
        /// Which contest, for that channel.
        int rankType = 0;
        /// The panel's tabs, asked for at each opening. See gamelib/chat/chatRow.h for their rows.
        std::function<std::vector<ChatTab>()> tabs = everydayChatTabs;
    };

    explicit ChatStrip(const Options& options);

    void refresh(const ChatMessage& message);
    /// Closes the panel that was opened last.
    void closeFunc();

private:
    Ref<Node> drawBottomBar();
    Ref<Node> drawHornBar();
    void fetchNewest();
    void showLast(const ChatMessages& messages);
    void openPanel();

    Options options_;
    Ref<Group> words_;
    Ref<ChatPanel> panel_;
};

/// Adds the strip of an everyday channel to the parent; an empty group where that chat is switched off.
Ref<Group> chatSystem(Group& parent, ChatChannel channel);

}  // namespace tavorin::gUI
