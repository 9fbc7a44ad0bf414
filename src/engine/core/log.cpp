/*
 * Both kinds of line end in one function, which picks the sink or stderr.
 */
#include "engine/core/log.h"

namespace tavorin::logs {
namespace {

void write(const LogLine& line) {
    // Asked first because `instance()` throws without a sink, and `guarded` logs from inside its
    // catch block.
    if (LogSink::exists()) {
        LogSink::instance().write(line);
    } else if (line.severity != Severity::debug) {
        fmt::print(stderr, "{}\n", line.text);
    }
}

}  // namespace

void debug(std::string_view text, std::source_location where) {
    write({Severity::debug, text, where});
}

void warning(std::string_view text, std::source_location where) {
    write({Severity::warning, text, where});
}

void error(std::string_view text, std::source_location where) {
    write({Severity::error, text, where});
}

}  // namespace tavorin::logs
