/*
 * Builds a hero's combat numbers and race bonuses from defaults, talent values and the definitions
 * of worn items. Both loaders reach the items through `WithWorn`, which finds the item, checks its
 * kind and passes on its level. For combat the order counts: talents raise `equipBonus`, which the
 * weapon, armour, belt and ring then read, and the weapon assigns values that belt and ring
 * multiply. Rolled properties are a separate step, which `ItemPropertyService` adds to parameters
 * already made. Without a hero or initialized tables the loaders return the talent part alone.
 */
#include "model/profile/params_loaders.h"

#include <algorithm>

#include "config/combat/config_repository.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"

namespace zarn::model {

using namespace config;
using protocol::EquipmentType;
using protocol::HeroStructure;
using protocol::TalentType;

namespace {

constexpr float kPercent = 0.01f;
/// Fighting at arm's length means taking more hits, so each one hurts less.
constexpr int kMeleeDamageReduction = 60;

/// Calls `apply(definition, level)` for the item in a slot, unless that is empty or holds something else.
template <class Resource, class Function>
void WithWorn(const HeroStructure& hero, EquipmentType slot, const ResourceManager& resources, std::string_view role,
              Function apply) {
    const protocol::EquipmentItem* item = hero.GetEquipmentItem(slot);
    if (!item) return;
    // The cast to a pointer gives null for a definition of another kind, so a misplaced item is
    // logged and adds nothing instead of being read as the wrong type.
    if (const auto* resource = dynamic_cast<const Resource*>(&resources.GetCurrencyResource(item->currency))) {
        apply(*resource, item->level);
    } else {
        Console::LogError(Format("Could not find {0} resource with id {1}", role, item->currency));
    }
}

/// An equipment percentage as a fraction, raised by the talent for equipment.
float Share(const HeroParams& params, float percentage) {
    // With an `equipBonus` of 1.5, a percentage of 20 becomes 0.3.
    return params.equipBonus * percentage / 100;
}

// `skill` may be null; the weapon then keeps the default base speed and gets no melee reduction.
void ApplyWeapon(const PotionResource& weapon, int level, const SkillDef* skill, HeroParams& params) {
    float baseSpeed = HeroParams::kBaseAttackSpeed;
    if (skill) baseSpeed = Cfg::GetFloat(skill->customParams, "baseSpeed", baseSpeed);
    // Weapon damage stays apart from `baseDamage`, and the fraction is cut off: an attack of 33 at
    // an `equipBonus` of 1.5 adds 49.
    params.weaponDamage += TruncateToInt(params.equipBonus * static_cast<float>(weapon.GetAttack(level)));
    params.damageModifier *= weapon.damageModifier;
    // Assigned, not multiplied, so the weapon replaces the default speed. What the talents gave is
    // kept, because it sits in `attackSpeedBonus`.
    params.attackSpeed = baseSpeed * weapon.attackSpeed;
    // The percentage counts on top of 1, and the default is the floor: at an `equipBonus` of 1, a
    // `critDamage` of 150 gives 2.5, while 50 would give 1.5 and so leaves 2.
    params.critBonus = std::max(HeroParams::kBaseCritBonus, Share(params, weapon.critDamage) + 1);
    // A skill without a missile marks a melee weapon.
    if (skill && !skill->missileDef) params.generalDamageReductionFixed += kMeleeDamageReduction;
}

void ApplyArmor(const SocksResource& armor, int level, HeroParams& params) {
    // These points are in place before belt and ring scale `maxHp`, so those two raise the
    // armour's share as well.
    params.maxHp += TruncateToInt(params.equipBonus * static_cast<float>(armor.GetMaxHp(level)));
    params.healBonus += Share(params, armor.healBonus);
    params.collisionDamageReduction += Share(params, armor.collisionsProtection);
    params.generalDamageReduction += Share(params, armor.damageProtection);
    params.missileDamageReduction += Share(params, armor.projectilesProtection);
    params.dodgeChance += Share(params, armor.dodgeBonus);
}

void ApplyAccessory(const AccessoryResource& item, int level, HeroParams& params) {
    // Belt and ring both come through here, so their percentages compound: at an `equipBonus` of
    // 1, 600 hit points with 25 percent on each become 750, then 937 after truncation.
    params.maxHp = TruncateToInt((Share(params, item.hpBonus) + 1) * static_cast<float>(params.maxHp));
    // Multiplies what `ApplyWeapon` assigned. Run before the weapon, this factor would be
    // overwritten.
    params.critBonus *= Share(params, item.critBonus) + 1;
    params.dodgeChance += Share(params, item.dodgeBonus);
    // The bonuses against kinds of target are points that depend on the item's level, and they are
    // rounded to the nearest, unlike the hit points above.
    params.airBonus += RoundToInt(params.equipBonus * item.GetDamageAirBonus(level));
    params.groundBonus += RoundToInt(params.equipBonus * item.GetDamageGroundBonus(level));
    params.meleeBonus += RoundToInt(params.equipBonus * item.GetDamageMeleeBonus(level));
    params.rangedBonus += RoundToInt(params.equipBonus * item.GetDamageRangedBonus(level));
    params.attackSpeedBonus += Share(params, item.attackSpeed);
    params.coinBonus += Share(params, item.obtainedCoinsBonus);
}

void ApplyAmulet(const AmuletResource& amulet, int level, HeroParams& params) {
    // The amulet's numbers skip `Share`, so `equipBonus` doesn't raise them: a bonus of 15 is 0.15
    // whatever the talents are. The elemental points are assigned, the rest are added.
    params.elementalBonus = amulet.GetElementalDamage(level);
    params.bossDamageModifier += static_cast<float>(amulet.bossDamageBonus) * kPercent;
    params.bossDamageReduction += static_cast<float>(amulet.bossDamageReduction) * kPercent;
    params.heartChanceBonus += static_cast<float>(amulet.heartChanceBonus) * kPercent;
    params.sphereDamageBonus += static_cast<float>(amulet.sphereDamageBonus) * kPercent;
}

/// Null for the properties of weapon kinds that the game doesn't have.
float HeroParams::* FieldOf(protocol::ItemPropertyKind property) {
    using enum protocol::ItemPropertyKind;
    // Fields that start at 1 and fields that start at 0 can share one addition: 0.05 turns a
    // `coinBonus` of 1 into 1.05 and a `dodgeChance` of 0 into 0.05.
    switch (property) {
        case AttackSpeed: return &HeroParams::attackSpeedBonus;
        case CritChance: return &HeroParams::critChance;
        case CritDamage: return &HeroParams::critBonus;
        case GoldBonus: return &HeroParams::coinBonus;
        case BossDamage: return &HeroParams::bossDamageModifier;
        case HeartChance: return &HeroParams::heartChanceBonus;
        case DamageResist: return &HeroParams::generalDamageReduction;
        case BossDamageResist: return &HeroParams::bossDamageReduction;
        case MoveSpeed: return &HeroParams::moveSpeedModifier;
        case DodgeChance: return &HeroParams::dodgeChance;
        case FireDamage: return &HeroParams::fireDamageModifier;
        case FrostDamage: return &HeroParams::frostDamageModifier;
        case EnergyDamage: return &HeroParams::energyDamageModifier;
        case PoisonDamage: return &HeroParams::poisonDamageModifier;
        case MeleeDamage: return &HeroParams::meleeDamageModifier;
        case RangedDamage: return &HeroParams::rangedDamageModifier;
        case CollisionDamageRes: return &HeroParams::collisionDamageReduction;
        case MissileDamageRes: return &HeroParams::missileDamageReduction;
        default: return nullptr;
    }
}

// `percentageAt` selects which number of the definition to read at the item's level. The result is
// a fraction, 15 giving 0.15, and stays 0 when `WithWorn` finds no fitting item.
template <class Resource>
float RaceBonus(const HeroStructure& hero, EquipmentType slot, const ResourceManager& resources,
                float (Resource::*percentageAt)(int) const) {
    float bonus = 0;
    WithWorn<Resource>(hero, slot, resources, "weapon",
                       [&](const Resource& item, int level) { bonus = kPercent * (item.*percentageAt)(level); });
    return bonus;
}

}  // namespace

// The loader keeps references to both objects, so they have to outlive it.
HeroParamsLoader::HeroParamsLoader()
    : HeroParamsLoader(GameRegister::Get<ResourceManager>(), GameRegister::Get<ConfigRepository>()) {}

// The profile is passed twice over: once for the hero it describes and once as the provider of
// talent levels.
HeroParams HeroParamsLoader::FromUserProfile(const UserProfile& profile) const {
    return FromHeroStructure(profile.GetCurrentHeroStructure(), profile);
}

HeroParams HeroParamsLoader::FromHeroStructure(const OptionalHero& hero, const ITalentsProvider& talents) const {
    HeroParams params;
    // Talents go first because the equipment step reads `equipBonus`, and because belt and ring
    // also scale the hit points that talents add.
    ApplyTalents(talents, params);
    if (hero && resources_.IsInitialized()) ApplyHeroEquipment(*hero, params);
    return params;
}

void HeroParamsLoader::ApplyTalents(const ITalentsProvider& talents, HeroParams& params) const {
    // A talent without a value counts as 0 and so changes nothing. Some values are percentages,
    // divided by 100 below, and the others are whole points, cut to integers.
    const auto value = [&](TalentType type) { return TalentValue(talents, type, resources_).value_or(0); };
    params.moveSpeedModifier += value(TalentType::SPEED_BONUS) / 100;
    params.maxHp += TruncateToInt(value(TalentType::HEALTH));
    params.combatHeal += TruncateToInt(value(TalentType::HEALING));
    params.levelUpHeal += TruncateToInt(value(TalentType::LEADERSHIP));
    params.baseDamage += TruncateToInt(value(TalentType::ATTACK));
    params.attackSpeedBonus += value(TalentType::AGILITY) / 100;
    params.collisionDamageReduction += value(TalentType::IRON_SHIELD) / 100;
    params.critChance += value(TalentType::MASTERY) / 100;
    params.equipBonus += value(TalentType::ENHANCE_EQUIPMENT) * kPercent;
}

void HeroParamsLoader::ApplyHeroEquipment(const HeroStructure& hero, HeroParams& params) const {
    const auto weapon = [&](const PotionResource& item, int level) {
        // The skill is looked up by family, so weapons that differ in the last digit of their id
        // share one definition.
        ApplyWeapon(item, level, repository_.GetSkillDef(HeroStructureEx::FamilyId(item.id)), params);
    };
    // Fits a three-argument `Apply` function to the two arguments that `WithWorn` passes. `apply`
    // is captured by value because the returned lambda outlives this call's parameter; `params`
    // belongs to the enclosing method and can be a reference.
    const auto onParams = [&](auto apply) {
        return [&params, apply](const auto& item, int level) { apply(item, level, params); };
    };

    // The order matters: belt and ring multiply the hit points and the critical bonus that came before them.
    WithWorn<PotionResource>(hero, EquipmentType::POTION, resources_, "weapon", weapon);
    WithWorn<SocksResource>(hero, EquipmentType::SOCKS, resources_, "armor", onParams(ApplyArmor));
    WithWorn<BeltResource>(hero, EquipmentType::BELT, resources_, "armor", onParams(ApplyAccessory));
    WithWorn<RingResource>(hero, EquipmentType::RING, resources_, "armor", onParams(ApplyAccessory));
    WithWorn<AmuletResource>(hero, EquipmentType::AMULET, resources_, "armor", onParams(ApplyAmulet));
}

void ItemPropertyService::ApplyToHeroParams(const OptionalHero& hero, HeroParams& params) {
    if (!hero) {
        Console::LogWarning("ApplyToHeroParams: heroStruct is null!");
        return;
    }
    for (const auto& item : hero->equipment) {
        if (!item) continue;
        for (const protocol::ItemProperty& property : item->props) {
            // Values are stored in thousandths: 50 adds 0.05. Equal properties on several items
            // add up, and kinds without a field are skipped. On a finished loader result, belt and
            // ring no longer multiply these additions.
            if (const auto field = FieldOf(property.Kind())) params.*field += static_cast<float>(property.value) / 1000;
        }
    }
}

CharacterParamsLoader::CharacterParamsLoader() : CharacterParamsLoader(GameRegister::Get<ResourceManager>()) {}

CharacterParams CharacterParamsLoader::FromUserProfile(const UserProfile& profile) const {
    return FromHeroStructure(profile.GetCurrentHeroStructure(), profile);
}

CharacterParams CharacterParamsLoader::FromHeroStructure(const OptionalHero& hero,
                                                         const ITalentsProvider& talents) const {
    const auto talent = [&](TalentType type) { return kPercent * TalentValue(talents, type, resources_).value_or(0); };
    CharacterParams params;
    params.speedBonus = talent(TalentType::SPEED_BONUS);
    params.accelerationBonus = talent(TalentType::ACCELERATION_BONUS);
    params.jumpHeightBonus = talent(TalentType::JUMP_HEIGHT);
    // Talents alone still count here, so the early return keeps the three bonuses set above.
    if (!hero || !resources_.IsInitialized()) return params;

    params.speedBonus += RaceBonus(*hero, EquipmentType::SOCKS, resources_, &SocksResource::GetSpeedBonus);
    params.accelerationBonus +=
        RaceBonus(*hero, EquipmentType::POTION, resources_, &PotionResource::GetAccelerationBonus);
    params.jumpHeightBonus += RaceBonus(*hero, EquipmentType::BELT, resources_, &BeltResource::GetJumpHeight);
    // The boost has no talent behind it; the amulet is its one source here.
    params.boostBonus +=
        RaceBonus(*hero, EquipmentType::AMULET, resources_, &AmuletResource::GetArrowAccelerationBonus);
    return params;
}

}  // namespace zarn::model
