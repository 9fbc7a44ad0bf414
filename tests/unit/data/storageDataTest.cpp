/*
 * Covers the stored data, the settings file, the runtime's answers and the parsing of routes. The
 * `Store` tests write data.json directly or through a `StorageData`, then read the file or open a
 * second store to see what lasted. After `saveStroage` they call `finishSaving` before looking at
 * the file. The remaining tests parse small JSON texts and check the results or the error
 * messages.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "engine/crypto/crypto.h"
#include "support/linkFixture.h"

namespace tavorin {
namespace {

using testing::HasSubstr;
using testing::Not;

// `plain` leaves the file readable as JSON, which `fileContent` depends on; `release` enciphers
// it. A missing file makes `value()` throw and so fails the test.
struct Store : testing::Test, StoreFixture {
    const Path file = documents.path() / "data.json";
    const Codec plain;
    const Codec release = linkSettings().codec();

    Json fileContent() const { return Json::parse(files::read(file).value()).value(); }
};

TEST_F(Store, KeepsChangesAcrossRunsEnciphered) {
    std::string installTime;
    {
        StorageData first(release);
        // The file exists but stays empty until something is saved.
        EXPECT_EQ(files::read(file), "");
        installTime = first.installTime;
        first.soundOpen = false;
        first.getAreaConfig(5).server["9006"] = R"(["9006", "a", [[1]]])"_json;
        // `saveStroage` is not called here, so the changes have to reach the file through the
        // suspend event or the end of the block, before the second store opens it.
        events.suspend();
    }
    EXPECT_EQ(Json::parse(release.unaes(files::read(file).value())).value()["AreaConfig"]["5"]["client"],
              Json::object());
    // A day later a newly taken install time would differ, so equality shows that the stored one
    // was read.
    clock.advance(24h);
    StorageData second(release);
    EXPECT_EQ(second.installTime, installTime);
    EXPECT_FALSE(second.soundOpen);
    EXPECT_EQ(second.getAreaConfig(5).server["9006"].text(2), "a");
}

TEST_F(Store, DamageTakesTheDefaultsAndKeepsAnUndecodableFileAside) {
    const Path damaged = documents.path() / "data.json.damaged";
    // An empty file, or an object whose members have the wrong types, just yields the defaults.
    // Text that is no JSON object at all is moved aside first.
    const struct {
        const char* text;
        bool isSetAside;
    } cases[] = {
        {"", false},
        {"[1]", true},
        {"\xff\x01", true},
        {R"({"Application": {"soundO)", true},
        {R"({"Application": 7, "CommonConfig": [1], "AreaConfig": {"5": 1}, "Account": "x", "UserData": []})", false}};
    for (const auto& [text, isSetAside] : cases) {
        // A copy left by the previous case would occupy the name, and the next one would go to a
        // numbered file.
        files::remove(damaged);
        log.text.clear();
        files::replace(file, text);
        StorageData store(plain);
        store.saveStroage();
        store.finishSaving();
        EXPECT_TRUE(store.soundOpen && store.commonConfig.empty() && !store.currentAccount) << text;
        EXPECT_EQ(fileContent()["Application"].integer("buildVersion"), 23) << text;
        // The copy must match the damaged text byte for byte, or must not exist at all.
        EXPECT_EQ(files::read(damaged), isSetAside ? std::optional<std::string>(text) : std::nullopt) << text;
        EXPECT_EQ(log.text.find("data.json.damaged") != std::string::npos, isSetAside) << text;
    }
    files::replace(file, R"({"Application": {"soundOpen": false}})");
    EXPECT_TRUE(StorageData(release).soundOpen) << "a release build does not read a plain file";
    EXPECT_EQ(files::read(damaged), R"({"Application": {"soundOpen": false}})");
}

TEST_F(Store, EachDamagedStoreIsKeptUnderANumberOfItsOwn) {
    for (const char* text : {"[1]", "[2]", "[3]"}) {
        files::replace(file, text);
        StorageData store(plain);
        store.finishSaving();
    }
    // The first copy has no number and the second starts at 2, so no earlier copy is overwritten.
    EXPECT_EQ(files::read(documents.path() / "data.json.damaged"), "[1]");
    EXPECT_EQ(files::read(documents.path() / "data.json.2.damaged"), "[2]");
    EXPECT_EQ(files::read(documents.path() / "data.json.3.damaged"), "[3]");
    EXPECT_NE(log.text.find("data.json.3.damaged"), std::string::npos) << "the log names where the store went";
}

TEST_F(Store, MovesPasswordsOutOfTheFileAndKeepsUnknownKeys) {
    files::replace(file, R"({"Account": {"current": ["ann", "secret"], "history": [["ann", "secret"], "bob"]},
                             "Application": {"theme": 2}, "Later": {"a": 1}})");
    StorageData store(plain);
    // Opening the store is enough to rewrite the file; the test never saves. A bare name in the
    // history, like "bob", becomes a pair with an empty password.
    EXPECT_EQ(fileContent()["Account"], R"({"current": ["ann", ""], "history": [["ann", ""], ["bob", ""]]})"_json);
    EXPECT_EQ(fileContent()["Application"].integer("theme"), 2);
    EXPECT_TRUE(fileContent().has("Later"));
    // The file now holds an empty password, so a new store must have found "secret" elsewhere.
    EXPECT_EQ(StorageData(plain).currentAccount->password, "secret");
}

TEST_F(Store, HistoryHoldsTheTwentyLatestAccounts) {
    StorageData store(plain);
    for (int number = 1; number <= 20; ++number) store.rememberAccount({std::to_string(number), "secret"});
    store.rememberAccount({"1", "secret"});
    store.rememberAccount({"21", "secret"});
    // The newest account comes first and a repeated one moves to the front. Remembering 1 again
    // and then 21 gives 21, 1, 20 and so on down to 3, which pushes out 2.
    ASSERT_EQ(store.accountHistory.size(), 20u);
    EXPECT_EQ(store.accountHistory[1].name, "1");
    EXPECT_EQ(store.accountHistory.back().name, "3");
    store.saveStroage();
    store.finishSaving();
    EXPECT_THAT(files::read(file).value(), Not(HasSubstr("secret")));
}

TEST_F(Store, SavesAsideInTheOrderSaved) {
    StorageData store(plain);
    for (int save = 1; save <= 30; ++save) {
        store.commonConfig["9001"] = save;
        store.saveStroage();
    }
    store.finishSaving();
    // A save that overtook a later one would leave a smaller number here.
    EXPECT_EQ(fileContent()["CommonConfig"].integer("9001"), 30);
}

TEST_F(Store, LastAreaComesFromItsOwnFileBeforeUserData) {
    StorageData store(plain);
    EXPECT_EQ(store.getLastArea(), std::nullopt);
    store.userData.areaType = 3;
    EXPECT_EQ(store.getLastArea(), 3);
    store.saveLastArea(7);
    EXPECT_EQ(store.getLastArea(), 7);
    files::replace(documents.path() / "dataArea.jpg", "{");
    // A damaged file of its own gives no answer, not even the 3 from the user data, whereas the
    // oversized one below is passed over and the 3 returns.
    EXPECT_EQ(store.getLastArea(), std::nullopt);
    files::replace(documents.path() / "dataArea.jpg", std::string(5000, ' ') + R"({"areaType": 9})");
    EXPECT_EQ(store.getLastArea(), 3) << "a file too large to be one is not read";
}

TEST_F(Store, SurvivesBeingKilledWhileSaving) {
    StorageData store(plain);
    store.commonConfig["9001"] = std::string(20'000, 'x');
    store.saveStroage();
    // Ensures that a whole file exists before the first process is killed.
    store.finishSaving();
    for (Milliseconds delay = 1ms; delay < 20ms; delay += 2ms) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child must never leave this loop, or it would go on running the tests as a second
        // process.
        if (saver == 0) {
            while (true) store.saveStroage();
        }
        std::this_thread::sleep_for(delay);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read. Every save
        // has the same content, so the result must be equal whichever one was cut off.
        waitpid(saver, nullptr, 0);
        EXPECT_EQ(StorageData(plain).commonConfig, store.commonConfig);
    }
}

TEST(Settings, ChooseTheHeadMarkerAndNameWhatIsWrong) {
    // Lays the patch over a small object that parses, so a failure can be put down to the patched
    // key.
    const auto parseWith = [](const Json& patch) {
        Json object =
            R"({"lineUrl": "http://a", "cipherKey": "0123456789abcdef", "cipherIv": "0123456789abcdef"})"_json;
        object.merge(patch);
        return parseSettings(object);
    };
    EXPECT_EQ(parseWith(Json::object()).codec().getHeadStr(), "zsdat=");
    EXPECT_EQ(parseWith(R"({"device": "android"})"_json).codec().getHeadStr(), "zsdat=");
    EXPECT_EQ(parseWith(R"({"device": "ios"})"_json).codec().getHeadStr(), "shade=");
    EXPECT_EQ(parseWith(R"({"device": "simulator"})"_json).codec().getHeadStr(), "shade=");
    EXPECT_EQ(parseWith(R"({"canPrint": 1})"_json).codec().getHeadStr(), "light=");
    EXPECT_NO_THROW(parseWith(Json::object({{"patchPublicKey", crypto::toBase64(std::string(32, 'k'))}})));
    // An absent count is kept distinct from an explicit 0.
    EXPECT_EQ(parseWith(Json::object()).drawingThreads, std::nullopt);
    EXPECT_EQ(parseWith(R"({"drawingThreads": 0})"_json).drawingThreads, 0);
    for (const char* count : {"-1", "2.5", "65", "\"4\""}) {
        EXPECT_THAT([&] { parseWith(Json::parse(fmt::format(R"({{"drawingThreads": {}}})", count)).value()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("drawingThreads")));
    }
    // One text that is wrong for all six keys; the message must name the key at fault.
    for (const char* key : {"lineUrl", "cipherKey", "cipherIv", "device", "isOurSDK", "patchPublicKey"}) {
        EXPECT_THAT(
            [&] {
                parseWith(Json::object({{key, "file:///x"}}));
            },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr(key)));
    }
}

TEST(Settings, RefuseAFileTooLargeToBeOne) {
    // This device never ends, so the loader has to stop at its limit of 1 MiB instead of reading
    // to the end.
    EXPECT_THAT([] { loadSettings("/dev/zero"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than 1048576 bytes")));
}

TEST(RuntimeData, AnswersFromTheRouteAndTheChosenArea) {
    LinkFixture link;
    RuntimeData& runtime = link.runtime;
    runtime.routeData = parseRouteData(R"({"url": [{"areaType": 1, "chatUrl": "http://own"}],
        "other": {"exceptChannel": ["200"], "updateUrl": "file:///etc/passwd"}})"_json);
    runtime.setAreaType(1);
    runtime.setAreaType(9);
    // The route has no area 9, so choosing it must leave the address of area 1 in force.
    EXPECT_EQ(runtime.getChatUrl(), "http://own");
    EXPECT_FALSE(runtime.getChannelOpen());
    // An update address that is not a web address comes back empty.
    EXPECT_EQ(runtime.other().updateUrl, "");
    EXPECT_EQ(runtime.getIsOpenContantUS(), std::nullopt);
    runtime.routeData.reset();
    // Without a route the answer is 0; with a route that lacks the field it is nothing.
    EXPECT_EQ(runtime.getIsOpenContantUS(), 0);

    runtime.setSoundOpen(false);
    EXPECT_EQ(link.sound.masterVolume(), 0);
    // The setting passes through the shared store, whose pending save must finish before a new
    // store reads the file.
    storageData().finishSaving();
    EXPECT_FALSE(StorageData(runtime.codec).soundOpen);
}

TEST(RouteData, OnlyTheNumberOneIsTheReducedModeAndOnlyNothingOrZeroLeavesTheHints) {
    struct Case {
        const char* tiaoguo;
        bool isReduced, offersHints;
    };
    // 1.5 must not be cut down to 1, and quoted numbers count neither as 1 nor as 0. Values such
    // as 2 fall between the two modes: not reduced, but without hints.
    for (const auto& [tiaoguo, isReduced, offersHints] : {Case{"null", false, true},
                                                          {"0", false, true},
                                                          {"1", true, false},
                                                          {"1.0", true, false},
                                                          {"2", false, false},
                                                          {"1.5", false, false},
                                                          {R"("1")", false, false},
                                                          {R"("0")", false, false}}) {
        const int skip =
            parseRouteData(*Json::parse(fmt::format(R"({{"url": [], "other": {{"tiaoguo": {}}}}})", tiaoguo)))
                ->other.tiaoguo;
        EXPECT_EQ(skip == 1, isReduced) << tiaoguo;
        EXPECT_EQ(skip == 0, offersHints) << tiaoguo;
    }
}

}  // namespace
}  // namespace tavorin
