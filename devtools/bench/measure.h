#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

/// Each benchmark runs once and leaves its figures in the state's counters, which are printed as `name value` lines.
#define FIGURES(function) BENCHMARK(function)->Iterations(1)

namespace tavorin::bench {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// The ratio of the median times. The two take turns, so that whatever else the machine does hits both alike.
template <class First, class Second>
double timeRatio(int rounds, First&& first, Second&& second) {
    std::vector<double> firstTimes, secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(millisecondsOf(first));
        secondTimes.push_back(millisecondsOf(second));
    }
    return median(firstTimes) / median(secondTimes);
}

/// Starts this program again with the arguments after its name, and the standard streams that `actions` gives it.
pid_t startAgain(std::vector<std::string> arguments, const posix_spawn_file_actions_t* actions = nullptr);

/// Waits for a child to end: its exit code, or 1 when it did not exit of itself.
int exitCodeOf(pid_t child);

/// Waits until the graphics driver has finished everything that was drawn.
void finishDrawing();

/// Starts the client as `tavorin` does, and prints a line at its first frame.
void runUntilFirstFrame(const char* dataFolder);

}  // namespace tavorin::bench
