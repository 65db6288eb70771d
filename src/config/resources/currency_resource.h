#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/resources/serializable_data.h"
#include "foundation/record/fields.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::config {

/// An item's category has the number of the slot it is worn in.
ZARN_ENUM(CurrencyCategory, UNDEFINED = -1, POTION, RING, SOCKS, BELT, AMULET = 5, SCROLL = 10);

/// One line of an item's description. Windows list the higher priorities first.
struct ItemPropertyRecord {
    std::string text;
    uint8_t priority = 0;
};

class StatSheet;

/// The definition of a scroll, and the base of the definitions of equipment.
struct CurrencyResource : ISerializableData {
    ZARN_RECORD(CurrencyResource);
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(currencyTypeKey, std::string);
    ZARN_FIELD(category, CurrencyCategory, Default<CurrencyCategory::UNDEFINED>);
    /// Shared by the rarities of one item.
    ZARN_FIELD(family, std::string);
    /// 0 for any hero.
    ZARN_FIELD(heroId, int);
    /// A sprite's name.
    ZARN_FIELD(iconKey, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    ZARN_FIELD(inventoryTypeKey, std::string);
    ZARN_FIELD(rarityKey, std::string);
    ZARN_FIELD(resourceToUpgradeKey, std::string);
    ZARN_FIELD(type, protocol::CurrencyType);
    ZARN_FIELD(meshName, std::string);

    protocol::CurrencyType resourceToUpgrade = protocol::CurrencyType::INDEFINITE;
    protocol::ResourceRarity rarity = protocol::ResourceRarity::COMMON;
    protocol::EquipmentType inventoryType = protocol::EquipmentType::NONE;

    /// Fills the typed fields from the keys. Throws for an unknown name.
    void PreInit();

    bool IsScroll() const { return category == CurrencyCategory::SCROLL; }
    virtual bool CanEquip(int hero) const { return !IsScroll() && (heroId == 0 || heroId == hero); }
    /// The term of the rarity's name.
    std::string RarityNameKey() const;

    /// The stats that are not zero. With `showGrowth`, those that grow also show what the next level adds, and rise
    /// in priority. Windows call `EquipmentHelper::GetProperties`, which knows whether the player can upgrade.
    std::vector<ItemPropertyRecord> StatLines(int level, bool showGrowth) const;
    static ItemPropertyRecord GetPropertyRecord(std::string_view key, float current, float next, bool canUpgrade,
                                                uint8_t priority, std::string_view prefix, std::string_view suffix);
    virtual std::string GetAdditionToHint(int /*level*/, bool /*upgradable*/) const { return {}; }
    virtual std::string GetSpecialEffectHint() const { return {}; }
    virtual std::string GetSpecialEffectTitle() const;

    /// Each level adds `bonusPerLevel` of the base value, so level 1 is already above it.
    static float GetUpgradedParam(int level, float baseValue, float bonusPerLevel) {
        return static_cast<float>(level) * baseValue * bonusPerLevel + baseValue;
    }

    int16_t GetId() const override { return id; }
    void Serialize(BlockWriter& writer) const override;

protected:
    static float ScaledForRaces(int level, float baseValue) { return GetUpgradedParam(level, baseValue, 0.05f); }
    static float Scaled(int level, float baseValue) { return GetUpgradedParam(level, baseValue, 0.1f); }

    virtual void Describe(StatSheet&) const {}
};

/// Stands in for an id that no table defines, such as an item of a newer version.
struct UnknownCurrencyResource final : CurrencyResource {
    explicit UnknownCurrencyResource(int16_t unknownId);

    bool CanEquip(int) const override { return false; }
};

// Stats are percentages unless they say otherwise.

/// The hero's weapon.
struct PotionResource final : CurrencyResource {
    ZARN_RECORD(PotionResource, CurrencyResource);
    ZARN_FIELD(accelerationBonus, float);
    /// Points of damage.
    ZARN_FIELD(attack, int);
    ZARN_FIELD(attackPerLevel, int);
    /// Factors: 1 changes nothing.
    ZARN_FIELD(damageModifier, float, Default<1>);
    ZARN_FIELD(attackSpeed, float, Default<1>);
    ZARN_FIELD(critDamage, float);

    float GetAccelerationBonus(int level) const { return ScaledForRaces(level, accelerationBonus); }
    int GetAttack(int level) const { return attack + attackPerLevel * (level - 1); }

    void Serialize(BlockWriter& writer) const override;

private:
    void Describe(StatSheet& sheet) const override;
};

struct SimpleItemResource : CurrencyResource {
    ZARN_RECORD(SimpleItemResource, CurrencyResource);
    ZARN_FIELD(firstRowChance, float);
    ZARN_FIELD(notLastRowChance, float);

    float GetFirstRowChance(int level) const { return Scaled(level, firstRowChance); }
    float GetNotLastRowChance(int level) const { return Scaled(level, notLastRowChance); }

    void Serialize(BlockWriter& writer) const override;

protected:
    void Describe(StatSheet& sheet) const override;
};

/// The hero's armour.
struct SocksResource final : SimpleItemResource {
    ZARN_RECORD(SocksResource, SimpleItemResource);
    ZARN_FIELD(speedBonus, float);
    /// Hit points.
    ZARN_FIELD(maxHp, int);
    ZARN_FIELD(projectilesProtection, float);
    ZARN_FIELD(collisionsProtection, float);
    ZARN_FIELD(damageProtection, float);
    ZARN_FIELD(healBonus, float);
    ZARN_FIELD(dodgeBonus, float);

    float GetSpeedBonus(int level) const { return ScaledForRaces(level, speedBonus); }
    int GetMaxHp(int level) const { return static_cast<int>(Scaled(level, static_cast<float>(maxHp))); }

private:
    void Describe(StatSheet& sheet) const override;
};

/// The stats that belts and rings have in common.
struct AccessoryResource : SimpleItemResource {
    ZARN_RECORD(AccessoryResource, SimpleItemResource);
    ZARN_FIELD(hpBonus, float);
    ZARN_FIELD(critBonus, float);
    ZARN_FIELD(dodgeBonus, float);
    ZARN_FIELD(damageAirBonus, float);
    ZARN_FIELD(damageGroundBonus, float);
    ZARN_FIELD(damageMeleeBonus, float);
    ZARN_FIELD(damageRangedBonus, float);
    ZARN_FIELD(attackSpeed, float);
    ZARN_FIELD(obtainedCoinsBonus, float);

    float GetDamageAirBonus(int level) const { return Scaled(level, damageAirBonus); }
    float GetDamageGroundBonus(int level) const { return Scaled(level, damageGroundBonus); }
    float GetDamageMeleeBonus(int level) const { return Scaled(level, damageMeleeBonus); }
    float GetDamageRangedBonus(int level) const { return Scaled(level, damageRangedBonus); }

protected:
    void DescribeCombatStats(StatSheet& sheet) const;
};

struct BeltResource final : AccessoryResource {
    ZARN_RECORD(BeltResource, AccessoryResource);
    ZARN_FIELD(jumpHeight, float);

    float GetJumpHeight(int level) const { return ScaledForRaces(level, jumpHeight); }

private:
    void Describe(StatSheet& sheet) const override;
};

struct RingResource final : AccessoryResource {
private:
    void Describe(StatSheet& sheet) const override;
};

struct AmuletResource final : SimpleItemResource {
    ZARN_RECORD(AmuletResource, SimpleItemResource);
    ZARN_FIELD(arrowAccelerationBonus, float);
    /// Points of damage.
    ZARN_FIELD(elementalDamage, int);
    ZARN_FIELD(elementalDamagePerLevel, int);
    ZARN_FIELD(sphereDamageBonus, int);
    ZARN_FIELD(heartChanceBonus, int);
    ZARN_FIELD(bossDamageBonus, int);
    ZARN_FIELD(bossDamageReduction, int);

    float GetArrowAccelerationBonus(int level) const { return ScaledForRaces(level, arrowAccelerationBonus); }
    int GetElementalDamage(int level) const { return elementalDamage + elementalDamagePerLevel * (level - 1); }
    std::string GetSpecialEffectTitle() const override;

private:
    void Describe(StatSheet& sheet) const override;
};

}  // namespace zarn::config
