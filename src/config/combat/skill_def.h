#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/cfg.h"
#include "config/combat/combat_classes.h"
#include "config/sound_group.h"

namespace zarn::config {

struct SkillDef;
/// A copy of a definition shares these skills with its source.
using SkillDefs = std::vector<std::shared_ptr<SkillDef>>;

ZARN_ENUM(CreatureEffectType, None, Shields, Incorporeal, Immunity);

/// What a skill fires.
struct MissileDef {
    static constexpr float DefaultMaxLifetime = 5;
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    std::string prefab;
    float speed = 0;  ///< Units a second.
    bool ignoresWalls = false;
    bool ignoresBorders = false;  ///< Only together with `ignoresWalls`.
    bool ignoresCreatures = false;
    bool unlimitedHeight = false;
    float damageRadius = kUnset;  ///< When set, the missile explodes as it is destroyed.
    float knockback = kUnset;
    float maxLifetime = DefaultMaxLifetime;  ///< Seconds.
    bool lifetimeFitsTarget = false;
    float lifetimeAdjustment = 0;  ///< Seconds added to a fitted lifetime.
    float gravity = 9.8f;
    bool randomLifetimeAdjustment = false;
    float moveStartDelay = 0;  ///< Seconds.
    bool returning = false;
    std::string prefabOnDestroy;  ///< A damage zone left where the missile ends.
    std::string movementType;     ///< Empty for straight flight.
    /// A copy has its own, so that its overrides leave its source alone.
    CfgRecord movementParams;
    SkillDefs skillsOnDestroy;
};

/// The extra rule that a weapon gains from epic rarity on.
struct WeaponFeatureDef {
    std::string descriptionKey;
    std::optional<FeatureClass> controllClass;
    std::vector<float> values;  ///< Epic, ancient, legendary.
    CfgRecord customParams;
};

/// One weapon or monster skill. Every skill instance made from it shares it and none changes it.
struct SkillDef : SoundGroup {
    int id = 0;
    std::string name;
    int damage = 125;
    float range = 20;
    std::vector<float> attackTimeStamps;  ///< Seconds after the start, ascending.
    float totalTime = 0;                  ///< Seconds that one use lasts.
    float cooldownTime = 0;               ///< Seconds.
    bool cooldownOnStart = false;
    bool repeatable = false;  ///< Restarts by itself.
    std::optional<SkillClass> skillType;
    std::optional<MissileDef> missileDef;
    bool aimFollowsTarget = false;
    bool targetHeroByDefault = false;
    CfgRecord customParams;
    CreatureEffectType effectType = CreatureEffectType::None;
    uint8_t animationTypeId = 0;
    std::optional<WeaponFeatureDef> weaponFeatureDef;

    /// A copy that is not repeatable and has no feature.
    SkillDef Clone() const;
    std::string ToString() const;
};

/// A hero's charged special attack. Its id is that of an amulet.
struct ActiveSkillDef : SoundGroup {
    int id = 0;
    int requiredCharge = 0;
    std::optional<ActiveSkillClass> skillType;
    CfgRecord customParams;

    std::string ToString() const;
};

}  // namespace zarn::config
