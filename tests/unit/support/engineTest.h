#pragma once

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/loop/engine.h"
#include "engine/loop/window.h"
#include "engine/net/http.h"
#include "engine/system/credentials.h"
#include "engine/system/device.h"
#include "engine/system/random.h"

namespace tavorin {

/// Fails the test on any warning or error that it does not take out with `take`.
class StrictLog final : public LogSink {
public:
    ~StrictLog() override;

    void write(const LogLine& line) override;
    std::vector<std::string> take() { return std::exchange(faults_, {}); }

private:
    std::vector<std::string> faults_;
};

/// The engine on a manual clock, with the real resources, a fresh documents folder and no devices.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { engine.clearStage(); }

    /// Runs frames of 10 ms, so that round times fall on a frame.
    void wait(Milliseconds time);
    void tap(Point at);
    /// In steps of one frame; lets go at the end.
    void drag(Point from, Point to, Milliseconds time = 200ms);
    Bitmap screenshot();
    /// Saves a screenshot to look at, if the environment variable TAVORIN_SHOTS names a folder.
    void shot(std::string_view name);
    /// The visible texts and captions, bottom layer first.
    std::vector<std::string> captions() const;
    /// Taps the topmost visible text or picture with that caption.
    void tap(std::string_view caption);

    StrictLog log;
    ManualClock clock;
    ScratchFolder documents;
    Folders testFolders{{.documents = documents.path()}};
    FakeHttp fakeHttp;
    SilentAudio silentAudio;
    FakeDevice fakeDevice;
    MemoryCredentials memoryCredentials;
    Random random{1};
    Engine engine;
    std::optional<Window> window;
};

}  // namespace tavorin
