#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "foundation/bytes.h"

namespace zarn::inline foundation {

class DebugManifold;

/// The game's log: every entry goes to logs/Zarnfolk.log, and most to the console too. Any thread may write to it.
class MobileLogger {
public:
    /// Start-up names the persistent data folder; earlier lines wait in memory. One that can't be written is a warning.
    static void Open(const std::filesystem::path& dataFolder);
    /// Writes what is still waiting. This also happens at exit.
    static void Close();

    static void log(std::string_view message, bool writeToVorlaLog = true);
    static void log(const DebugManifold& manifold);
    /// One line of semicolon-separated values, after the time.
    template <class... Args>
    static void logManifold(std::string_view name, int64_t frame, const Args&... args) {
        logTimed((Format("{0};{1}", name, frame) + ... + (';' + ToText(args))));
    }

    // These two always show on the console as plain lines. The flag raises them as a warning or an error as well.
    static void logWarning(std::string_view message, bool writeToVorlaLog = false);
    static void logError(std::string_view message, bool writeToVorlaLog = false);
    /// Without the flag this goes to the file alone.
    static void logError(std::string_view message, const std::exception& e, bool writeToVorlaLog = false);

    static void flush();
    static Bytes readAllLog();

private:
    static void logTimed(const std::string& values);
};

/// The exception's class, message and origin.
std::string ExceptionText(const std::exception& exception);
/// Writes a caught exception to the console as an exception.
void LogException(const std::exception& exception);

}  // namespace zarn::inline foundation
