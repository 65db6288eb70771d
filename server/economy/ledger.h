#pragma once

#include "server/call.h"

// Every change of a balance goes through here, by the rules that the game applies to its own copy of the profile.

namespace zarn::server {

/// Experience brings its level-ups and their awards; a chest is lost when all slots are taken.
void Give(Call& call, const protocol::Awards& awards);

/// Refuses, with the code for that shortage, when the player has too little.
void Pay(Call& call, protocol::WithdrawKindEnum kind, int32_t amount);
void PayScrolls(Call& call, protocol::CurrencyType scroll, int32_t amount);

int32_t BonusCount(const protocol::UserProfileStructure& profile, protocol::BonusType bonus);

/// The heroes the player owns. A stored profile without the list no longer fits and is refused.
std::set<int16_t>& UnlockedSkins(protocol::UserProfileStructure& profile);

/// Never below 0, and never wrapping around.
int32_t SaturatedSum(int32_t balance, int64_t change);

}  // namespace zarn::server
