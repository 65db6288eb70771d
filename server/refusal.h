#pragma once

#include "net/command/error_enum.h"

namespace zarn::server {

/// Thrown by a handler that won't do what was asked. Whatever it had changed is undone, and the answer carries the
/// code.
struct Refusal {
    net::ErrorEnum code;
    std::string message;
};

inline void Require(bool condition, net::ErrorEnum code, std::string_view message = {}) {
    if (!condition) throw Refusal{code, std::string(message)};
}

}  // namespace zarn::server
