#pragma once

#include <source_location>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/event.h"
#include "engine/core/type_name.h"

namespace zarn::inline foundation {

class AssertionException : public Error {
public:
    using Error::Error;
};

/// Checks that stay on in every build.
class Assertion {
public:
    /// Gives the stack trace, which begins with the failing function's name, and the message. Subscribe on the main
    /// thread, before others run.
    static inline Event<std::string_view, std::string_view> OnAssertionFailed;
    /// While off, a failed assertion only raises the event.
    static inline bool RaiseExceptions = true;

    static void IsTrue(bool condition, std::string_view message = {},
                       std::source_location where = std::source_location::current()) {
        if (condition) return;
        const AssertionException failure(std::string(message), where);
        if (OnAssertionFailed.HasListeners())
            OnAssertionFailed.Emit(FunctionName(where) + ' ' + failure.Trace(), message);
        if (RaiseExceptions) throw failure;
    }

    static void IsFalse(bool condition, std::string_view message = {},
                        std::source_location where = std::source_location::current()) {
        IsTrue(!condition, message, where);
    }
};

}  // namespace zarn::inline foundation
