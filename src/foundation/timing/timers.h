#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/system.h"

namespace zarn::inline foundation {

/// Keeps named actions from happening too often, by the steady clock: moving the device's clock changes no gap.
class Timers final : public System {
public:
    /// Notes that the action has just happened.
    static void Update(const std::string& action);
    /// True, and noted, unless the action happened within the last `interval` milliseconds.
    static bool CheckAndUpdate(const std::string& action, int64_t interval);

private:
    std::map<std::string, int64_t> actionTimers_;
};

}  // namespace zarn::inline foundation
