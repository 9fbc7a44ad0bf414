/*
 * Runs the real sound and keyring code without needing either device, by steering the libraries
 * beneath through environment variables. Each test sets its variables first, then makes the device
 * object and reaches it through `audio()` or `credentials()` while that object lives. A failure
 * has to show as a false result and a line in the log, not as an exception.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/crypto/crypto.h"
#include "support/engineTest.h"

namespace tavorin {
namespace {

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    // Only the pointer to the name is kept for the destructor, so the name must outlive the
    // object, as a literal does.
    Setting(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~Setting() { ::unsetenv(name_); }

private:
    const char* name_;
};

class Devices : public EngineTest {
protected:
    /// Ten seconds of 8-bit silence.
    std::string writeSound() const {
        const Path file = documents.path() / "sound.wav";
        const std::string header =
            crypto::fromBase64("UklGRqQ4AQBXQVZFZm10IBAAAAABAAEAQB8AAEAfAAABAAgAZGF0YYA4AQA=").value();
        // In unsigned 8-bit sound the middle value 0x80 is silence, and 80,000 samples over ten
        // seconds make 8,000 a second.
        files::replace(file, header + std::string(80'000, '\x80'));
        return file;
    }
};

TEST_F(Devices, SoundsAndAStreamKeepTheirChannelsAndABadFileOnlyWarns) {
    const Setting driver("SDL_AUDIODRIVER", "dummy");
    const auto speaker = makeDeviceAudio();
    const std::string sound = writeSound();
    EXPECT_TRUE(audio().loopStream(1, sound, Audio::StreamStart::beginning));
    EXPECT_TRUE(audio().play(2, sound));
    // The stream holds channel 1 and the sound channel 2, so the search from 1 ends at 3.
    EXPECT_EQ(audio().findFreeChannel(1), 3);
    audio().stopAll();
    EXPECT_EQ(audio().findFreeChannel(1), 1);
    EXPECT_TRUE(audio().loopStream(1, sound, Audio::StreamStart::whereItStopped));

    files::replace(documents.path() / "bad.mp3", "not a sound");
    EXPECT_FALSE(audio().play(2, documents.path() / "bad.mp3"));
    EXPECT_FALSE(audio().loopStream(1, documents.path() / "bad.mp3", Audio::StreamStart::beginning));
    // Channel 33 is refused without a log line: the two lines expected below both name the bad
    // file.
    EXPECT_FALSE(audio().play(33, sound));
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("bad.mp3"), testing::HasSubstr("bad.mp3")));
}

TEST_F(Devices, WithoutASoundDeviceAllIsSilentAndOneLineSaysSo) {
    for (const char* driver : {"absent", "alsa"}) {
        const Setting chosen("SDL_AUDIODRIVER", driver);
        const Setting device("AUDIODEV", "absent");
        const auto speaker = makeDeviceAudio();
        audio().setMasterVolume(0);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(audio().play(2, writeSound()));
        EXPECT_FALSE(audio().play(3, writeSound()));
        // Nothing may be printed past the log, and two failed sounds still leave only one line in
        // it.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << driver;
        audio().stopAll();
        EXPECT_THAT(log.take(), testing::ElementsAre(testing::StartsWith("sound is off"))) << driver;
    }
}

TEST_F(Devices, WithoutAKeyringPasswordsLastForTheRun) {
    // No bus can be reached at this path, so what is stored can only be held in memory.
    const Setting bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    const auto keyring = makeKeyringCredentials("test");
    credentials().store("name", "secret");
    EXPECT_EQ(credentials().find("name"), "secret");
    credentials().erase("name");
    EXPECT_EQ(credentials().find("name"), std::nullopt);
}

}  // namespace
}  // namespace tavorin
