#include "gamelib/gReq.h"
#include "gamelib/gUI/chatSystem.h"
#include "support/clientTest.h"

namespace tavorin::gUI {
namespace {

using ChatPanelTest = ClientTest;

TEST_F(ChatPanelTest, EmptyPollsGrowTheWaitFromThePollAfterNext) {
    chatSystem(openEmptyScreen(), ChatChannel::area);
    tap(Point(375, 1185));
    const std::size_t loads = sent("0002_CT").size();
    std::size_t polls = 0;
    for (const Seconds pause : {5s, 5s, 10s, 15s}) {
        wait(pause - 1s);
        EXPECT_EQ(sent("0002_CT").size(), loads + polls);
        wait(1s);
        EXPECT_EQ(sent("0002_CT").size(), loads + ++polls);
    }
}

TEST_F(ChatPanelTest, ASwitchedOffChannelHasNoStripAndFetchesNothing) {
    player.isOpenCrossChat = false;
    EXPECT_EQ(chatSystem(openEmptyScreen(), ChatChannel::cross)->numChildren(), 0);
    wait(100ms);
    EXPECT_TRUE(sent("0011_CT").empty());
}

TEST_F(ChatPanelTest, TheContestKeepsItsMessagesFromOneOpeningToTheNext) {
    const auto oneTab = [] {
        ChatTab tab = everydayChatTabs().front();
        tab.channel = ChatChannel::contest;
        tab.rankType = 1;
        return std::vector{tab};
    };
    const auto strip =
        openEmptyScreen().add(make<ChatStrip>({.channel = ChatChannel::contest, .rankType = 1, .tabs = oneTab}));
    for (int opening = 0; opening < 2; ++opening) {
        tap(Point(375, 1185));
        EXPECT_TRUE(sees("發送"));
        strip->closeFunc();
    }
    EXPECT_EQ(sent("0202_CT").back().text("loadTime"), gReq().chat.messages(ChatChannel::contest).back().sendTime);
}

}  // namespace
}  // namespace tavorin::gUI
