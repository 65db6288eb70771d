/*
 * Records where an error was raised and turns that into text for the console. The constructor
 * stores raw return addresses only, and naming them waits until a trace is asked for.
 */
#include "engine/core/error.h"

#include <execinfo.h>
#include <fmt/format.h>

#include "engine/core/console.h"

// Present only when a sanitiser's runtime is linked in.
extern "C" [[gnu::weak]] void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, size_t size);

namespace zarn::inline engine {
namespace {

std::string Describe(const std::source_location& where) {
    return fmt::format("at {}:{}", where.file_name(), where.line());
}

}  // namespace

Error::Error(const std::string& message, std::source_location where) : std::runtime_error(message), where_(where) {
    // The weak symbol's address is null when no sanitiser runtime is linked. The count then stays
    // 0, which also keeps `Trace` from calling through it.
    if (__sanitizer_symbolize_pc) callerCount_ = backtrace(callers_.data(), static_cast<int>(callers_.size()));
}

std::string Error::Trace() const {
    std::string trace = Describe(where_);
    for (int i = 0; i < callerCount_; ++i) {
        char line[512] = {};
        __sanitizer_symbolize_pc(callers_[i], "%s:%l", line, sizeof line);
        const std::string_view caller = line;
        // Drops frames from include directories and those without a line number, which come out as
        // ":0".
        if (caller.find("/include/") == caller.npos && !caller.ends_with(":0")) trace += fmt::format("\n  {}", caller);
    }
    return trace;
}

std::string TraceOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const Error*>(&exception);
    return error ? error->Trace() : std::string();
}

void ReportCurrentException(std::source_location boundary) {
    try {
        // Rethrows to recover the exception's type, so this must run inside a catch block; with no
        // exception in flight, `throw;` terminates the program.
        throw;
    } catch (const std::exception& exception) {
        const std::string trace = TraceOf(exception);
        Console::Write(LogType::Exception, exception.what(), trace.empty() ? Describe(boundary) : trace);
    } catch (...) {
        Console::Write(LogType::Exception, "Unknown exception", Describe(boundary));
    }
}

}  // namespace zarn::inline engine
