/*
 * Checks how stored configuration tables are brought up to the server's versions. A digest over
 * all versions decides whether anything is to be done; if it differs, one request gets the version
 * lists and a second the tables that are missing or changed. The digest is then compared again,
 * for at most five passes.
 */
#include "gamelib/configSync.h"

#include "engine/crypto/crypto.h"
#include "support/linkFixture.h"

namespace tavorin {
namespace {

struct ConfigSync : testing::Test, LinkFixture {
    ConfigSync() { modules.replace("assets/data/fixationConfig.json", R"({"9006": ["9006", "", [[1]]]})"_json); }

    void sync(std::string_view versions) {
        configSync::checkConfigTotalVer(crypto::md5Hex(versions), {*this, [this] { ++done; }},
                                        {*this, [this] { ++failed; }});
    }

    int done = 0;
    int failed = 0;
};

TEST_F(ConfigSync, AnEqualDigestFinishesAtOnce) {
    store.commonConfig = R"({"9010": ["9010", "b", []], "10000": ["10000", "z", []]})"_json.members();
    store.getAreaConfig(5).server = R"({"9001": ["9001", "a", []], "9006": ["9006", "m", []]})"_json.members();
    // Both stores count together, in the text order of their keys: "10000" gives z, "9001" a and
    // "9010" b. The stored "m" of 9006 adds nothing, as the fixed table replaces it.
    sync("zab");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(network.requests.empty());
    EXPECT_TRUE(store.commonConfig.contains("9006"));
}

TEST_F(ConfigSync, FetchesWhatIsMissingOrChangedIntoTheStoreThatListedIt) {
    store.commonConfig =
        R"({"9001": ["9001", "a", []], "9002": ["9002", "old", []], "9009": ["9009", "gone", []]})"_json.members();
    sync("abc");
    EXPECT_EQ(lastSent().text("cmd"), "020100_N");
    reply(R"({"stat": 1, "info_Area": [["9005", "c"]],
              "info_Common": [["9001", "a"], ["9002", "b"], ["9003", 7], ["9006", "new"]]})"_json);
    // 9005 is missing and 9002 has changed. 9001 is equal, 9003 has no text as its version, and
    // 9006 is fixed, so none of them is asked for.
    EXPECT_EQ(lastSent()["action"], R"(["9005", "9002"])"_json);

    Json update =
        R"({"stat": 1, "info_Common": [["9002", "b", []], ["9005", "c", []], ["9004", "unasked", []], 5]})"_json;
    update.set("ver_a", crypto::md5Hex("abc"));
    reply(update);
    EXPECT_EQ(done, 1);
    // 9005 came under `info_Common` but goes to the area's store, whose list named it. The
    // unlisted 9009 and the unasked 9004 are not kept.
    EXPECT_TRUE(store.getAreaConfig(5).server.contains("9005"));
    EXPECT_EQ(Json(store.commonConfig),
              R"({"9001": ["9001", "a", []], "9002": ["9002", "b", []], "9006": ["9006", "", [[1]]]})"_json);
}

TEST_F(ConfigSync, GivesUpAfterFivePasses) {
    sync("never");
    while (network.hasWaiting()) reply(R"({"stat": 1, "ver_a": "never"})"_json);
    // Five passes of two requests each.
    EXPECT_EQ(network.requests.size(), 10u);
    EXPECT_EQ(netView.dialog, "數據異常!");
    netView.pressOk();
    EXPECT_EQ(netView.scene, "default.routeView");
    EXPECT_EQ(std::pair(done, failed), std::pair(0, 1));
}

}  // namespace
}  // namespace tavorin
