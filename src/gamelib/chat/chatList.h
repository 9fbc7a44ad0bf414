#pragma once

#include "engine/widgets/scrollView.h"
#include "gamelib/chat/chatTab.h"

namespace tavorin::gUI {

/// Whether new rows are brought into sight.
enum class ChatScroll { whenAtEnd, always, jump };

/// The messages of one channel, the newest at the bottom.
class ChatList : public ScrollView {
public:
    /// The free space above the first row.
    static constexpr double topRoom = 80;

    struct Options {
        double height;
        ChatMessages initData;
        ChatRowBuilder createItem;
        /// When the list is let go after a long pull downwards.
        Action downRefreshFunc;
    };

    explicit ChatList(const Options& options);

    void addRow(const ChatMessages& rows, ChatScroll scroll);
    /// Of the content.
    double getHeight() const { return contentSize().height; }
    /// Hides the list until its first rows have settled, then shows it at that offset.
    void setViewY(double offset, Action done);

private:
    void showSpinner();

    ChatRowBuilder createItem_;
    Ref<Node> spinner_;
    double nextTop_ = topRoom;
};

}  // namespace tavorin::gUI
