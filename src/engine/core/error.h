#pragma once

#include <array>
#include <source_location>
#include <stdexcept>
#include <string>

namespace zarn::inline engine {

/// The base of our exceptions. It remembers where it was raised, for the console and for bug reports.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current());

    /// The raising line, followed by its callers in builds that can name them.
    std::string Trace() const;

private:
    std::source_location where_;
    std::array<void*, 12> callers_{};
    int callerCount_ = 0;
};

/// Where an exception came from, as far as it knows. Empty for exceptions that are not ours.
std::string TraceOf(const std::exception& exception);

/// Writes the exception being handled to the console. `boundary` stands in when it doesn't know its own origin.
void ReportCurrentException(std::source_location boundary = std::source_location::current());

/// Runs one engine callback: an exception ends it and goes to the console, and the frame goes on.
template <class Function>
bool Guarded(Function&& function, std::source_location boundary = std::source_location::current()) {
    try {
        function();
        return true;
    } catch (...) {
        ReportCurrentException(boundary);
        return false;
    }
}

}  // namespace zarn::inline engine
