/*
 * Checks that activity points become a percentage of the bar's width by interpolating between
 * neighbouring boxes.
 */
#include <gtest/gtest.h>

#include "scene/home/mission/missionViewModel.h"

namespace tavorin::missions {
namespace {

TEST(ActivityBar, RunsFromBoxToBoxAndEndsAtTheBarsEnd) {
    const std::vector goals{20, 40, 60, 80, 100};
    const std::vector<double> boxXs{50, 200, 300, 400, 450};
    // The last stretch ends at the bar's 500, not at the box's 450: 90 points reach 400 + 50 =
    // 450, or 90%.
    const std::pair<Amount, double> cases[] = {{0, 0}, {10, 5}, {50, 50}, {90, 90}, {100, 100}, {500, 100}};
    for (const auto& [points, percent] : cases) {
        EXPECT_DOUBLE_EQ(activityPercent(points, goals, boxXs, 500), percent) << points;
    }
    EXPECT_EQ(activityPercent(40, {20, 40}, boxXs, 500), 100) << "fewer rows than boxes, all reached";
    EXPECT_EQ(activityPercent(40, {}, boxXs, 500), 0);
}

}  // namespace
}  // namespace tavorin::missions
