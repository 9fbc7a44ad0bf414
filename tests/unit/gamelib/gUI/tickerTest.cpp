/*
 * Runs tickers frame by frame and checks the path of their texts: where they start, how they step
 * or glide, when they wrap round and what an append does to the pace. Positions are read as left
 * edges on the screen and compared with the edges of the strip, which is 300 wide around x 375,
 * hence 225 to 525. Time advances in frames of 10 ms, so the step intervals used here are whole
 * numbers of frames.
 */
#include "gamelib/gUI/ticker.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

constexpr Point place{375, 500};
constexpr Size strip{300, 40};
constexpr double leftEdge = place.x - strip.width / 2;
constexpr double rightEdge = place.x + strip.width / 2;
/// Of the test's frames.
constexpr Milliseconds frame = 10ms;

class Tickers : public WidgetTest {
protected:
    /// The texts on the ticker, in the order they were appended.
    static std::vector<Ref<Node>> texts(const Group& ticker) {
        std::vector<Ref<Node>> found;
        ticker.forEachLeaf([&](Node& node) {
            if (!node.caption().empty()) found.emplace_back(&node);
        });
        // The walk over the leaves meets the text appended last first, so the list is turned
        // round.
        std::ranges::reverse(found);
        return found;
    }
    static double leftOf(const Node& text) { return text.contentBounds().left; }
};

struct Case {
    std::string name;
    gUI::TickerOptions options;
};

TEST_F(Tickers, RunLeftAndComeInAgainFromTheRightOnceTheirTextsArePast) {
    const std::vector<Case> cases = {
        {"a pixel a frame", {.size = strip, .clips = false}},
        {"steps of 5 every 20 ms, from the left edge",
         {.size = strip,
          .step = 5,
          .interval = 20ms,
          .wrap = gUI::TickerWrap::withStep,
          .startsInside = true,
          .gap = 30}},
        {"gliding steps", {.size = strip, .step = 5, .interval = 20ms, .glides = true}},
    };
    for (const Case& each : cases) {
        const gUI::TickerOptions& options = each.options;
        const auto ticker = root.add(make<gUI::Ticker>(options), place);
        ticker->append({"甲乙丙", "丁戊"});
        const std::vector<Ref<Node>> shown = texts(*ticker);
        ASSERT_EQ(shown.size(), 2U) << each.name;
        const Node& first = *shown[0];
        EXPECT_EQ(leftOf(first), options.startsInside ? leftEdge : rightEdge) << each.name;
        EXPECT_DOUBLE_EQ(leftOf(*shown[1]), leftOf(first) + first.width() + options.gap) << each.name;

        // The gaps do not count towards how far it runs out.
        const double out = leftEdge - first.width() - shown[1]->width();
        std::vector<double> lefts{leftOf(first)};
        // Records one position per frame until the text jumps back to the right. The size check
        // comes first because two positions are needed to compare, and the limit of 5000 makes a
        // ticker that never wraps fail instead of looping forever.
        while (lefts.size() < 5000 && (lefts.size() < 2 || lefts.back() <= lefts[lefts.size() - 2])) {
            wait(frame);
            lefts.push_back(leftOf(first));
        }
        ASSERT_LT(lefts.size(), 5000U) << each.name;
        EXPECT_EQ(lefts.back(), rightEdge) << each.name;
        // The position one frame before the jump, thus the furthest left the text was ever seen.
        const double last = lefts[lefts.size() - 2];
        if (options.wrap == gUI::TickerWrap::beforeStep) {
            // A glide is put back once it is bound past the end, where it may just be reaching it.
            if (options.glides) {
                EXPECT_LE(last, out) << each.name;
            } else {
                EXPECT_LT(last, out) << each.name << ": shown past its end for one step";
            }
        } else {
            EXPECT_GE(last, out) << each.name << ": never shown past its end";
            // One more step would have taken the text to its end or beyond, so it was not put back
            // too early either.
            EXPECT_LT(last - options.step, out) << each.name;
        }

        // An interval of 20 ms is 2 frames. A shorter interval than a frame would divide to 0, so
        // at least 1 is used.
        const int framesPerStep = std::max(1, static_cast<int>(options.interval / frame));
        const auto movedBy = [&](int frames) { return lefts[0] - lefts[frames]; };
        if (options.glides) {
            // Three frames are one and a half intervals of 20 ms: the glide has begun but has not
            // yet covered a full step of 5.
            EXPECT_GT(movedBy(framesPerStep * 3 / 2), 0) << each.name << ": moves on between its steps";
            EXPECT_LT(movedBy(framesPerStep * 3 / 2), options.step) << each.name;
            // A glide that the next step cuts short loses nothing: the line keeps the steps' pace.
            EXPECT_NEAR(movedBy(framesPerStep * 16) - movedBy(framesPerStep * 8), 8 * options.step, 0.5) << each.name;
        } else {
            EXPECT_EQ(movedBy(framesPerStep / 2), 0) << each.name;
            EXPECT_EQ(movedBy(framesPerStep), options.step) << each.name;
        }
        ticker->remove();
    }
}

TEST_F(Tickers, AppendedTextsFollowThoseOnTheLineAndStartTheStepsAnew) {
    const auto ticker =
        root.add(make<gUI::Ticker>(gUI::TickerOptions{.size = strip, .step = 5, .interval = 20ms}), place);
    ticker->append({"甲乙丙"});
    wait(50ms);
    // The vector is a temporary, but the ticker keeps its nodes, so the reference stays valid.
    const Node& first = *texts(*ticker).front();
    // Two steps of 5 fit into 50 ms, with 10 ms of the third interval already gone. Without a
    // fresh start, the step after the append would come 10 ms too soon.
    EXPECT_EQ(leftOf(first), rightEdge - 10);

    ticker->append({"丁戊"});
    const Node& second = *texts(*ticker).back();
    // No gap is given here, so the distance between the texts is the default, 40.
    EXPECT_DOUBLE_EQ(leftOf(second), leftOf(first) + first.width() + 40);
    wait(10ms);
    EXPECT_EQ(leftOf(first), rightEdge - 10) << "the next step is a whole interval after the append";
    wait(10ms);
    EXPECT_EQ(leftOf(first), rightEdge - 15);
}

}  // namespace
}  // namespace tavorin
