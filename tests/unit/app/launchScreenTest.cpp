/*
 * Checks the launch screen's animated dots by moving the fixture's time forward with `wait`.
 */
#include "app/launchScreen.h"

#include "support/widgetTest.h"

namespace tavorin {
namespace {

using LaunchScreenTest = WidgetTest;

TEST_F(LaunchScreenTest, ItsDotsShowTheNextOfFourEvery300Milliseconds) {
    root.add(make<LaunchScreen>(Action{}));
    const auto dots = [this] {
        for (const std::string& caption : captions()) {
            // The empty check comes first because `find_first_not_of` also returns `npos` for an
            // empty caption.
            if (!caption.empty() && caption.find_first_not_of('.') == std::string::npos) return caption;
        }
        return std::string();
    };
    std::vector<std::string> shown{dots()};
    for (int tick = 1; tick <= 5; ++tick) {
        // Stopping 10 milliseconds short shows that the dots do not change early.
        wait(290ms);
        EXPECT_EQ(dots(), shown.back()) << "before tick " << tick;
        wait(10ms);
        shown.push_back(dots());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", ".", "..", "...", "", "."}));
}

}  // namespace
}  // namespace tavorin
