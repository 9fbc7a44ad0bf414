/*
 * Checks what `Debug` writes to `output.txt` and `error.txt`, and when it offers to upload the
 * errors. `RuntimeData` decides: `canPrint` turns on ordinary output, and a test account is asked
 * about uploading. Each test creates its own after the fixture's `debug_` already exists.
 */
#include "gamelib/gDebug.h"

#include <gmock/gmock.h>

#include "data/runtimeData.h"
#include "data/storageData.h"
#include "gamelib/gMusic.h"
#include "gamelib/gNet.h"
#include "model/userModel.h"
#include "support/engineTest.h"
#include "support/linkFixture.h"

namespace tavorin {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

class DebugLog : public EngineTest {
protected:
    std::string read(const char* name) const { return files::read(documents.path() / name).value(); }

    void raise(const char* message) {
        // The exception is caught by `guarded` and logged once; `take` collects that entry, and
        // the wait gives a dialog time to appear.
        guarded([&] { throw std::runtime_error(message); });
        EXPECT_EQ(log.take().size(), 1);
        wait(200ms);
    }

    StorageData storage_{Codec()};
    Music music_;
    Debug debug_;
};

TEST_F(DebugLog, ADebugBuildWritesEachLineWithItsPlaceAndWithoutSecrets) {
    // Logging has to work while there is no `RuntimeData` to ask for its settings.
    logs::debug("before run-time data exists");
    RuntimeData runtime({.canPrint = true});
    gDebug().print({"a", "2", R"({"session":"abc"})"});
    EXPECT_THAT(read("output.txt"),
                MatchesRegex(".*gDebugTest.cpp   [0-9]+ >>>  \ta\t2\t\\{\"session\":\"\\*\\*\\*\"\\}\t\n"));

    // Creating a `Debug` empties the output of the run before.
    Debug nextStart;
    EXPECT_EQ(read("output.txt"), "");
}

TEST_F(DebugLog, AReleaseBuildRecordsOnlyErrorsAndAsksNoPlayer) {
    RuntimeData runtime({});
    logs::debug("quiet");
    raise("first");
    raise("second");
    EXPECT_EQ(read("output.txt"), "");
    // The second error is appended after the first and its stack trace.
    EXPECT_THAT(read("error.txt"),
                ContainsRegex("^\n\\[[-0-9]{10} [:0-9]{8}\\]\t\tfirst\nstack traceback:.*\tsecond\n"));
    EXPECT_THAT(captions(), testing::IsEmpty());
}

TEST_F(DebugLog, ATestAccountMayUploadAndOnlyASuccessEmptiesTheErrors) {
    RuntimeData runtime({.logUrl = "http://logs.test/FileUpload.aspx"});
    runtime.isTestAccount = 1;
    UserModel user;
    RecordedNetView view;
    Net net;
    raise("broken");
    EXPECT_THAT(captions(), testing::Contains("異常出現，是否提交錯誤信息？"));
    tap("確定");
    wait(300ms);
    ASSERT_EQ(fakeHttp.requests.size(), 2);
    // The upload has not succeeded, so the error must stay in the file.
    EXPECT_THAT(read("error.txt"), HasSubstr("broken"));

    fakeHttp.answer = [](const HttpRequest&) { return HttpResponse{.status = 200}; };
    raise("again");
    tap("確定");
    wait(300ms);
    // The new upload carries the error kept from the failed one, and only then is the file
    // emptied.
    EXPECT_THAT(fakeHttp.requests.back().body, HasSubstr("broken"));
    EXPECT_EQ(read("error.txt"), "");
}

}  // namespace
}  // namespace tavorin
