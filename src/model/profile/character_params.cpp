/*
 * Writes the five bonuses as one line of names and values, in the order in which the struct
 * declares them.
 */
#include "model/profile/character_params.h"

#include "engine/core/format.h"

namespace zarn::model {

std::string CharacterParams::ToString() const {
    return Format("speedBonus: {0}, accelerationBonus: {1}, jumpHeightBonus: {2}, stunReduction: {3}, boostBonus: {4}",
                  speedBonus, accelerationBonus, jumpHeightBonus, stunReduction, boostBonus);
}

}  // namespace zarn::model
