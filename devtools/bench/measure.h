#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "rig/rig.h"

/// Each benchmark runs once and leaves its figures in the state's counters, which are printed as `name value` lines.
#define FIGURES(function) BENCHMARK(function)->Iterations(1)

namespace tavorin::bench {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that the whole process has spent so far, on all of its threads, the graphics driver's own among
/// them: what it costs the machine, where the wall clock says how soon it is done.
inline double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What a piece of work takes: wall-clock milliseconds, and the processor's over all of the process's threads.
struct Cost {
    double wall = 0, processor = 0;
};

template <class Work>
Cost costOf(Work&& work) {
    const double processor = processorMilliseconds();
    const double wall = millisecondsOf(work);
    return {wall, processorMilliseconds() - processor};
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// The ratios of the median costs. The two take turns, so that whatever else the machine does hits both alike.
template <class First, class Second>
Cost costRatio(int rounds, First&& first, Second&& second) {
    std::vector<double> firstWall, secondWall, firstProcessor, secondProcessor;
    for (int round = 0; round < rounds; ++round) {
        const Cost one = costOf(first), other = costOf(second);
        firstWall.push_back(one.wall), firstProcessor.push_back(one.processor);
        secondWall.push_back(other.wall), secondProcessor.push_back(other.processor);
    }
    return {median(firstWall) / median(secondWall), median(firstProcessor) / median(secondProcessor)};
}

/// Of the wall clock alone.
template <class First, class Second>
double timeRatio(int rounds, First&& first, Second&& second) {
    return costRatio(rounds, first, second).wall;
}

/// Starts this program again with the arguments after its name, and the standard streams that `actions` gives it.
pid_t startAgain(std::vector<std::string> arguments, const posix_spawn_file_actions_t* actions = nullptr);

/// Waits for a child to end: its exit code, or 1 when it did not exit of itself.
int exitCodeOf(pid_t child);

using rig::currentRenderer;
using rig::finishDrawing;

/// Starts the client as `tavorin` does, and prints a line at its first frame.
void runUntilFirstFrame(const char* dataFolder);

}  // namespace tavorin::bench
