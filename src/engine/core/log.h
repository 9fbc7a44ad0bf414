#pragma once

#include <fmt/format.h>

#include <exception>
#include <source_location>
#include <string_view>

#include "engine/core/module.h"

namespace tavorin {

enum class Severity {
    debug,    ///< Of interest in a debug build only.
    warning,  ///< A fault of the build that the client survives: a missing picture, sound or glyph.
    error,    ///< An exception that nothing handled.
};

struct LogLine {
    Severity severity;
    std::string_view text;
    std::source_location where;
};

/// Where log lines go. The newest sink gets them; without one, warnings and errors go to the console.
class LogSink : public Module<LogSink> {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogLine& line) = 0;
};

namespace logs {

void debug(std::string_view text, std::source_location where = std::source_location::current());
void warning(std::string_view text, std::source_location where = std::source_location::current());
void error(std::string_view text, std::source_location where = std::source_location::current());

}  // namespace logs

/// Runs one callback of the loop. An exception is a programming error: it is recorded, and the loop goes on.
template <class Function>
void guarded(Function&& function, std::source_location where = std::source_location::current()) {
    try {
        function();
    } catch (const std::exception& exception) {
        logs::error(exception.what(), where);
    }
}

}  // namespace tavorin
