/*
 * Routes log lines to their destinations. A line enters through `record`, has its secrets masked,
 * and goes to the earlier sink or else the console, then to the output file in a debug build, and
 * to the error file if it is an error. On a staff account an error also opens a dialog that offers
 * to upload both files. The error file is emptied once its own upload completes, while the output
 * file starts afresh with each construction.
 */
#include "gamelib/gDebug.h"

#include <fmt/chrono.h>

#include "data/runtimeData.h"
#include "engine/core/time.h"
#include "engine/display/scenes.h"
#include "engine/io/folders.h"
#include "engine/system/callTrace.h"
#include "gamelib/gNet.h"
#include "gamelib/gUI/textDialog.h"
#include "util/secrets.h"

namespace tavorin {
namespace {

constexpr const char* outputFile = "output.txt";
constexpr const char* errorFile = "error.txt";

// Before the runtime data exists this is false, so early debug lines go nowhere unless an earlier
// sink is there to take them.
bool isDebugBuild() {
    return RuntimeData::exists() && runtimeData().settings.canPrint;
}

bool isStaffAccount() {
    return RuntimeData::exists() && (runtimeData().isOperation == 1 || runtimeData().isTestAccount == 1);
}

std::string prefixOf(const std::source_location& where) {
    constexpr std::string_view sourceFolder = "src/";
    std::string_view file = where.file_name();
    // The search runs from the right, so the last "src/" counts:
    // "/work/src/app/src/gamelib/gDebug.cpp" becomes "gamelib/gDebug.cpp". A path without that
    // folder stays whole.
    if (const std::size_t start = file.rfind(sourceFolder); start != file.npos)
        file.remove_prefix(start + sourceFolder.size());
    return fmt::format("{}   {} >>>  ", file, where.line());
}

bool belongsOnConsole(Severity severity) {
    if (severity == Severity::error) return !isStaffAccount();  // They get the dialog instead.
    return severity == Severity::warning || isDebugBuild();
}

}  // namespace

Debug::Debug() {
    files::replace(folders().documents / outputFile, "");
    // Errors wait for their upload across runs. A run without any still has a file to send.
    if (const Path errors = folders().documents / errorFile; !files::exists(errors)) files::replace(errors, "");
}

void Debug::print(std::initializer_list<std::string_view> values, std::source_location where) {
    logs::debug(fmt::format("{}", fmt::join(values, "\t")), where);
}

void Debug::cleanError() {
    files::replace(folders().documents / errorFile, "");
}

void Debug::record(const LogLine& line) {
    if (line.severity == Severity::debug && !isDebugBuild() && !earlierSink_) return;
    // Masking comes before any output, and the steps below must use `text`, never `line.text`, to
    // keep secrets out of the files.
    const std::string text = maskSecrets(line.text);
    const std::string prefix = prefixOf(line.where);
    if (earlierSink_) {
        earlierSink_->write({.severity = line.severity, .text = text, .where = line.where});
    } else if (belongsOnConsole(line.severity)) {
        fmt::print(stderr, "{}{}\n", prefix, text);
    }
    if (isDebugBuild()) files::append(folders().documents / outputFile, fmt::format("{}\t{}\t\n", prefix, text));
    if (line.severity == Severity::error) recordError(text);
}

void Debug::recordError(std::string_view message) {
    const std::tm now = fmt::localtime(static_cast<std::time_t>(deviceClock().unixTime().count()));
    files::append(folders().documents / errorFile,
                  fmt::format("\n[{:%Y-%m-%d %H:%M:%S}]\t{}\t{}{}", now, scenes().currentName(), message, callTrace()));
    // The error is in the file by now, so returning here skips only the question. The flag stops
    // an error logged while the dialog is being built from opening another one.
    if (!isStaffAccount() || isAsking_) return;
    isAsking_ = true;
    guarded([this] {
        gUI::showTextOption(
            {.texts = {"異常出現，是否提交錯誤信息？"}, .okListener = {*this, [this] { uploadLogs(); }}});
    });
    isAsking_ = false;
}

void Debug::uploadLogs() {
    gNet().upload({.filename = outputFile});
    // Clearing hangs on completion, so the errors stay on disk until then.
    gNet().upload({.filename = errorFile, .onComplete = {*this, [this] { cleanError(); }}});
}

}  // namespace tavorin
