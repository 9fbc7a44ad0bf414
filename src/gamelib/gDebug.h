#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/log.h"

namespace tavorin {

/// Keeps the two logs of the documents folder: "output.txt", every line of a debug build, and "error.txt", every
/// unhandled error of any build. No secret reaches either.
///
/// A sink that was there before this module, such as a test's, goes on getting every line, in place of the console.
class Debug : public Module<Debug> {
public:
    Debug();

    /// One log line of several values.
    void print(std::initializer_list<std::string_view> values,
               std::source_location where = std::source_location::current());
    void cleanError();

private:
    struct Sink final : LogSink {
        void write(const LogLine& line) override { Debug::instance().record(line); }
    };

    void record(const LogLine& line);
    void recordError(std::string_view message);
    void uploadLogs();

    LogSink* const earlierSink_ = LogSink::exists() ? &LogSink::instance() : nullptr;
    Sink sink_;
    bool isAsking_ = false;  // An error in building the dialog is recorded, but asks nothing in its turn.
};

inline Debug& gDebug() {
    return Debug::instance();
}

}  // namespace tavorin
