#include <fmt/format.h>

#include "bench/measure.h"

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

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--first-frame") {
            tavorin::bench::runUntilFirstFrame(argv[2]);
            return 0;
        }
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
