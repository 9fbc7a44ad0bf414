/*
 * Shows a channel's newest message on a bar and opens the chat panel on a tap. Construction draws
 * the bar, registers callbacks with the chat requests and then asks the server for messages.
 * Replies and later refreshes both end in `refresh`, which redraws the words from a single
 * message. The cross channel has its own bar and a layout in two lines; the other channels share
 * the bottom bar.
 */
#include "gamelib/gUI/chatSystem.h"

#include <fmt/format.h>

#include "gamelib/chat/chatPanel.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/animations.h"

namespace tavorin::gUI {
namespace {

constexpr double bottomBarY = 1185;
constexpr double hornBarY = 215;
constexpr TextStyle senderStyle{.size = 22, .color = gColor::hex("c88e41")};

}  // namespace

ChatStrip::ChatStrip(const Options& options) : options_(options) {
    const Ref<Node> bar = options.channel == ChatChannel::cross ? drawHornBar() : drawBottomBar();
    gFunc::touchRelease(*bar, withClick({*this, [this] { openPanel(); }}));
    // Added after the bar so that the words lie on top of it. It is a group of its own so that
    // `refresh` can clear the words and leave the bar alone.
    words_ = add(newGroup());

    // There is one refresher for each channel, so a newer strip of the same channel takes the
    // place of the older one's. It reads the stored messages when it is called.
    gReq().chat.stripRefreshers[options.channel] = {*this,
                                                    [this] { showLast(gReq().chat.messages(options_.channel)); }};
    // A single slot for all channels: the strip created last is the one whose panel gets closed.
    gReq().chat.leaveGroupChat = {*this, [this] {
                                      closeFunc();
                                      homeORmap();
                                  }};
    fetchNewest();
}

Ref<Node> ChatStrip::drawBottomBar() {
    auto bar = insertWithTag("chatStrip", newImage("assets/image/box/box58.png"), {375, bottomBarY});
    animations::breathingScale(*add(newImage("assets/image/other/chat.png"), {38, bottomBarY}));
    return bar;
}

Ref<Node> ChatStrip::drawHornBar() {
    // Stays hidden until `refresh` has a first message to show.
    isVisible = false;
    auto bar = insertWithTag("crossChatStrip", newImage("assets/image/bg/bg221.png"), {375, hornBarY});
    add(newImage("assets/image/other/hornGlow.png"), {44, hornBarY});
    animations::breathingScale(*add(newImage("assets/image/other/hornSound.png"), {70, hornBarY - 10}));
    add(newImage("assets/image/other/horn.png"), {40, hornBarY});
    return bar;
}

void ChatStrip::fetchNewest() {
    if (options_.channel == ChatChannel::alliance) {
        // This asks for what is older than the messages held, so the newest is not in the reply at a second visit.
        gReq().chat.reqGetChat({.channel = options_.channel, .msgType = ChatRequests::Paging::older, .isAsyn = true},
                               {*this, [this] { showLast(gReq().chat.messages(options_.channel)); }});
    } else {
        // Here the reply itself holds the newest messages, so it is shown directly and not read
        // back from the store.
        gReq().chat.reqEnterChat({.channel = options_.channel, .rankType = options_.rankType},
                                 {*this, [this](const ChatMessages& newest) { showLast(newest); }});
    }
}

void ChatStrip::showLast(const ChatMessages& messages) {
    // The newest message is the last one. An empty list leaves the bar as it was.
    if (!messages.empty()) refresh(messages.back());
}

void ChatStrip::refresh(const ChatMessage& message) {
    words_->clear();
    if (options_.channel == ChatChannel::cross) {
        const std::string sender = fmt::format("{}（{}）", message.nickName, gFunc::getPlatString(message.areaType));
        words_->add(newText(sender, senderStyle), {96, hornBarY - 14}, anchor::left);
        words_->add(newText(message.text), {96, hornBarY + 14}, anchor::left);
        isVisible = true;
    } else {
        // The text starts where the sender's name ends, so the name has to be added first for its
        // bounds to be known.
        const auto sender = words_->add(newText(message.nickName + "：", senderStyle), {72, bottomBarY}, anchor::left);
        words_->add(newText(message.text), {sender->bounds().right, bottomBarY}, anchor::left);
    }
}

void ChatStrip::openPanel() {
    std::vector<ChatTab> tabs = options_.tabs();
    // Tabs are counted from 1 for the panel, so a channel found at index 0 starts it at 1.
    const auto own = std::ranges::find(tabs, options_.channel, &ChatTab::channel);
    // Without its own tab, the alliance's strip opens whatever stands in that tab's place.
    const int start = own == tabs.end() ? 2 : static_cast<int>(own - tabs.begin()) + 1;
    panel_ = parent()->add(make<ChatPanel>(std::move(tabs), start));
}

void ChatStrip::closeFunc() {
    // The panel may never have been opened, or may be gone already.
    if (isExist(panel_)) panel_->closeFunc();
}

Ref<Group> chatSystem(Group& parent, ChatChannel channel) {
    const PlayerData& player = userModel().data;
    // Only the area and cross channels have a switch here; the others always get a strip.
    const bool isOff = (channel == ChatChannel::area && !player.isOpenChat) ||
                       (channel == ChatChannel::cross && !player.isOpenCrossChat);
    return parent.add(isOff ? newGroup() : Ref<Group>(make<ChatStrip>({.channel = channel})));
}

}  // namespace tavorin::gUI
