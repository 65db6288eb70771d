#pragma once

#include "engine/core/ordered_map.h"
#include "server/call.h"

namespace zarn::server {

// Videos as a means of payment. Both limits count by a product's payment name, so a family shares them.

/// Refuses while the wait after the last one runs.
void PayWithVideo(Call& call, const std::string& namePayment);
/// Refuses when the day's allowance is used up. `localTime` is the player's, as "yyyy-MM-dd HH:mm:ss".
void PayWithDailyVideo(Call& call, const std::string& namePayment, std::string_view localTime);
/// The allowance of every family that has one.
OrderedMap<std::string, int32_t> DailyVideoLimits(const Call& call);

}  // namespace zarn::server
