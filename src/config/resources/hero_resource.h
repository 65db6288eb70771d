#pragma once

#include <string>

#include "config/sound_group.h"
#include "foundation/record/fields.h"

namespace zarn::config {

ZARN_ENUM(AttackType, Melee = 1, Range);

/// A hero that the player can play, and what it starts with.
struct HeroResource : SoundGroup {
    ZARN_RECORD(HeroResource);
    ZARN_FIELD(attackType, AttackType);
    ZARN_FIELD(id, int);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    /// The name of its skin.
    ZARN_FIELD(prefab, std::string);
    ZARN_FIELD(startPotionId, int);
    ZARN_FIELD(unarmedPotionId, int);
    ZARN_FIELD(passiveSkillId, int);
    /// The product that unlocks it; empty when it can't be bought.
    ZARN_FIELD(purchaseKey, std::string);
    ZARN_FIELD(soundsJson, std::string);
};

}  // namespace zarn::config
