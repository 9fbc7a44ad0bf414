#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <numeric>
#include <random>

#include "engine/draw/decoders.h"

namespace tavorin {
namespace {

TEST(Decoders, RunWorkOffTheCallingThreadAndHandBackEachResult) {
    Decoders decoders;
    const auto caller = std::this_thread::get_id();
    std::vector<std::future<std::pair<int, bool>>> results;
    results.reserve(40);
    for (int each = 0; each < 40; ++each) {
        results.push_back(
            decoders.run([each, caller] { return std::pair(each * each, std::this_thread::get_id() != caller); }));
    }
    for (int each = 0; each < 40; ++each) EXPECT_EQ(results[each].get(), std::pair(each * each, true));
}

/// Work for more than there are threads, each waiting for `held`, so that what is run after it stays queued.
std::vector<std::future<void>> holdEveryThread(Decoders& decoders, const std::shared_future<void>& held) {
    std::vector<std::future<void>> results;
    results.reserve(48);
    for (int each = 0; each < 8; ++each) results.push_back(decoders.run([held] { held.wait(); }));
    return results;
}

TEST(Decoders, RunWhatComesFirstBeforeAllThatIsQueued) {
    Decoders decoders;
    std::promise<void> release;
    std::vector<std::future<void>> later = holdEveryThread(decoders, release.get_future().share());
    std::atomic<int> laterStarted = 0;
    for (int each = 0; each < 40; ++each) {
        later.push_back(decoders.run([&laterStarted] {
            ++laterStarted;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }));
    }
    auto first = decoders.runFirst([&laterStarted] { return laterStarted.load(); });
    release.set_value();
    // The threads freed with the one that takes it may each take some of the others before it runs.
    EXPECT_LT(first.get(), 20);
    for (auto& each : later) each.get();
    EXPECT_EQ(laterStarted, 40);
}

TEST(Decoders, RunTheLargestOfWhatComesFirstBeforeTheSmaller) {
    Decoders decoders;
    std::promise<void> release;
    std::vector<std::future<void>> results = holdEveryThread(decoders, release.get_future().share());
    // A thread that had not yet taken its hold would take the first of these as soon as it came.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::array<int, 40> sizes{};
    std::iota(sizes.begin(), sizes.end(), 0);
    std::ranges::shuffle(sizes, std::mt19937(7));
    // Noted without a lock, for which a thread that had taken its work could wait behind the others for long.
    std::atomic<int> next = 0;
    std::array<int, 40> order{};
    for (const int size : sizes) results.push_back(decoders.runFirst([&, size] { order[next++] = size; }, size));
    release.set_value();
    for (auto& each : results) each.get();
    ASSERT_EQ(next, 40);
    // The threads freed together take the next ones in any order, and a thread may be held up between taking its work
    // and noting it, on a busy machine for all the rest: a few pairs come out of order, where taken as they came, half
    // of them would.
    int outOfOrder = 0;
    for (int first = 0; first < 40; ++first) {
        for (int second = first + 1; second < 40; ++second) outOfOrder += order[first] < order[second];
    }
    EXPECT_LT(outOfOrder, 40 * 39 / 2 / 5);
}

TEST(Decoders, HurriedWorkGoesBeforeTheRestOfWhatWasQueued) {
    Decoders decoders;
    std::promise<void> release;
    std::vector<std::future<void>> results = holdEveryThread(decoders, release.get_future().share());
    std::array<int, 40> keys{};
    std::mutex mutex;
    std::vector<int> order;
    for (int each = 0; each < 40; ++each) {
        results.push_back(decoders.run(
            [&, each] {
                const std::scoped_lock lock(mutex);
                order.push_back(each);
            },
            &keys[each]));
    }
    decoders.hurry(&keys[39]);
    decoders.hurry(&keys[39]);  // Moved already: nothing to do.
    decoders.hurry(nullptr);
    release.set_value();
    for (auto& each : results) each.get();
    ASSERT_EQ(order.size(), 40u);
    // Each thread freed may take one of the others before it.
    EXPECT_LT(std::ranges::find(order, 39) - order.begin(), 8);
}

TEST(Decoders, StopWithoutRunningWhatIsStillQueued) {
    std::promise<void> release;
    std::atomic<int> runs = 0;
    std::vector<std::future<void>> results;
    std::thread releaser;
    {
        Decoders decoders;
        auto held = release.get_future().share();
        // Every thread waits, so that the rest is still queued when the threads are told to stop.
        for (int each = 0; each < 64; ++each) {
            results.push_back(decoders.run([held, &runs] {
                held.wait();
                ++runs;
            }));
        }
        releaser = std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            release.set_value();
        });
    }
    releaser.join();
    EXPECT_LT(runs, 64);
    EXPECT_THROW(results.back().get(), std::future_error);
}

}  // namespace
}  // namespace tavorin
