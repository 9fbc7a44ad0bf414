/*
 * Checks that closing the birth notice stops the voice it started, found by comparing the playing
 * channels before and after it opens.
 */
#include "engine/audio/audio.h"
#include "scene/home/wife/birthNotice.h"
#include "support/clientTest.h"

namespace tavorin {
namespace {

using FamilyScreens = ClientTest;

std::vector<int> playingChannels() {
    std::vector<int> channels;
    for (int channel = 2; channel <= 31; ++channel) {
        if (audio().isPlaying(channel)) channels.push_back(channel);
    }
    return channels;
}

TEST_F(FamilyScreens, TheBirthNoticeHushesTheNewbornWhenItCloses) {
    const std::vector<int> before = playingChannels();
    wives::showBirthNotice(openEmptyScreen(), {.childID = player.childs.begin()->first, .sex = Sex::boy});
    std::vector<int> voice = playingChannels();
    // Channels that were busy before the notice are dropped, so whatever remains was started by
    // it, and exactly one must remain.
    std::erase_if(voice, [&](int channel) { return std::ranges::count(before, channel) > 0; });
    ASSERT_EQ(voice.size(), 1);

    wait(300ms);
    tap("否");
    EXPECT_FALSE(audio().isPlaying(voice.front()));
}

}  // namespace
}  // namespace tavorin
