/*
 * Drives the request queue through a fake network and a fake view, and follows requests from
 * call() to their end. A normal request waits behind the one on its way. A success applies the
 * common fields, sends the next request and then runs the acknowledgement; a failure drops the
 * queue, tells onFailure and opens a dialog whose OK button decides what comes next. The tests
 * play the server with reply() and lose(), press OK through netView, and read the order of
 * callbacks from the heard list. Asynchronous requests go past the queue and fail without a
 * dialog.
 */
#include "support/linkFixture.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Holds a link together with a record of its callbacks. It is apart from the fixture below so that
// a test can build a fresh one for each case or with its own settings.
struct Caller : LinkFixture {
    using LinkFixture::LinkFixture;

    NetCall request(const std::string& cmd) {
        // onFailure runs as soon as the request fails and errFunc only after OK, so the two leave
        // separate entries in the record.
        return {.cmd = cmd,
                .ackFunc = {*this, [this, cmd] { heard.push_back("ack " + cmd); }},
                .errFunc = {*this, [this](const Json& reply) { heard.push_back("err " + reply.text("stat")); }},
                .onFailure = {*this, [this, cmd] { heard.push_back("failed " + cmd); }}};
    }

    std::vector<std::string> heard;
};

struct Queue : testing::Test, Caller {};

const Json success = Json::object({{"stat", 1}});

TEST(QueueOutcomes, EveryFailureShowsItsDialogAndDropsTheQueue) {
    const std::string restart = "服務器連接失敗，請重啟游戲！";
    // Once OK is pressed, each row ends either in a scene or in a call of errFunc, not in both;
    // rows that omit the error expect errFunc to stay silent. A lost request reaches errFunc as
    // stat -5, yet a reply that itself carries -5 leads to the route view.
    const struct {
        const char* reply;  // Null: the request is lost.
        std::string dialog, scene, error;
    } outcomes[] = {
        {nullptr, "網絡連接失敗!", "", "err -5"},
        {"[1]", "數據異常!", "default.routeView"},
        {R"({"stat": 1, "docUpdate": 1})", restart, "default.routeView"},
        {R"({"stat": -6})", restart, "default.loginView"},
        {R"({"stat": 1, "ver_a": "other"})", restart, "default.routeView"},
        {R"({"stat": -5, "msg": "走"})", "走", "default.routeView"},
        {R"({"stat": 2, "msg": "一#二"})", "一#二", "", "err 2"},
        {R"({"stat": 0})", "數據異常!", "", "err 0"},
    };
    for (const auto& [reply, dialog, scene, error] : outcomes) {
        SCOPED_TRACE(reply ? reply : "lost");
        Caller link;
        // Gives the row with ver_a a held version to differ from. Where none was set, the value in
        // the reply is simply taken over.
        link.user.data.ver = "first";
        link.net.call(link.request("a"));
        link.net.call(link.request("b"));
        reply ? link.reply(Json::parse(reply).value()) : link.lose();

        EXPECT_EQ(link.netView.dialog, dialog);
        EXPECT_FALSE(link.netView.isLoading);
        EXPECT_TRUE(link.net.isIdle());
        // Both are told before OK is pressed: the one that failed and the one still waiting behind
        // it.
        EXPECT_THAT(std::exchange(link.heard, {}), ElementsAre("failed a", "failed b"));
        link.netView.pressOk();
        EXPECT_EQ(link.netView.scene, scene);
        EXPECT_EQ(link.heard, error.empty() ? std::vector<std::string>() : std::vector{error});
        EXPECT_EQ(link.network.requests.size(), 1u);
    }
}

TEST_F(Queue, SendsTheNextRequestWithTheNewVersionsBeforeAcknowledging) {
    user.data.session = "s";
    user.data.guid = "g";
    timelib::setCurTime(500);
    // The acknowledgement of a records the newest request on the network. It finds b there, which
    // shows that the queue moves on before it acknowledges.
    net.call(
        {.cmd = "a", .data = {{"mailID", 3}}, .ackFunc = {*this, [this] { heard.push_back(lastSent().text("cmd")); }}});
    net.call(request("b"));
    EXPECT_TRUE(netView.isLoading);
    EXPECT_EQ(
        lastSent(),
        R"({"cmd": "a", "mailID": 3, "session": "s", "guid": "g", "hmVer": 0, "hmVer_RC": 0, "cTime": 500})"_json);

    // The common fields are applied before b is built, so b already carries hmVer 8.
    reply(R"({"stat": 1, "hmVer": 8, "uBase": [70, 1], "ver_a": "v"})"_json);
    EXPECT_EQ(lastSent().integer("hmVer"), 8);
    reply(success);
    EXPECT_THAT(heard, ElementsAre("b", "ack b"));
    EXPECT_EQ(network.requests.size(), 2u);
    EXPECT_EQ(user.data.alliance.allianceID, 70);
    EXPECT_EQ(user.data.ver, "v");
}

TEST_F(Queue, OkSendsALostRequestAgainUntilTheFifthLoss) {
    NetCall call = request("a");
    // Without an errFunc, OK sends the lost request again.
    call.errFunc = {};
    net.call(call);
    // The first call and four resends make five requests; OK after the fifth loss leads to the
    // route view instead of a sixth.
    for (int loss = 1; loss <= 5; ++loss) {
        EXPECT_EQ(netView.scene, "");
        lose();
        netView.pressOk();
    }
    EXPECT_EQ(netView.scene, "default.routeView");
    EXPECT_EQ(network.requests.size(), 5u);

    net.call(call);
    network.answer({.status = 502, .body = runtime.codec.encode(success)});  // A good body is no answer.
    EXPECT_EQ(netView.dialog, "網絡連接失敗!");
    // The 502 counts as a loss on top of the five before; leaving for the route view did not clear
    // the count.
    EXPECT_EQ(runtime.callNetError, 6);
    EXPECT_THAT(heard, Not(testing::Contains("ack a")));

    net.call(call);
    network.answer({.status = 200, .body = "<html>"});
    EXPECT_EQ(netView.dialog, "數據異常!");
    // A status of 200 shows that the connection works, so the count starts over even though the
    // body cannot be read.
    EXPECT_EQ(runtime.callNetError, 0);
}

TEST_F(Queue, ASuccessThatCannotBeReadIsReportedAndCaughtUpWith) {
    net.resync = {*this, [this] { heard.push_back("resync"); }};
    Amount gold = 7;
    // Positions count from 1, and the second argument is what an absent value yields, so a reply
    // without the amount leaves gold as it was.
    const auto takeGold = [&](const Json& reply) { gold = reply["info"].count(1, gold); };
    // Absent and damaged are told apart. A missing info or an empty text keeps the old amount
    // quietly, while other text, a list, a fraction or -2147483648 keeps it and reports damage. An
    // object keyed by position and a number written as text are both accepted, so the third row
    // gives 5. In the last two rows the amount is sound and applied, but a broken common field
    // damages the reply all the same.
    const struct {
        const char* reply;
        Amount gold;
        bool isDamaged;
    } replies[] = {{R"({"stat": 1, "info": [9]})", 9, false},
                   {R"({"stat": 1, "info": ["x"]})", 9, true},
                   {R"({"stat": 1, "info": {"1": "5"}})", 5, false},
                   {R"({"stat": 1, "info": "x"})", 5, true},
                   {R"({"stat": 1, "info": [[]]})", 5, true},
                   {R"({"stat": 1, "info": [""]})", 5, false},
                   {R"({"stat": 1})", 5, false},
                   {R"({"stat": 1, "info": [-2147483648]})", 5, true},
                   {R"({"stat": 1, "info": [0.5]})", 5, true},
                   {R"({"stat": 1})", 5, false},  // Ends the row of catch-ups.
                   {R"({"stat": 1, "info": [6], "hmVer": "x"})", 6, true},
                   {R"({"stat": 1, "info": [4], "uBase": ["x", 1]})", 4, true}};
    for (const auto& [answer, held, isDamaged] : replies) {
        SCOPED_TRACE(answer);
        netView.dialog.clear();
        net.call({.cmd = "a",
                  .ackFunc = {*this, takeGold},
                  .doneFunc = {*this, [this](const Json&) { heard.push_back("done"); }}});
        reply(Json::parse(answer).value());
        EXPECT_EQ(gold, held);
        EXPECT_EQ(netView.dialog, isDamaged ? "數據異常!" : "");
        EXPECT_FALSE(netView.isLoading);
        if (isDamaged) netView.pressOk();
        // What follows a success has no place over the report that it was damaged.
        EXPECT_EQ(std::exchange(heard, {}), std::vector<std::string>{isDamaged ? "resync" : "done"});
    }
    EXPECT_THAT(log.text, HasSubstr("數據異常 a"));
}

TEST_F(Queue, AReadingHandsWhatItFoundToTheCompletionOfASoundReplyAlone) {
    net.resync = {*this, [this] { heard.push_back("resync"); }};
    Amount gold = 7;
    const auto takeGold = [&](const Json& reply) {
        // The new amount is read before the exchange, so an absent value falls back to the old
        // gold. With 7 held and 9 sent, the gain is 9 - 7 = 2.
        const Amount before = std::exchange(gold, reply["info"].count(1, gold));
        return std::tuple(gold - before, reply["info"].count(2, 0));
    };
    const Callback<void(Amount, Amount)> show{
        *this, [this](Amount gain, Amount bonus) { heard.push_back(fmt::format("+{} +{}", gain, bonus)); }};
    // The values in the tuple that takeGold returns become the arguments of show, once the reply
    // has been found sound.
    net.call(readThen({.cmd = "a"}, *this, takeGold, show));
    reply(Json::parse(R"({"stat": 1, "info": [9, 1]})").value());
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("+2 +1"));

    // Applied as far as it can be read; nothing of it is shown.
    net.call(readThen({.cmd = "a"}, *this, takeGold, show));
    reply(Json::parse(R"({"stat": 1, "info": [12, "x"]})").value());
    EXPECT_EQ(gold, 12);
    EXPECT_EQ(netView.dialog, "數據異常!");
    netView.pressOk();
    EXPECT_THAT(heard, ElementsAre("resync"));
}

TEST_F(Queue, AReplyKeptForLaterIsJudgedWhenItIsRead) {
    net.resync = {*this, [this] { heard.push_back("resync"); }};
    // Read within its acknowledgement and after it, from a copy: the damage is told once either way.
    for (const bool isLater : {false, true}) {
        SCOPED_TRACE(isLater);
        std::optional<Json> kept;
        net.call({.cmd = "a", .ackFunc = {*this, [&](const Json& reply) {
                                              kept = reply;
                                              if (isLater) return;
                                              // The answer is false when the reading met damage; x
                                              // holds text where an integer is asked for. The
                                              // acknowledgement around it must not report the same
                                              // damage a second time.
                                              EXPECT_FALSE(net.readKept("a", *kept, [&] { kept->integer("x"); }));
                                          }}});
        reply(R"({"stat": 1, "x": "破損"})"_json);
        if (isLater) {
            // Keeping the damaged value unread reports nothing; only reading it does.
            EXPECT_EQ(netView.dialog, "");
            EXPECT_FALSE(net.readKept("a", *kept, [&] { kept->integer("x"); }));
        }
        EXPECT_EQ(netView.dialog, "數據異常!");
        netView.pressOk();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("resync"));
        netView.dialog.clear();
    }
    EXPECT_TRUE(net.readKept("a", success, [] { success.integer("stat"); }));
    EXPECT_EQ(netView.dialog, "");
}

TEST_F(Queue, CatchUpsGiveUpAfterTheThirdDamagedInARow) {
    const auto ask = [this](const std::string& cmd, Action then) {
        net.call({.cmd = cmd, .ackFunc = {*this, [then](const Json& reply) {
                                               reply.integer("info");
                                               then();
                                           }}});
    };
    // A catch-up logs in, then asks for the screen again.
    int catchUps = 0;
    net.resync = {*this, [&] {
                      ++catchUps;
                      ask("login", {*this, [&] { ask("entry", {}); }});
                  }};
    const Json damaged = R"({"stat": 1, "info": "x"})"_json;
    // Plays one whole catch-up: OK on the report starts it, the success lets the login through,
    // and the given reply answers entry. The sound login does not end the row of damaged replies,
    // or the limit would not be reached; that takes a sound entry.
    const auto catchUpWith = [&](const Json& entry) {
        EXPECT_EQ(std::exchange(netView.dialog, ""), "數據異常!");
        netView.pressOk();
        reply(success);
        reply(entry);
    };

    ask("claim", {});
    reply(damaged);
    catchUpWith(damaged);
    catchUpWith(success);  // Ends the row.
    EXPECT_EQ(netView.dialog, "");

    ask("claim", {});
    reply(damaged);
    // The damaged claim starts the row and three catch-ups follow. When the third is damaged as
    // well, OK leads to the route view instead of a fourth. With the two from before, resync has
    // run five times.
    for (int inARow = 1; inARow <= 3; ++inARow) catchUpWith(damaged);
    EXPECT_EQ(netView.dialog, "數據異常!");
    netView.pressOk();
    EXPECT_EQ(netView.scene, "default.routeView");
    EXPECT_EQ(catchUps, 5);
}

TEST_F(Queue, ARefusedRetryOfALostRequestIsCaughtUpWith) {
    net.resync = {*this, [this] { heard.push_back("resync"); }};
    NetCall claim = request("claim");
    claim.data = {{"mailID", 3}};
    claim.errFunc = {};
    net.call(claim);
    lose();
    netView.pressOk();  // Sends it again.
    // A loss does not tell whether the server acted on the request, so this refusal may only mean
    // that the first one got through. OK therefore leads to resync, which brings the state up to
    // date.
    reply(R"({"stat": 2, "msg": "郵件已領取"})"_json);
    EXPECT_EQ(netView.dialog, "郵件已領取");
    netView.pressOk();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed claim", "failed claim", "resync"));

    // A retry by the player's own tap counts too; a refusal after the loss of another request, or once the retry's
    // refusal has been dealt with, is an ordinary one.
    NetCall other = claim;
    // Only the data differs from claim, so a request must match in its data as well as its command
    // to count as a retry.
    other.data = {{"mailID", 4}};
    // With claim first, the second call repeats the lost request and OK leads to resync. With
    // other first, it is a different request and nothing follows the dialog. Each round adds two
    // failures to the record.
    for (const NetCall& first : {claim, other}) {
        net.call(first);
        lose();
        net.call(claim);
        reply(R"({"stat": 2, "msg": "郵件已領取"})"_json);
        netView.pressOk();
    }
    net.call(claim);
    reply(R"({"stat": 2, "msg": "郵件已領取"})"_json);
    netView.pressOk();
    EXPECT_THAT(heard,
                ElementsAre("failed claim", "failed claim", "resync", "failed claim", "failed claim", "failed claim"));
}

TEST_F(Queue, DocUpdateEmptiesBothStores) {
    // The reply must clear the common values and those of area 5, while area 6 keeps its own.
    store.commonConfig["9001"] = store.getAreaConfig(5).server["9006"] = store.getAreaConfig(6).server["9006"] = 1;
    store.saveStroage();
    net.call(request("a"));
    reply(R"({"stat": 0, "docUpdate": 1})"_json);
    // The save has to be complete before the second store is built, as that one shows whether the
    // clearing also reached the disk.
    store.finishSaving();
    StorageData saved(runtime.codec);
    for (StorageData* held : {&store, &saved}) {
        EXPECT_TRUE(held->commonConfig.empty() && held->getAreaConfig(5).server.empty());
        EXPECT_FALSE(held->getAreaConfig(6).server.empty());
    }
}

TEST_F(Queue, AnErrorInTheAcknowledgementIsRecordedAndBlocksNothing) {
    net.call({.cmd = "a", .ackFunc = {*this, [] { throw std::logic_error("short reply"); }}});
    reply(success);
    // The exception stops at the link, which logs it and then ends the request as usual.
    EXPECT_THAT(log.text, HasSubstr("short reply"));
    EXPECT_FALSE(netView.isLoading);
    EXPECT_TRUE(net.isIdle());
}

TEST_F(Queue, KeepsAViewModelAliveUntilItsReply) {
    Ref<Object> model = make<Object>();
    net.call({.cmd = "a", .ackFunc = {*model, [this] { heard.push_back("ack"); }}, .keepAlive = model});
    // Bound to the model, so it tests false once the model is gone. After the next line the queued
    // call holds the only reference, which must be released when the reply has been handled.
    const Action whileAlive(*model, [] {});
    model = nullptr;
    reply(success);
    EXPECT_THAT(heard, ElementsAre("ack"));
    EXPECT_FALSE(whileAlive);
}

TEST_F(Queue, AnUnsentRequestIsAcknowledgedAndDropsThoseBehindIt) {
    NetCall unsent = request("a");
    unsent.isSend = false;
    net.call(unsent);
    // This one waits behind a request that gets no reply from a server, so it fails without having
    // been sent.
    net.call(request("b"));
    wait(10ms);
    EXPECT_THAT(heard, ElementsAre("ack a", "failed b"));
    EXPECT_TRUE(network.requests.empty());
}

TEST_F(Queue, AsynchronousRequestsPassTheQueueAndShowNothing) {
    NetCall poll = request("p");
    // All three polls go out at once. The loss and the two replies below are theirs, which leaves
    // a unanswered and the queue busy.
    poll.isAsyn = true;
    for (int count = 0; count < 3; ++count) net.call(poll);
    EXPECT_FALSE(netView.isLoading);
    EXPECT_EQ(lastSent().integer("hmVer"), -999);
    EXPECT_EQ(lastSent().integer("isAsyn"), 1);
    EXPECT_FALSE(lastSent().has("hmVer_RC"));

    net.call(request("a"));
    lose();
    EXPECT_FALSE(netView.isLoading);
    // uBase is applied even from a reply that fails, and the -6 opens no dialog. From the success
    // after it, hmVer and docUpdate are both left alone.
    reply(R"({"stat": -6, "uBase": [9, 2]})"_json);
    reply(R"({"stat": 1, "hmVer": 4, "docUpdate": 1})"_json);
    EXPECT_THAT(heard, ElementsAre("failed p", "failed p", "ack p"));
    EXPECT_EQ(netView.dialog, "");
    EXPECT_EQ(runtime.callNetError, 0);
    EXPECT_EQ(user.data.hmVer, 0);
    EXPECT_EQ(user.data.alliance.allianceID, 9);
    EXPECT_FALSE(net.isIdle());
}

TEST_F(Queue, TheSuffixChoosesTheServer) {
    runtime.areaRankUrl = "http://cross";
    user.data.userID = 42;
    // Two of these names end in _R, but only 000003_R goes to the pay server, so the ending alone
    // does not decide.
    const std::pair<const char*, const char*> servers[] = {{"080101", "http://game"},  {"020100_N", "http://game"},
                                                           {"0001_CT", "http://chat"}, {"010113_RC", "http://cross"},
                                                           {"1_2_R", "http://game"},   {"000003_R", "http://pay"}};
    for (const auto& [cmd, url] : servers) {
        net.call({.cmd = cmd, .isAsyn = true});
        EXPECT_EQ(network.requests.back().url, url) << cmd;
        EXPECT_EQ(network.requests.back().deadline, 30s) << cmd;
    }
    EXPECT_EQ(lastSent().integer("userID"), 42);
    EXPECT_FALSE(lastSent().has("guid"));
}

TEST_F(Queue, UploadsALogFile) {
    files::replace(documents.path() / "error.txt", "trace");
    user.data.userID = 42;
    // The failed upload must not run onComplete, so done is heard once, just before the toast of
    // the second round is recorded.
    for (const int status : {500, 200}) {
        net.upload({.filename = "error.txt", .onComplete = {*this, [this] { heard.push_back("done"); }}});
        network.answer({.status = status});
        heard.push_back(netView.toasted);
    }
    EXPECT_THAT(heard, ElementsAre("上傳失敗！", "done", "上傳成功！"));
    // The file name without its extension, then 5 and the user's id, joined by semicolons.
    EXPECT_EQ(network.requests.back().headers.at("info"), "error;5;42");
    EXPECT_EQ(network.requests.back().body, "trace");
    EXPECT_EQ(network.requests.back().deadline, exchangeDeadline);
    EXPECT_FALSE(netView.isLoading);
}

TEST(QueueLog, ShowsBannersAndNoSession) {
    Settings debug = linkSettings();
    debug.canPrint = true;
    Caller link(debug);
    // The reply below repeats this session, so it must be kept out of the log of replies as well
    // as that of requests.
    link.user.data.session = "secret";
    link.net.call({.cmd = "0001_CT", .data = {{"mailID", 3}}});
    link.reply(R"({"stat": 1, "session": "secret"})"_json);
    EXPECT_THAT(link.log.text, HasSubstr(std::string(33, '=') + " REQ: 0001_CT " + std::string(33, '=') + '\n'));
    EXPECT_THAT(link.log.text, HasSubstr("- RES: 0001_CT -"));
    EXPECT_THAT(link.log.text, AllOf(HasSubstr("mailID"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace tavorin
