#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace zarn::inline foundation {

/// The server's clock: the last time it told us plus the real time since, whatever the device's clock says.
class ServerTimeSynchronization : public Object {
public:
    /// Unix seconds. The clock may jump either way.
    void Init(int64_t serverTime);
    /// The seconds that have passed since `Init`.
    int64_t TimeLeft() const;
    int64_t GetCurrentServerTime() const { return serverTime_ + TimeLeft(); }

private:
    int64_t serverTime_ = 0;
    float timeWhenReceiveServerTime_ = 0;
};

}  // namespace zarn::inline foundation
