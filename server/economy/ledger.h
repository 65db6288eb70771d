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

/// The energy that a check-in leaves the player with. The device is right about what it spent and restored, but knows
/// nothing of the energy of an answer that never reached it, such as a purchase cut off on its way back; `held`, the
/// record of the last check-in answer that the device holds, counts the server's changes that it has heard of since.
int32_t EnergyOnCheckIn(const Player& player, const std::optional<protocol::SimpleProfileStructure>& held,
                        int32_t reported);
/// Keeps what a check-in answer tells the device of its energy, for the check-ins that come after it.
void RememberEnergyAnswer(Call& call);

/// Never below 0, and never wrapping around.
int32_t SaturatedSum(int32_t balance, int64_t change);

}  // namespace zarn::server
