#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "bench/measure.h"
#include "bench/serverLoad.h"

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) fmt::print("{} {:.4g}\n", name, counter.value);
            // Which case a worst figure was found in.
            if (!run.report_label.empty()) fmt::print("# {}\n", run.report_label);
        }
    }
};

/// Runs each benchmark in a process of its own, one after another, so that each reads as it does alone: what one left
/// behind, its heap, the kept blocks of pictures and the driver's warm memory, moved the figures of those after it.
int runEachApart() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> names;
    {
        const std::string listing = fmt::format("'{}' --benchmark_list_tests", program);
        FILE* list = popen(listing.c_str(), "r");
        if (!list) throw std::runtime_error("cannot list the benchmarks");
        char line[256];
        while (std::fgets(line, sizeof line, list)) {
            const std::string_view name(line);
            names.emplace_back(name.substr(0, name.find_first_of("/\n")));
        }
        if (pclose(list) != 0 || names.empty()) throw std::runtime_error("cannot list the benchmarks");
    }
    for (const std::string& name : names) {
        const pid_t child = tavorin::bench::startAgain({fmt::format("--benchmark_filter=^{}/", name)});
        if (const int code = tavorin::bench::exitCodeOf(child); code != 0) return code;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--first-frame") {
            tavorin::bench::runUntilFirstFrame(argv[2]);
            return 0;
        }
        if (argc == 6 && std::string_view(argv[1]) == "--server-load") {
            return tavorin::bench::runLoadCommand(argv[2], argv[3], argv[4], argv[5]);
        }
        if (argc == 1) return runEachApart();
        benchmark::Initialize(&argc, argv);
        if (argc > 1) throw std::runtime_error(fmt::format("unknown option {}; try --help", argv[1]));
        FigureReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavorin-bench: {}\n", error.what());
        return 1;
    }
}
