#pragma once

#include "protocol/profile/check_in.h"
#include "server/call.h"

namespace zarn::server {

/// Credits the runs of a check-in that have not been credited before. The profile must bear the new `checkInTime`.
void CreditRuns(Call& call, const protocol::CheckInRequest& request);

}  // namespace zarn::server
