/*
 * Gives the game one shared log file and copies entries to the console on request. The public
 * methods build a line and pass it through `log`, which appends to the `LogFile` and may also
 * write a plain console line. Entries made before `Open` wait in the `LogFile`, within its memory
 * limit. Console entries of the exception type come from `LogException` alone, which matters
 * because `DebugUtils` reports those.
 */
#include "foundation/logging/mobile_logger.h"

#include <cstdlib>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "foundation/logging/debug_manifold.h"
#include "foundation/logging/log_file.h"

namespace zarn::inline foundation {
namespace {

constexpr std::string_view kFolderName = "logs";
constexpr std::string_view kFileName = "Zarnfolk.log";

// Closed at exit but never destroyed, since other threads may still be logging then.
LogFile& File() {
    // The comma expression registers `Close` with `atexit` and then yields the new object.
    // Initialising a local static happens once even if several threads arrive together, so `Close`
    // is registered once here.
    static LogFile* const file = (std::atexit(MobileLogger::Close), new LogFile);
    return *file;
}

}  // namespace

void MobileLogger::Open(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / kFolderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Opening goes on regardless: the `LogFile` keeps working in memory and gives its own warning
    // when a write fails.
    if (error) Console::LogWarning("MobileLogger can't create directory >>> False");
    Console::LogWarning("MobileLogger file >>> " + (folder / kFileName).string());
    File().Open(folder / kFileName);
}

void MobileLogger::Close() {
    File().Close();
}

void MobileLogger::log(std::string_view message, bool writeToVorlaLog) {
    File().Append(message);
    if (writeToVorlaLog) Console::Log(message);
}

void MobileLogger::log(const DebugManifold& manifold) {
    log(manifold.toCsvString());
}

void MobileLogger::logTimed(const std::string& values) {
    // Milliseconds or not, the time is whatever `DateTimeUtils::now` returns, and it becomes the
    // first column, ahead of the name and frame from `logManifold`.
    log(Format("{0};{1}", DateTimeUtils::now(), values));
}

void MobileLogger::logWarning(std::string_view message, bool writeToVorlaLog) {
    // This call already shows the prefixed line on the console; the flag adds a second entry
    // there, without the prefix.
    log(Format("WARNING: {0}", message));
    if (writeToVorlaLog) Console::LogWarning(message);
}

void MobileLogger::logError(std::string_view message, bool writeToVorlaLog) {
    log(Format("ERROR: {0}", message));
    if (writeToVorlaLog) Console::LogError(message);
}

void MobileLogger::logError(std::string_view message, const std::exception& e, bool writeToVorlaLog) {
    const bool hasMessage = !IsBlank(message);
    // Passes false to keep the entry off the console, which lets `DebugUtils` log a failed report
    // without setting off another. A blank message gets no line break, so the exception's text
    // follows on the same line.
    log(Format("ERROR: {0}{1}{2}", message, hasMessage ? "\n" : "", ExceptionText(e)), false);
    if (!writeToVorlaLog) return;
    if (hasMessage) Console::LogError(message);
    // Written as an exception, so with the flag set it also reaches the handler that `DebugUtils`
    // has on the console.
    LogException(e);
}

void MobileLogger::flush() {
    File().Flush();
}

Bytes MobileLogger::readAllLog() {
    return File().ReadAll();
}

std::string ExceptionText(const std::exception& exception) {
    const std::string trace = TraceOf(exception);
    // `typeid` on a reference to a polymorphic class gives the class actually thrown, not
    // `std::exception`. The line break is left out when there is no trace.
    return Format("{0}: {1}{2}{3}", TypeName(typeid(exception)), exception.what(), trace.empty() ? "" : "\n", trace);
}

void LogException(const std::exception& exception) {
    // Message and trace are passed separately, so that a listener can take the place of failure
    // from the trace.
    Console::Write(LogType::Exception, exception.what(), TraceOf(exception));
}

}  // namespace zarn::inline foundation
