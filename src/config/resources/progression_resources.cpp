/*
 * Turns a talent's comma list into values that can be looked up by level.
 */
#include "config/resources/progression_resources.h"

#include <limits>

#include "config/parsing.h"

namespace zarn::config {

void TalentResource::Init() {
    levelUpgrades = ParseList<float>(levelUpgradesParams);
    // Shifts the list, so index 1 is level 1.
    levelUpgrades.insert(levelUpgrades.begin(), 0);
}

float TalentResource::GetCurLevelParam(int level) const {
    return HasLevel(level) ? levelUpgrades[level] : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace zarn::config
