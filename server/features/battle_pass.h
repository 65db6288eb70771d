#pragma once

#include "server/call.h"

namespace zarn::server {

/// Gives the player a fresh pass when a new season has begun, with the rewards that the old one still held, which
/// go out in a push ahead of the answer.
void RenewPass(Call& call);
/// The season of the player's pass.
protocol::BattleSeason SeasonOf(const Call& call);
/// Every season's task is to clear stages.
void AdvancePass(Call& call, int stagesCleared);

}  // namespace zarn::server
