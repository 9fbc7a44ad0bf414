/*
 * Checks how the chat strip and its panel poll, load history and keep messages, by counting the
 * requests that reach a faked wire. Tests patch or lose the answer to a command, let time pass and
 * compare the number or content of what was sent. Contest messages live in `gReq().chat`, so they
 * outlast a closed panel but not another login.
 */
#include "engine/input/keyboard.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/chatSystem.h"
#include "support/clientTest.h"

namespace tavorin::gUI {
namespace {

using ChatPanelTest = ClientTest;

/// The contest's strip, whose panel has been opened and has loaded.
class ContestChatTest : public ClientTest {
protected:
    ContestChatTest() {
        player.myArea = 7;
        openEmptyScreen().add(make<ChatStrip>(
            {.channel = ChatChannel::contest, .rankType = 3, .tabs = [] { return contestChatTabs(3); }}));
        tap(Point(375, 1185));
        // Taken after the panel has loaded, so that `newPolls` leaves out the requests of the
        // opening.
        polls = sent("0202_CT").size();
    }

    std::size_t newPolls() { return sent("0202_CT").size() - polls; }
    void pullDown() { client.drag({375, 260}, {375, 1090}); }
    // A patch serves one answer: the request after the refused one succeeds again.
    void refuseNext(const std::string& cmd) {
        client.ownWire().patches.emplace(cmd, *Json::parse(R"({"stat": 0, "msg": "稍後再試"})"));
    }

    std::size_t polls = 0;
};

TEST_F(ContestChatTest, RowsTellThePlayersAreaFromTheOther) {
    client.ownWire().patches.emplace("0202_CT",
                                     *Json::parse(R"({"info": [[1, "同區客", 7, "本區好", "2030-01-01 08:00:00", 0],
                                             [2, "他區客", 8, "他區好", "2030-01-01 08:00:01", 0]]})"));
    // Longer than the five seconds between polls, so the patched answer has arrived. Its third
    // value is the area: 7 is the player's own, 8 the other.
    wait(6s);
    ASSERT_TRUE(sees("他區好"));
    for (const char* file : {"assets/image/bg/bg245.png", "assets/image/bg/bg246.png", "assets/image/num/41/7.png",
                             "assets/image/num/42/8.png"})
        EXPECT_TRUE(picture(file)) << file;
}

TEST_F(ContestChatTest, ARefusedSendAndALostPollLeavePollingRunning) {
    refuseNext("0201_CT");
    client.ownWire().losses.insert("0202_CT");
    tap(Point(250, 1162));
    keyboard().type("兩區同僚安好");
    tap("發送");
    // Closes the dialog of the refused send, so that a later "確定" could only come from the lost
    // poll.
    tap("確定");
    wait(5s);
    EXPECT_EQ(newPolls(), 1u);  // Lost, with no dialog.
    EXPECT_FALSE(sees("確定"));
    wait(5s);
    EXPECT_EQ(newPolls(), 2u);
}

TEST_F(ContestChatTest, AFailedHistoryPageUnlocksTheListAndIsAskedAgain) {
    refuseNext("0202_CT");
    pullDown();
    wait(700ms);
    // `msgType` 1 asks for history and 0 is an ordinary poll.
    EXPECT_EQ(sent("0202_CT").back().integer("msgType"), 1);
    // A refusal must not be taken for the end of the history.
    EXPECT_FALSE(sees("無歷史消息！"));
    pullDown();
    wait(700ms);
    EXPECT_EQ(newPolls(), 2u);
    EXPECT_EQ(sent("0202_CT").back().integer("msgType"), 1);
    EXPECT_TRUE(sees("成功獲取歷史消息！"));
    wait(5s);
    EXPECT_EQ(sent("0202_CT").back().integer("msgType"), 0);  // Polling goes on.
}

TEST_F(ContestChatTest, AnotherLoginForgetsTheKeptMessages) {
    // Without a message to forget, the last check would pass for nothing.
    ASSERT_FALSE(gReq().chat.messages(ChatChannel::contest).empty());
    client.logInAgain();
    EXPECT_TRUE(gReq().chat.messages(ChatChannel::contest).empty());
}

TEST_F(ChatPanelTest, EmptyPollsGrowTheWaitFromThePollAfterNext) {
    chatSystem(openEmptyScreen(), ChatChannel::area);
    tap(Point(375, 1185));
    const std::size_t loads = sent("0002_CT").size();
    std::size_t polls = 0;
    // The first empty poll leaves the wait at 5 s, and later ones add 5 s each, so polls fall at
    // 5, 10, 20 and 35 s. Looking one second before each also catches a poll that comes early.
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
    // The second opening asks from the last kept message on, which shows that closing did not drop
    // the list.
    EXPECT_EQ(sent("0202_CT").back().text("loadTime"), gReq().chat.messages(ChatChannel::contest).back().sendTime);
}

}  // namespace
}  // namespace tavorin::gUI
