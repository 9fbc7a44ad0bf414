/*
 * Tests the server from outside: a request is encoded, passed to `handle()` and its reply decoded,
 * with a scratch folder as the disk and a clock moved by hand. A small feature of its own supplies
 * the commands to enter an area and to spend coins. The fixture keeps the account's `guid` and the
 * latest `session` from the replies, so a test has to enter an area before it can spend.
 * Restarting builds a new server on the same folder, which shows what was really kept. The tests
 * of concurrency send their requests through a SharedServer instead.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "frame/server.h"
#include "frame/sharedServer.h"
#include "gamelib/configSync.h"
#include "support/linkFixture.h"

namespace tavorin::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Creates the role on the first entry and finds it again later. The flag `session` asks the server
// for a session, whose text the fixture then reads from the reply.
Json enter(Call& call) {
    if (call.role.isNull()) createRole(call, Json::object({{"nickName", "試"}}));
    return Json::object({{"session", true}, {"userID", call.role["userID"]}});
}

Json spend(Call& call) {
    // The coins are taken before the balance is checked, so a refusal leaves the role already
    // changed and relies on the server to undo it. A negative number of coins adds to the balance.
    const Amount left = increase(call.role, "coins", -call.request.amount("coins"));
    require(left >= 0, "不足");
    return Json::object({{"left", left}});
}

// No test names this object: building it is enough to make its commands known to the server.
const Feature purse({.commands = {{"test-spend", spend}},
                     .accountCommands = {{"test-enter", enter}},
                     .newDay = [](Call& call) {
                         // A role that has no coins yet gets nothing, so the daily 100 shows only
                         // where a test has given some.
                         if (call.role.has("coins")) increase(call.role, "coins", 100);
                     }});

struct LocalServer : testing::Test {
    Json post(const std::string& path, const Json& request) {
        // The codec is read from the running server on each call, so it also fits after a restart.
        // A reply that can't be decoded throws here.
        const Codec codec = parseSettings(server->clientSettings()).codec();
        return codec.decode(server->handle({.path = path, .body = codec.encodeRequest(request)}).body).value();
    }
    Json logIn(const std::string& password) {
        return post("/account", Json::object({{"cmd", "Login"}, {"userName", "player1"}, {"passWord", password}}));
    }
    Json enterArea(int area = freshArea) {
        Json reply = post(fmt::format("/game/{}", area), Json::object({{"cmd", "test-enter"}, {"guid", guid}}));
        // Each entry replaces the session kept before, which the server no longer accepts after a
        // second login.
        session = reply.text("session");
        return reply;
    }
    Json spendCoins(int coins) {
        return post("/chat",
                    Json::object({{"cmd", "test-spend"}, {"guid", guid}, {"session", session}, {"coins", coins}}));
    }
    void restart(Server::UploadLimits uploadLimits = {}) {
        // `emplace` destroys the old server before it builds the new one, so the two never share
        // the folder. The `guid` and `session` of the fixture stay, which lets a test try an old
        // session on the new server. If the constructor throws, the optional is left empty.
        server.emplace(Server::Options{.clock = clock, .dataFolder = folder.path(), .uploadLimits = uploadLimits});
    }

    void SetUp() override {
        restart();
        guid = post("/account", R"({"cmd": "Register", "userName": "player1", "firstPwd": "secret1",
                                    "secondPwd": "secret1"})"_json)["info"]
                   .text(1);
    }

    // Members are destroyed in reverse order, so the server goes before the folder that it writes
    // to.
    ManualClock clock;
    ScratchFolder folder;
    std::optional<Server> server;
    std::string guid;
    std::string session;
};

TEST(LocalServerFeatures, NoCommandIsHandledTwice) {
    // One set serves both kinds of command, so a name may not appear once as an ordinary and once
    // as an account command either.
    std::set<std::string_view> seen;
    for (const FeatureParts* feature : Feature::all()) {
        for (const auto* commands : {&feature->commands, &feature->accountCommands}) {
            for (const auto& command : *commands) EXPECT_TRUE(seen.insert(command.cmd).second) << command.cmd;
        }
    }
}

TEST_F(LocalServer, KeepsAccountsRolesAndItsKeyButNoPasswordOrSession) {
    // The coins are merged before the role exists and are there once it has entered: 10 - 3 = 7.
    server->merge(R"({"coins": 10})"_json);
    enterArea();
    EXPECT_EQ(spendCoins(3).integer("left"), 7);
    const Json settings = server->clientSettings();
    EXPECT_THAT(files::read(folder.path() / "world.json").value(),
                Not(AnyOf(HasSubstr("secret1"), HasSubstr(session))));

    restart();
    EXPECT_EQ(server->clientSettings(), settings);
    // The session was not kept, so the old one is answered with -6 until the player enters again.
    // Spending 0 merely reads the balance.
    EXPECT_EQ(spendCoins(0).integer("stat"), -6);
    EXPECT_EQ(logIn("wrong11").text("msg"), "賬號或密碼錯誤");
    EXPECT_EQ(logIn("secret1")["info"].text(1), guid);
    enterArea();
    EXPECT_EQ(spendCoins(0).integer("left"), 7);
}

TEST_F(LocalServer, ARefusalChangesNothingAndADayStartsOnce) {
    enterArea();
    server->merge(R"({"coins": 10})"_json);
    const Json before = server->world();
    EXPECT_EQ(spendCoins(11), R"({"stat": 0, "msg": "不足"})"_json);
    EXPECT_EQ(server->world(), before);
    clock.advance(24h);
    // The new day adds its 100 before the command runs: 10 + 100 - 1 = 109. The next request makes
    // it 108, so the day was not started twice.
    EXPECT_EQ(spendCoins(1).integer("left"), 109);
    EXPECT_EQ(spendCoins(1).integer("left"), 108);
}

TEST_F(LocalServer, ChecksWhoAsks) {
    EXPECT_EQ(enterArea(20).text("msg"), "該區服暫未開放");
    const Json first = enterArea();
    const Json second = enterArea();
    // Sends the session of a given login with a single claim of identity, either a user id or a
    // guid. Both the claim and the session must fit: the second login passes with its own user id,
    // while the first one's session has ended although its guid is right.
    const auto statAs = [&](const Json& login, const std::string& key, const Json& value) {
        return post("/recharge", Json::object({{"cmd", "test-spend"}, {"session", login["session"]}, {key, value}}))
            .integer("stat");
    };
    EXPECT_EQ(statAs(second, "userID", second["userID"]), 1);
    EXPECT_EQ(statAs(second, "userID", 1), -6);
    EXPECT_EQ(statAs(second, "guid", "another"), -6);
    EXPECT_EQ(statAs(first, "guid", guid), -6);
    guid = "";
    EXPECT_EQ(enterArea().integer("stat"), -6);
}

TEST_F(LocalServer, RefusesMalformedRequestsInTheirOwnEncoding) {
    Codec codec = parseSettings(server->clientSettings()).codec();
    for (const char* body : {"", "light=[", "light={}", "shade=AAAA", "zsdat=\xff"}) {
        codec.encoding = Codec::encodingOf(body).value_or(Encoding::plain);
        // The default of 1 makes a reply without `stat` fail the test, as 0 is expected.
        EXPECT_EQ(codec.decode(server->handle({.path = "/game/1", .body = body}).body).value().integer("stat", 1), 0)
            << body;
    }
}

TEST_F(LocalServer, ServesPatchesAndLogsOnlyWithinItsFolders) {
    const auto get = [&](const char* path) { return server->handle({.method = "GET", .path = path}); };
    // The file's name is its version: an older client is sent its address, and one that has this
    // version already gets an empty list.
    files::replace(folder.path() / "downloads/patches/202601010000.zip", "zip");
    EXPECT_EQ(post("/Lines_FanTi/lines.aspx", Json::object())["other"].text("hotVersion"), "202601010000");
    EXPECT_THAT(get("/update?timever=201703141528").body, HasSubstr("/downloads/patches/202601010000.zip"));
    EXPECT_EQ(get("/update?timever=202601010000").body, R"({"newVer":[]})");
    EXPECT_EQ(get("/downloads/patches/202601010000.zip").body, "zip");
    EXPECT_EQ(get("/downloads/../cipher.json").status, 404);

    const auto upload = [&](const std::string& info, std::string body = "trace") {
        return server->handle({.path = "/FileUpload.aspx", .body = std::move(body), .info = info}).status;
    };
    const std::string userID = std::to_string(enterArea().integer("userID"));
    // Each character of `../` becomes a dash in the stored name, which gives `---error-` and keeps
    // the log within the uploads folder.
    const std::string own = fmt::format("../error;{};{}", freshArea, userID);
    // Only a logged-in player may upload, and only as itself.
    for (const std::string& info : {fmt::format("error;{};{}", veteranArea, userID), std::string("error;23;2300099"),
                                    std::string("error;23"), std::string("error;0;0")}) {
        EXPECT_EQ(upload(info), 403) << info;
    }
    EXPECT_EQ(upload(own, "first"), 200);
    // A second log of the same name does not replace the first but is stored with `.2` before its
    // ending.
    EXPECT_EQ(upload(own, "second"), 200);
    const std::string name = fmt::format("uploads/---error-{}-{}", freshArea, userID);
    EXPECT_EQ(files::read(folder.path() / (name + ".txt")), "first");
    EXPECT_EQ(files::read(folder.path() / (name + ".2.txt")), "second");
    EXPECT_EQ(files::list(folder.path() / "uploads").size(), 2u);
    // A log may hold the account's id, which alone logs its role in.
    for (const std::string& written :
         {std::string("uploads"), name + ".txt", std::string("world.json"), std::string("cipher.json")}) {
        // No permission bit may be set for the group or for others, neither on the folder nor on
        // the files.
        EXPECT_EQ(std::filesystem::status(folder.path() / written).permissions() &
                      (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << written;
    }
    restart();
    EXPECT_EQ(upload(own), 403) << "a session does not outlive the server";
}

TEST_F(LocalServer, UploadsAreBoundedInSizeInNumberAMinuteAndAltogether) {
    restart({.largestLog = 100, .uploadsPerMinute = 3, .storeBytes = 500, .storeFiles = 5});
    const std::string userID = std::to_string(enterArea().integer("userID"));
    const auto upload = [&](std::size_t size, const std::string& player) {
        const std::string info = fmt::format("error;{};{}", freshArea, player);
        return server->handle({.path = "/FileUpload.aspx", .body = std::string(size, 'x'), .info = info}).status;
    };
    const auto kept = [&] { return files::list(folder.path() / "uploads").size(); };
    EXPECT_EQ(upload(101, userID), 413);
    EXPECT_EQ(kept(), 0u) << "a log that is too large is not kept, not even in part";
    // The log refused for its size has not counted towards the three a minute, so all three are
    // still taken.
    for (int count = 0; count < 3; ++count) EXPECT_EQ(upload(100, userID), 200);
    EXPECT_EQ(upload(1, userID), 429);
    clock.advance(59s);
    EXPECT_EQ(upload(1, userID), 429);
    // This completes the sixty seconds after which the player may upload again.
    clock.advance(1s);
    EXPECT_EQ(upload(100, userID), 200);
    EXPECT_EQ(upload(100, userID), 200);
    // The store is full with five logs of 100 bytes. This is only the third attempt of the minute,
    // so the answer is 507 and not 429.
    EXPECT_EQ(upload(1, userID), 507) << "the store holds 500 bytes";
    files::remove(folder.path() / "uploads" / files::list(folder.path() / "uploads").front());
    // Only two logs were taken in this minute, and the attempt refused with 507 did not use up the
    // third. The store now holds 401 bytes in five files.
    EXPECT_EQ(upload(1, userID), 200) << "a log taken out of the store makes room";
    clock.advance(60s);
    // A byte more would fit into the 500, so it is the number of files that refuses it.
    EXPECT_EQ(upload(1, userID), 507) << "and five files";
    EXPECT_EQ(kept(), 5u);
}

TEST_F(LocalServer, ABurstOfPasswordHashesDoesNotHoldUpOtherPlayers) {
    server->merge(R"({"gold": 1000})"_json);
    enterArea();
    const std::string area = fmt::format("/game/{}", freshArea);
    const auto asPlayer = [&](Json request) {
        request.set("guid", guid);
        request.set("session", session);
        return request;
    };
    ASSERT_EQ(post(area, asPlayer(R"({"cmd": "180100", "name": "金蘭社", "pwd": "secret77"})"_json)).integer("stat"), 1);

    SharedServer shared(*server);
    const Codec codec = parseSettings(server->clientSettings()).codec();
    const auto timeOf = [&](const std::string& path, const Json& request) {
        const auto start = std::chrono::steady_clock::now();
        const Response response = shared.handle({.path = path, .body = codec.encodeRequest(request)});
        EXPECT_EQ(codec.decode(response.body).value().integer("stat"), 1) << request.dump();
        return std::chrono::steady_clock::now() - start;
    };
    // The time of one login, measured while nothing else runs, is the yardstick for the waits
    // below.
    const auto hashTime = timeOf("/account", R"({"cmd": "Login", "userName": "player1", "passWord": "secret1"})"_json);

    struct Burst {
        std::string path;
        std::function<Json(int thread, int count)> request;
    };
    const Burst bursts[] = {
        {"/account",
         [](int thread, int count) {
             // The thread and the count make each user name new. A name taken already would be
             // refused, and `timeOf` expects every request to succeed.
             return Json::object({{"cmd", "Register"},
                                  {"userName", fmt::format("burst{}x{}", thread, count)},
                                  {"firstPwd", "secret1"},
                                  {"secondPwd", "secret1"}});
         }},
        // A leader who checks a wrong password.
        {area, [&](int, int) { return asPlayer(R"({"cmd": "180208", "pwd": "wrong77"})"_json); }},
    };
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.request(0, 0).text("cmd"));
        std::atomic<bool> isOver = false;
        std::vector<std::jthread> hashing;
        hashing.reserve(3);
        for (int thread = 0; thread < 3; ++thread) {
            // Each thread sends its next request as soon as the last is answered, so up to three
            // hashes are under way until `isOver` is set.
            hashing.emplace_back([&, thread] {
                for (int count = 0; !isOver; ++count) timeOf(burst.path, burst.request(thread, count));
            });
        }
        std::vector<std::chrono::steady_clock::duration> waits;
        for (int request = 0; request < 15; ++request) {
            waits.push_back(timeOf("/Lines_FanTi/lines.aspx", Json::object()));
            // Fifteen requests a seventh of a hash apart span about two hashes, so they fall on
            // different moments of the hashing.
            std::this_thread::sleep_for(hashTime / 7);
        }
        isOver = true;
        // The fixture's own requests below go to the server directly, outside the shared one's lock.
        hashing.clear();
        std::ranges::sort(waits);
        // Held behind the hashes, the median wait was several hashes long; a loaded machine adds some scheduling.
        EXPECT_LT(waits[waits.size() / 2], hashTime);
    }
    EXPECT_EQ(logIn("secret1")["info"].text(1), guid);
    const auto check = [&](const char* pwd) {
        return post(area, asPlayer(Json::object({{"cmd", "180208"}, {"pwd", pwd}})))["pwdMsg"].integer(1);
    };
    EXPECT_EQ(check("secret77"), 1);
    EXPECT_EQ(check("wrong77"), 0);
}

TEST_F(LocalServer, PlayersAtOnceEachFindTheirChangeKeptOnceAnswered) {
    enterArea();
    SharedServer shared(*server);
    const Codec codec = parseSettings(server->clientSettings()).codec();
    constexpr int threads = 6, spends = 20;
    std::atomic<int> answered = 0;
    {
        // The threads are joined at the end of this block, before the count is compared.
        std::vector<std::jthread> players;
        for (int thread = 0; thread < threads; ++thread) {
            players.emplace_back([&] {
                for (int spend = 0; spend < spends; ++spend) {
                    // Spending -1 adds a coin, so the balance grows with each answered request.
                    const Json request =
                        Json::object({{"cmd", "test-spend"}, {"guid", guid}, {"session", session}, {"coins", -1}});
                    const Response response = shared.handle({.path = "/chat", .body = codec.encodeRequest(request)});
                    const Json reply = codec.decode(response.body).value_or(Json());
                    if (reply.integer("stat") != 1) return;
                    // What was answered is on disk already, as a server killed now would leave it.
                    const auto kept = Json::parse(files::read(folder.path() / "world.json").value_or(""));
                    // The file may already hold other players' later coins, so more than the reply
                    // told is fine and only less is a loss. A thread that finds a loss stops,
                    // which leaves the count short.
                    if (!kept || (*kept)["areas"][freshArea]["roles"][guid].amount("coins") < reply.amount("left"))
                        return;
                    ++answered;
                }
            });
        }
    }
    EXPECT_EQ(answered, threads * spends);
    restart();
    // 6 threads with 20 requests each make 120 coins. Two changes that overwrote each other would
    // leave fewer.
    EXPECT_EQ(server->world()["areas"][freshArea]["roles"][guid].integer("coins"), threads * spends);
}

TEST_F(LocalServer, RefusesACipherWhoseKeyOrIvIsNotSixteenCharactersOrThatIsTooLarge) {
    // The first has a key of 5 characters, the second an iv of 17.
    for (const char* cipher : {R"({"key": "short", "iv": "0123456789abcdef"})",
                               R"({"key": "0123456789abcdef", "iv": "0123456789abcdefg"})"}) {
        files::replace(folder.path() / "cipher.json", cipher);
        EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("16 characters")))
            << cipher;
    }
    // Spaces before `{}` are still valid JSON, so it is the length that has the file refused, with
    // another message than above.
    files::replace(folder.path() / "cipher.json", std::string(5000, ' ') + "{}");
    EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
}

TEST_F(LocalServer, AClientFetchesEachTableOnceAndAgainOnlyWhenItChanged) {
    LinkFixture client(parseSettings(server->clientSettings()));
    // Logs in afresh and returns the tables asked for in the last request, or null if the client
    // asked for nothing. The client's store outlives the calls, which is why a later login can do
    // without the tables already fetched.
    const auto fetchedAtLogin = [&](int area) {
        client.user.init();
        client.runtime.areaType = area;
        const Json login = enterArea(area);
        client.user.data.guid = guid;
        client.user.data.session = session;
        bool isDone = false;
        Json fetched;
        configSync::checkConfigTotalVer(login.text("ver_a"), {client, [&] { isDone = true; }});
        // Hands each waiting request to the server and its reply back to the client until no more
        // are waiting. The callback must have run by then.
        while (client.network.hasWaiting()) {
            fetched = client.lastSent()["action"];
            client.network.answer(
                {.status = 200, .body = server->handle({.body = client.network.requests.back().body}).body});
        }
        EXPECT_TRUE(isDone);
        return fetched;
    };
    EXPECT_EQ(fetchedAtLogin(1).size(), 82);
    EXPECT_EQ(fetchedAtLogin(1), Json());
    server->merge(R"({"tables": {"specialty": [{"name": "武", "specialtyID": 1}]}})"_json);
    EXPECT_EQ(fetchedAtLogin(1), R"(["9005"])"_json);
    // The server's row of named fields reaches the client as a plain array, with the id before the
    // name.
    EXPECT_EQ(client.store.commonConfig["9005"][3], R"([[1, "武"]])"_json);
    EXPECT_EQ(fetchedAtLogin(2), R"(["9006", "9061"])"_json) << "another area needs the whole map too";
}

}  // namespace
}  // namespace tavorin::server
