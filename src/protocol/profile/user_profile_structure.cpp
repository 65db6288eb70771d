/*
 * Fills the short profile record from the full one, field by field and without conversion.
 */
#include "protocol/profile/user_profile_structure.h"

namespace zarn::protocol {

// The list covers every field of the record; one added to the record must be copied here too, or
// it keeps its default.
SimpleProfileStructure::SimpleProfileStructure(const UserProfileStructure& fullProfile)
    : id(fullProfile.id),
      loginTime(fullProfile.loginTime),
      checkInTime(fullProfile.checkInTime),
      level(fullProfile.level),
      exp(fullProfile.exp),
      coins(fullProfile.coins),
      credits(fullProfile.credits),
      energy(fullProfile.energy),
      energyUpdateTime(fullProfile.energyUpdateTime),
      talentUpgradeCount(fullProfile.talentUpgradeCount),
      equipment(fullProfile.equipment),
      currentHeroId(fullProfile.currentHeroId),
      abGroup(fullProfile.abGroup) {}

}  // namespace zarn::protocol
