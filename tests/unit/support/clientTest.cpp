/*
 * Starts the whole client, logs a role in and leaves an empty screen with no recorded requests, so
 * that a test sees only what it causes itself. Lookups and taps by text go through `rig::find`,
 * while `sent` and `timesPlayed` read the records kept by the client's wire and sound. At the end,
 * faults are checked first, then the replaced scenes are put back.
 */
#include "support/clientTest.h"

#include "engine/io/files.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/gMusic.h"

namespace tavorin {
namespace {

// Runs in the initialiser of `player`, so `client` must stay declared before it in the class.
PlayerData& logIn(rig::Rig& client, rig::Role role) {
    client.start();
    client.logIn(role);
    return userModel().data;
}

Ref<Node> visible(const rig::Target& target) {
    const auto sighting = rig::find(target);
    return sighting ? sighting->node : nullptr;
}

}  // namespace

ClientTest::ClientTest(rig::Role role) : player(logIn(client, role)) {
    openEmptyScreen();
    // Drops the requests of the login, so that `sent` starts with the test's own.
    client.wire().sent.clear();
}

ClientTest::~ClientTest() {
    EXPECT_THAT(client.takeFaults(), testing::IsEmpty());
    endLife();
    for (const auto& [name, factory] : originals_) {
        unregisterScene(name);
        // A name that had no scene before `standIn` has no factory here and is only unregistered.
        if (factory) registerScene(name, *factory);
    }
}

Scene& ClientTest::openEmptyScreen() {
    scenes().change("empty", make<EmptyView<>>());
    gGuide().group->clear();
    gHint().group->clear();
    return *scenes().current();
}

Ref<Node> ClientTest::named(const std::string& name) const {
    return visible({rig::Target::Kind::name, name});
}

Ref<Node> ClientTest::picture(const std::string& file) const {
    return visible({rig::Target::Kind::picture, file});
}

void ClientTest::tap(Point at) {
    client.tap(at);
    client.settle();
}

void ClientTest::tap(const std::string& text) {
    const auto sighting = rig::find({rig::Target::Kind::text, text});
    // Leaves only this function: after a miss the test fails but runs on.
    ASSERT_TRUE(sighting) << "nothing on the screen reads " << text;
    tap(sighting->bounds.centre());
}

std::vector<Json> ClientTest::sent(std::string_view cmd) {
    std::vector<Json> requests = client.wire().sent;
    std::erase_if(requests, [&](const Json& request) { return request.text("cmd") != cmd; });
    return requests;
}

int ClientTest::timesPlayed(std::string_view effect) const {
    // The effect must be a key of `effectData`; what is counted is the value stored under it.
    return static_cast<int>(std::ranges::count(client.sound().played, gMusic().effectData.find(effect)->second));
}

void ClientTest::shot(std::string_view name) {
    if (const char* folder = std::getenv("TAVORIN_SHOTS")) {
        files::makeFolder(folder);
        client.window().screenshot().savePng(Path(folder) / fmt::format("{}.png", name));
    }
}

}  // namespace tavorin
