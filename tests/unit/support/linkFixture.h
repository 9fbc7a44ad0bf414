/*
 * Builds the client up to its request layer with test doubles around it. Requests stay in
 * `ScriptedHttp` until the test answers them, oldest first, and what the layer tells its view or
 * the log is kept in plain fields. `reply` and `lastSent` pass through the runtime's own codec, so
 * tests deal in JSON on both sides. The clock, timers and folders sit in the base struct and
 * therefore exist before the members of `LinkFixture` are built.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/storageData.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/io/dataModules.h"
#include "engine/io/folders.h"
#include "engine/loop/systemEvents.h"
#include "engine/loop/timers.h"
#include "engine/net/http.h"
#include "engine/system/credentials.h"
#include "gamelib/gNet.h"
#include "model/userModel.h"
#include "tools/timelib.h"

namespace tavorin {

// The text must be valid JSON, since the result is unwrapped at once.
inline Json operator""_json(const char* text, std::size_t size) {
    return Json::parse({text, size}).value();
}

/// A network on which the test answers each request by hand.
class ScriptedHttp final : public Http {
public:
    // Keeps answered requests too, in the order they were started, in step with `waiting_`.
    std::vector<HttpRequest> requests;

    /// Answers the oldest request that still waits.
    void answer(HttpResponse response) {
        // The index moves on before `finish` runs, so a request started from inside a callback
        // queues behind and `hasWaiting` is already right. With nothing waiting, `at` throws.
        finish(waiting_.at(answered_++), std::move(response));
        poll();
    }
    bool hasWaiting() const { return answered_ < waiting_.size(); }

private:
    void start(TransferId id, const HttpRequest& request) override {
        requests.push_back(request);
        waiting_.push_back(id);
    }

    std::vector<TransferId> waiting_;
    // Index in `waiting_` of the oldest unanswered request; ids are not erased. After three starts
    // and one answer it is 1, and two still wait.
    std::size_t answered_ = 0;
};

// Each call overwrites the one before, so only the latest text or scene can be checked. `onOk` is
// stored, not run: the test decides when the dialog is confirmed.
struct RecordedNetView final : NetView {
    void showLoading() override { isLoading = true; }
    void hideLoading() override { isLoading = false; }
    void showFailure(std::string_view text, Action onOk) override { dialog = text, pressOk = onOk; }
    void toast(std::string_view text) override { toasted = text; }
    void gotoScene(std::string_view name) override { scene = name; }

    bool isLoading = false;
    std::string dialog, toasted, scene;
    Action pressOk;
};

struct RecordedLog final : LogSink {
    void write(const LogLine& line) override { text += std::string(line.text) + '\n'; }

    std::string text;
};

inline Settings linkSettings(DeviceKind device = DeviceKind::desktop) {
    return {.lineUrl = "http://line/Lines_FanTi/lines",
            .logUrl = "http://log/FileUpload.aspx",
            .cipherKey = "0123456789abcdef",
            .cipherIv = "fedcba9876543210",
            .device = device};
}

/// The platform under the local store.
struct StoreFixture : Owner {
    RecordedLog log;
    ManualClock clock;
    Timers timers;
    SystemEvents events;
    ScratchFolder documents;
    Folders paths{{.documents = documents.path()}};
    MemoryCredentials passwords;
};

/// The client up to its request layer, without a screen, in area 5.
struct LinkFixture : StoreFixture {
    explicit LinkFixture(const Settings& settings = linkSettings())
        : machine(settings.device), store(settings.codec()), runtime(settings) {
        // The routes go in before the area is chosen, because area 5 is the one they list.
        runtime.routeData = parseRouteData(R"({"url": [{"areaType": 5, "name": "五區", "ser_Url": "http://game"}],
                                               "other": {"rec_Url": "http://pay", "chatUrl": "http://chat"}})"_json);
        runtime.setAreaType(5);
    }

    // One jump and one run of the timers, however long the time, not a run for each frame.
    void wait(Milliseconds time) {
        clock.advance(time);
        timers.run();
    }
    void reply(const Json& message) { network.answer({.status = 200, .body = runtime.codec.encode(message)}); }
    void lose() { network.answer(HttpResponse::failure("lost")); }
    // Reads the newest request, answered or not; at least one must have been sent.
    Json lastSent() const { return runtime.codec.decodeRequest(network.requests.back().body).value(); }

    FakeDevice machine;
    SilentAudio sound;
    ScriptedHttp network;
    DataModules modules;
    GameClock gameTime;
    StorageData store;
    RuntimeData runtime;
    ServerData tables;
    UserModel user;
    RecordedNetView netView;
    Net net;
};

}  // namespace tavorin
