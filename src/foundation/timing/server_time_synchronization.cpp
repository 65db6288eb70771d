#include "foundation/timing/server_time_synchronization.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace zarn::inline foundation {

void ServerTimeSynchronization::Init(int64_t serverTime) {
    serverTime_ = serverTime;
    timeWhenReceiveServerTime_ = static_cast<float>(Time::RealTime());
    Console::Log("Server time: " + ToText(serverTime_));
    Console::Log("Time sice startup: " + ToText(timeWhenReceiveServerTime_));
}

int64_t ServerTimeSynchronization::TimeLeft() const {
    return RoundToInt(static_cast<float>(Time::RealTime()) - timeWhenReceiveServerTime_);
}

}  // namespace zarn::inline foundation
