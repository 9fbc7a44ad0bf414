/*
 * Checks how a dialogue page treats taps while its line is being typed and while it fades in. A
 * tap during typing finishes the line, and only a tap on the finished line calls onNext.
 */
#include "gamelib/gUI/dialoguePage.h"

#include "support/widgetTest.h"

namespace tavorin {
namespace {

using DialoguePages = WidgetTest;

TEST_F(DialoguePages, ATapFirstCompletesTheLineAndThenMovesOn) {
    const auto page = root.add(make<gUI::DialoguePage>({.hasPrompt = true,
                                                        .clicks = true,
                                                        .lettering = gUI::storyLettering,
                                                        .typingTime = 100ms,
                                                        .onNext = tell("next")}));
    page->say("師爺", "大人安好");
    // At 100 ms a character, two of the four are out after 250 ms.
    wait(250ms);
    EXPECT_TRUE(shows("大人"));
    tap(screen::center);
    wait(1s);
    EXPECT_TRUE(shows("大人安好"));
    EXPECT_EQ(told(), "");
    tap(screen::center);
    EXPECT_EQ(told(), "next");
    EXPECT_EQ(timesPlayed("button"), 2);
}

TEST_F(DialoguePages, APageIsDeafWhileItFadesIn) {
    const auto page = root.add(make<gUI::DialoguePage>({.onNext = tell("next")}));
    page->say("", "多年以後。");
    page->fadeIn(*page, 200ms, tell("shown"));
    // Tapped during the fade, the page drops the touch instead of keeping it for later: just one
    // "next" follows "shown".
    tap(screen::center);
    wait(200ms);
    tap(screen::center);
    EXPECT_EQ(told(), "shown next");
}

}  // namespace
}  // namespace tavorin
