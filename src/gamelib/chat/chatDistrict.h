#pragma once

#include "gamelib/chat/chatList.h"
#include "ui/module/button.h"
#include "ui/module/inputField.h"

namespace tavorin::gUI {

/// The name of the office that the player must reach before speaking in a channel; nothing once it is reached.
std::optional<std::string> missingChatOffice(ChatChannel channel);

/// The open channel of the chat panel: its list, which it keeps filled, and the input. In screen coordinates.
class ChatDistrict : public Group {
public:
    /// The middle of the box in which the input stands.
    static constexpr Point inputPlace{297, 1162};
    static constexpr double inputWidth = 500;

    struct Options {
        ChatTab tab;
        /// Tells the panel to make room for a keyboard, and to give it back.
        Callback<void(bool isEditing)> onEditing;
        Action onSent;
    };

    explicit ChatDistrict(const Options& options);

private:
    Ref<ChatList> addList();
    void addInput();
    void followEditing(EditPhase phase);
    void showCount();

    void timerCall();
    void poll();
    void pausePolling();
    void resumePolling();

    void pullHistory();
    void loadHistory();
    void showHistory();
    void endHistory(std::string_view message);

    std::optional<std::string> findRefusal(std::string_view text) const;
    void send();

    ChatChannel channel() const { return options_.tab.channel; }

    Options options_;
    Ref<ChatList> list_;
    Ref<ui::InputField> input_;
    Ref<Text> counter_;
    Ref<ui::Button> sendButton_;
    Timer lowering_;
    Timer timeID_;
    Milliseconds interval_;
    bool isPollingPaused_ = false;
    bool hasHistory_ = true;
};

}  // namespace tavorin::gUI
