/*
 * Checks what the game's request methods send and what they do with the replies. A typical test
 * calls a method, reads the newest request with lastSent() or sentFields(), answers it through
 * succeed(), and then looks at the player's data, the held chat messages and the dialogs or
 * toasts. Normal requests share one queue, so one has to be answered before the next is on the
 * network to be inspected. Some calls send nothing at once: they finish from what is already held,
 * refuse with a toast, or wait first.
 */
#include <ranges>

#include "gamelib/gReq.h"

#include "engine/display/stage.h"
#include "support/playerFixture.h"

namespace tavorin {
namespace {

using enum ChatChannel;
using Paging = ChatRequests::Paging;

struct RequestsTest : PlayerFixture {
    // A stat among the fields is overwritten with 1, so the tests give only what matters to them.
    void succeed(Json fields = Json::object()) { reply(fields.set("stat", 1)); }

    /// The names of the last request's fields, less those that every request has.
    std::string sentFields() const {
        // The fields are erased from a copy, so the recorded request stays whole.
        Json sent = lastSent();
        for (const char* name : {"cmd", "session", "guid", "cTime", "hmVer", "hmVer_RC"}) sent.erase(name);
        return fmt::format("{}", fmt::join(std::views::keys(sent.members()), " "));
    }

    std::string heldTexts(ChatChannel channel) {
        std::string texts;
        for (const ChatMessage& message : chat.messages(channel)) texts += message.text;
        return texts;
    }

    Stage screen;
    Requests requests;
    ChatRequests& chat = requests.chat;
};

TEST_F(RequestsTest, EachChannelSpeaksItsOwnDialect) {
    // The dialects differ in small things: vipLv is written vipLV when sending to the alliance,
    // which alone adds job, and the contest alone carries rankType. The expected text lists the
    // fields in alphabetical order.
    const struct {
        ChatChannel channel;
        std::string fetch, send;
    } cases[] = {
        {area, "0002_CT areaType chatType deviceID idfa isAsyn loadTime msgType userID",
         "0001_CT areaType chatType deviceID honorID idfa loadTime msgContext nickName officeLV userID vipLv"},
        {alliance, "0007_CT allianceID areaType deviceID idfa isAsyn loadTime msgType userID",
         "0006_CT allianceID areaType deviceID honorID idfa job loadTime msgContent nickName userID vipLV"},
        {cross, "0010_CT areaType deviceID idfa isAsyn loadTime msgType userID",
         "170101 areaType deviceID honorID idfa loadTime msgContent nickName userID vipLv"},
        {contest, "0202_CT areaType deviceID idfa isAsyn loadTime msgType rankType userID",
         "0201_CT areaType deviceID honorID idfa loadTime msgContent nickName rankType userID vipLv"},
    };
    // The contest sends this area, 9, while the other channels send 5.
    player.myArea = 9;
    for (const auto& each : cases) {
        chat.reqGetChat({.channel = each.channel}, {});
        EXPECT_EQ(lastSent().text("cmd") + " " + sentFields(), each.fetch);
        EXPECT_EQ(lastSent()["isAsyn"], Json(""));
        EXPECT_EQ(lastSent().integer("areaType"), each.channel == contest ? 9 : 5);
        succeed();
        chat.reqSendChat({.channel = each.channel}, {});
        EXPECT_EQ(lastSent().text("cmd") + " " + sentFields(), each.send);
        succeed();
    }
    // One horn is spent on the four messages. None was held, so the count falls below zero:
    // sending does not check it first.
    EXPECT_EQ(user.getPropNumber(propIDs::crossChatHorn), -1);
}

TEST_F(RequestsTest, OlderMessagesGoInFrontAndPageFromTheFirst) {
    chat.reqGetChat({}, {});
    // The first number of config becomes chatTime and the third chatOffice. The fourth is left
    // alone here and reaches areaChatOffice only with the reply to reqEnterChat below.
    succeed(R"({"info": [[1, "", 5, "c", "t3"], [1, "", 5, "d", "t4"]], "config": [100, 200, 3, 4]})"_json);
    EXPECT_EQ(std::tuple(chat.chatTime, chat.chatOffice, chat.areaChatOffice), std::tuple(100ms, 3, 0));

    // Paging back sends the time of the oldest message held, t3, and puts the reply in front.
    // Sending a message gives the time of the newest, t4, and puts the reply behind.
    chat.reqGetChat({.msgType = Paging::older}, {});
    EXPECT_EQ(lastSent().text("loadTime"), "t3");
    succeed(R"({"info": [[1, "", 5, "a", "t1"], [1, "", 5, "b", "t2"]]})"_json);
    chat.reqSendChat({}, {});
    EXPECT_EQ(lastSent().text("loadTime"), "t4");
    succeed(R"({"info": [[1, "", 5, "e", "t5"]]})"_json);
    EXPECT_EQ(heldTexts(area), "abcde");

    std::string newest;
    chat.reqEnterChat({}, {*this, [&](const ChatMessages& rows) { newest = rows.at(0).text; }});
    // Here info is a single row instead of a list of rows. Its message goes to the callback and is
    // not added to the held ones, which stay at abcde.
    succeed(R"({"info": [1, "", 5, "f", "t6"], "config": [100, 200, 3, 4]})"_json);
    EXPECT_EQ(heldTexts(area) + newest, "abcdef");
    EXPECT_EQ(chat.areaChatOffice, 4);

    user.roleEntered();
    EXPECT_EQ(heldTexts(area), "");
}

TEST_F(RequestsTest, AnExpelledMemberIsToldOnlyBesideAChatStrip) {
    Json answer = R"({"sessionState": 1, "info": [[5, 0, 1, "名", "a", "t1", 0, 0, 2]]})"_json;
    chat.reqGetChat({.channel = alliance}, {});
    succeed(answer);
    chat.reqGetChat({.channel = alliance}, {});
    EXPECT_EQ(lastSent().text("loadTime"), "t1");
    // This changes answer itself, so the reply to the message sent below carries sessionState 0 as
    // well.
    succeed(answer.set("sessionState", 0));
    EXPECT_EQ(netView.dialog, "");

    bool hasLeft = false;
    // Without this callback the same state passed silently. With it the player is told, and OK
    // runs it; the completion of the send must not run.
    chat.leaveGroupChat = {*this, [&] { hasLeft = true; }};
    chat.reqSendChat({.channel = alliance}, {*this, [] { ADD_FAILURE(); }});
    succeed(answer);
    EXPECT_EQ(netView.dialog, "你已不在該聯盟");
    netView.pressOk();
    EXPECT_TRUE(hasLeft);
    // The row with t1 came in all three replies but is held once.
    EXPECT_EQ(heldTexts(alliance), "a");
}

TEST_F(RequestsTest, ALostPollReportsItsEnd) {
    bool hasFailed = false;
    // A lost poll opens no dialog, so onFailure is how its caller learns that it has ended.
    chat.reqGetChat({.isAsyn = true}, {}, {.onFailure = {*this, [&] { hasFailed = true; }}});
    lose();
    EXPECT_TRUE(hasFailed);
    EXPECT_EQ(netView.dialog, "");
}

TEST_F(RequestsTest, ReportsAreAMinuteApart) {
    const ChatMessage message{.userID = 8, .sendTime = "t"};
    chat.reqReport(message, {});
    succeed();
    // The key is the userID followed by the sendTime. Being noted here does not block the message
    // for good: it can be reported again after 59 + 1 seconds.
    EXPECT_TRUE(user.sceneData.tReport.contains("8t"));
    wait(59s);
    chat.reqReport(message, {});
    EXPECT_EQ(netView.toasted, "每1分鐘可舉報一次！");
    EXPECT_FALSE(network.hasWaiting());
    wait(1s);
    chat.reqReport(message, {});
    EXPECT_TRUE(network.hasWaiting());
}

TEST_F(RequestsTest, ACardOfAnotherAreaComesFromTheChatServer) {
    requests.reqUserInfo({.userID = 8, .areaType = 5}, {});
    EXPECT_EQ(lastSent().text("cmd") + " " + sentFields(), "120102 userID");
    succeed();
    // Area 6 differs from the player's own, so the command changes and areaType has to be sent
    // along.
    requests.reqUserInfo({.userID = 8, .areaType = 6}, {});
    EXPECT_EQ(lastSent().text("cmd") + " " + sentFields(), "0005_CT areaType userID");
}

TEST_F(RequestsTest, ChildrenAreFetchedOnceALogin) {
    player.childs[2] = {};
    int completions = 0;
    requests.reqChild({*this, [&] { ++completions; }});
    succeed(R"({"info": [3], "child": [[1, "無"], [2, "小寶"]]})"_json);
    // The children are held by now, so this completes without a request: two completions, one
    // request.
    requests.reqChild({*this, [&] { ++completions; }});
    EXPECT_EQ(std::tuple(completions, player.childSeat, user.child(2)->nickName), std::tuple(2, 3, "小寶"));
    EXPECT_EQ(network.requests.size(), 1u);
}

TEST_F(RequestsTest, UsingAPropTellsWhichAwardsAreNew) {
    requests.reqUseProp({.propID = 1}, {});
    EXPECT_EQ(netView.toasted, "道具不足");

    user.award(AwardTuple::prop(1));
    Awards newProps;
    requests.reqUseProp({.propID = 1}, {*this, [&](const Requests::PropUse& use) { newProps = use.newProps; }});
    EXPECT_EQ(lastSent()["attach"], Json(""));
    // Prop 1 was held when it was used, so it is not new, although that one was spent: 1 - 1 + 2 =
    // 2. Of the other two only 5 is reported; 999 is left out.
    succeed(R"({"info": [0, [[2, 1, 0, 2], [2, 999, 0, 1], [2, 5, 0, 1]]]})"_json);
    EXPECT_EQ(newProps, Awards{AwardTuple::prop(5)});
    EXPECT_EQ(user.getPropNumber(1), 2);

    // Unlike reqUseProp, this is not refused for want of the prop, so the count falls from 0 to
    // -1.
    requests.reqRestoreServant({.servantID = 1, .attackType = AttackType::raidBoss}, {});
    succeed();
    EXPECT_EQ(user.getPropNumber(71), -1);
}

TEST_F(RequestsTest, APurchaseIsOrderedAndThenCheckedBehindAMask) {
    player.userID = 7;
    std::string orderID;
    requests.reqBefoRecharge({.index = 2}, {*this, [&](const std::string& id) { orderID = id; }});
    succeed();
    // The user's id, 26 characters and the index of the purchase.
    EXPECT_THAT(orderID, testing::MatchesRegex("7-.{26}-2"));

    bool hasVipChanged = false;
    requests.checkRecharge({.orderList = {"a", "b"}}, {*this, [&](const Requests::Recharge& recharge) {
                                                           hasVipChanged = recharge.hasVipChanged;
                                                       }});
    // The check goes out after 500 ms. Until then the mask takes the touches, and it is gone once
    // the request is sent.
    wait(499ms);
    EXPECT_FALSE(network.hasWaiting());
    EXPECT_FALSE(screen.touchablesAt({10, 10}).empty());
    wait(1ms);
    EXPECT_TRUE(screen.touchablesAt({10, 10}).empty());
    EXPECT_EQ(lastSent().text("orderList"), "a,b");
    succeed(R"({"info": [300, 2, 30, 0, 0]})"_json);
    EXPECT_EQ(std::tuple(hasVipChanged, player.gold, player.RMB), std::tuple(true, 300, 30));
}

TEST_F(RequestsTest, ALongAbsenceLeadsToTheServerList) {
    requests.initServerTime();
    EXPECT_FALSE(network.hasWaiting());

    runtime.isInGame = true;
    // A step back from 599 to 100 is taken over by the clock. A step of 600, from 100 to 700, is
    // not: the clock stays at 100 and the route view opens.
    for (const auto& [serverTime, clockAfter, scene] :
         {std::tuple(599, 599, ""), {100, 100, ""}, {700, 100, "default.routeView"}}) {
        requests.initServerTime();
        succeed(Json::object({{"dt", serverTime}}));
        EXPECT_EQ(timelib::getCurTime(), clockAfter);
        EXPECT_EQ(netView.scene, scene);
    }
}

}  // namespace
}  // namespace tavorin
