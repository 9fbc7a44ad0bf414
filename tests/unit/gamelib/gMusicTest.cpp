/*
 * Plays effects and music through a silent audio device and checks which channel each one gets:
 * music runs on channel 1, effects on 2 to 31.
 */
#include "gamelib/gMusic.h"

#include <gmock/gmock.h>

namespace tavorin {
namespace {

class GameMusic : public testing::Test {
protected:
    ManualClock clock_;
    SilentAudio audio_;
    Music music_;
};

TEST_F(GameMusic, EffectsTakeTheLowestFreeChannelButNeverTheFirstOrLast) {
    EXPECT_EQ(gMusic().effectData.size(), 138);
    EXPECT_EQ(gMusic().playEffect("servant52"), std::nullopt);
    // Thirty plays fill channels 2 to 31. The next gets 0, meaning that none was free, unlike the
    // nullopt of an unknown name.
    for (int channel = 2; channel <= 31; ++channel) EXPECT_EQ(gMusic().playEffect("button"), channel);
    EXPECT_EQ(gMusic().playEffect("button"), 0);
    EXPECT_EQ(audio_.played.size(), 30);

    gMusic().stopChannel(0);
    gMusic().stopChannel(std::nullopt);
    gMusic().stopChannel(7);
    EXPECT_EQ(gMusic().playEffect("child0"), 7);
    EXPECT_EQ(audio_.played.back(), "assets/music/child/0.mp3");
}

TEST_F(GameMusic, TheCurrentMusicPlaysOnAndAnUnknownOneOnlyStopsIt) {
    EXPECT_EQ(gMusic().bgmData.size(), 17);
    EXPECT_TRUE(gMusic().rePlayBGM("feast"));
    EXPECT_FALSE(gMusic().rePlayBGM("feast"));
    EXPECT_TRUE(audio().isPlaying(1));

    // The failed start still stops channel 1, while currentBGM() goes on naming feast.
    EXPECT_FALSE(gMusic().playBGM("unknown"));
    EXPECT_FALSE(audio().isPlaying(1));
    EXPECT_EQ(gMusic().currentBGM(), "feast");
    EXPECT_THAT(audio_.played, testing::ElementsAre("assets/music/bgm/yanhui.mp3"));
}

}  // namespace
}  // namespace tavorin
