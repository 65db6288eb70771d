#pragma once

#include "foundation/timing/tick_engine.h"

namespace zarn::services {

/// Holds the advertisement counters' place in the tick list. It has no work of its own, because the counters renew
/// themselves by date whenever they are read.
class DailyAdCountersService final : public Object, public ITickable {
public:
    void Tick(float) override {}
};

}  // namespace zarn::services
