/*
 * Fixes the numbers by which messages and resource tables name items, slots, bonuses, talents and
 * rarities. They travel as plain integers, so inserting a name in the middle of a list shifts
 * those after it and changes what both sides understand. An entry without a number follows on from
 * the one before. Some families leave no gap: `RING_DRAGON_LEGENDARY` is 9005 and `RING_RUBY` is
 * 9006, so a seventh rarity there would collide. The helper structs at the end turn the enums into
 * ids, indices and sort weights.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace zarn::protocol {

// clang-format off
/// Every scroll, and every equipment family in its six rarities.
ZARN_ENUM(CurrencyType,
    INDEFINITE = -1,
    BELT_SCROLL = 6000, POTION_SCROLL, RING_SCROLL, SOCKS_SCROLL, AMULET_SCROLL,
    BELT_LEATHER = 7000, BELT_LEATHER_GREAT, BELT_LEATHER_RARE,
        BELT_LEATHER_EPIC, BELT_LEATHER_ANCIENT, BELT_LEATHER_LEGENDARY,
    BELT_GREEN = 7010, BELT_GREEN_GREAT, BELT_GREEN_RARE,
        BELT_GREEN_EPIC, BELT_GREEN_ANCIENT, BELT_GREEN_LEGENDARY,
    BELT_RED = 7020, BELT_RED_GREAT, BELT_RED_RARE,
        BELT_RED_EPIC, BELT_RED_ANCIENT, BELT_RED_LEGENDARY,
    BELT_PURPLE = 7030, BELT_PURPLE_GREAT, BELT_PURPLE_RARE,
        BELT_PURPLE_EPIC, BELT_PURPLE_ANCIENT, BELT_PURPLE_LEGENDARY,
    POTION_BLUE = 8000, POTION_BLUE_GREAT, POTION_BLUE_RARE,
        POTION_BLUE_EPIC, POTION_BLUE_ANCIENT, POTION_BLUE_LEGENDARY,
    POTION_GREEN = 8100, POTION_GREEN_GREAT, POTION_GREEN_RARE,
        POTION_GREEN_EPIC, POTION_GREEN_ANCIENT, POTION_GREEN_LEGENDARY,
    POTION_RED = 8200, POTION_RED_GREAT, POTION_RED_RARE,
        POTION_RED_EPIC, POTION_RED_ANCIENT, POTION_RED_LEGENDARY,
    POTION_PURPLE = 8300, POTION_PURPLE_GREAT, POTION_PURPLE_RARE,
        POTION_PURPLE_EPIC, POTION_PURPLE_ANCIENT, POTION_PURPLE_LEGENDARY,
    RING_DRAGON = 9000, RING_DRAGON_GREAT, RING_DRAGON_RARE,
        RING_DRAGON_EPIC, RING_DRAGON_ANCIENT, RING_DRAGON_LEGENDARY,
    RING_RUBY = 9006, RING_RUBY_GREAT, RING_RUBY_RARE,
        RING_RUBY_EPIC, RING_RUBY_ANCIENT, RING_RUBY_LEGENDARY,
    RING_EYE = 9012, RING_EYE_GREAT, RING_EYE_RARE,
        RING_EYE_EPIC, RING_EYE_ANCIENT, RING_EYE_LEGENDARY,
    RING_SNAKE = 9018, RING_SNAKE_GREAT, RING_SNAKE_RARE,
        RING_SNAKE_EPIC, RING_SNAKE_ANCIENT, RING_SNAKE_LEGENDARY,
    SOCKS_BLUE = 10000, SOCKS_BLUE_GREAT, SOCKS_BLUE_RARE,
        SOCKS_BLUE_EPIC, SOCKS_BLUE_ANCIENT, SOCKS_BLUE_LEGENDARY,
    SOCKS_GREEN = 10100, SOCKS_GREEN_GREAT, SOCKS_GREEN_RARE,
        SOCKS_GREEN_EPIC, SOCKS_GREEN_ANCIENT, SOCKS_GREEN_LEGENDARY,
    SOCKS_RED = 10200, SOCKS_RED_GREAT, SOCKS_RED_RARE,
        SOCKS_RED_EPIC, SOCKS_RED_ANCIENT, SOCKS_RED_LEGENDARY,
    SOCKS_YELLOW = 10300, SOCKS_YELLOW_GREAT, SOCKS_YELLOW_RARE,
        SOCKS_YELLOW_EPIC, SOCKS_YELLOW_ANCIENT, SOCKS_YELLOW_LEGENDARY,
    AMULET_MOON = 11000, AMULET_MOON_GREAT, AMULET_MOON_RARE,
        AMULET_MOON_EPIC, AMULET_MOON_ANCIENT, AMULET_MOON_LEGENDARY,
    AMULET_SAPPHIRE = 11100, AMULET_SAPPHIRE_GREAT, AMULET_SAPPHIRE_RARE,
        AMULET_SAPPHIRE_EPIC, AMULET_SAPPHIRE_ANCIENT, AMULET_SAPPHIRE_LEGENDARY,
    AMULET_EYE = 11200, AMULET_EYE_GREAT, AMULET_EYE_RARE,
        AMULET_EYE_EPIC, AMULET_EYE_ANCIENT, AMULET_EYE_LEGENDARY,
    AMULET_FANG = 11300, AMULET_FANG_GREAT, AMULET_FANG_RARE,
        AMULET_FANG_EPIC, AMULET_FANG_ANCIENT, AMULET_FANG_LEGENDARY);
// clang-format on

/// An equipment slot; its number is its index among the worn items.
ZARN_ENUM(EquipmentType, NONE = -1, POTION, RING, SOCKS, BELT, TOTEM, AMULET);
// Covers `POTION` at 0 to `AMULET` at 5, without `NONE`. It isn't derived from the enum, so a new
// slot means raising it by hand.
inline constexpr int kEquipmentSlotCount = 6;

// These numbers differ from those of the award and withdraw kinds: `LIFE` is 1 here and 4 there.
// Convert with the `AsBonusType` functions, never with a cast. Zero names no bonus.
ZARN_ENUM(BonusType, INDEFINITE = -1, LIFE = 1, GOLD_CHEST_KEY, EPIC_CHEST_KEY, ABILITY_TOKEN, FAST_BATTLE_TOKEN,
          EQUIP_REROLL_RUNE);

// `UpgradeTalentResponse::resultTalent` carries these as bare numbers: 5 is `ATTACK`. Counting
// starts at 1, so zero names no talent.
ZARN_ENUM(TalentType, JUMP_HEIGHT = 1, ACCELERATION_BONUS, SPEED_BONUS, HEALING, ATTACK, HEALTH, IRON_SHIELD, AGILITY,
          LEADERSHIP, TIME_REWARD, MASTERY, ENHANCE_EQUIPMENT);

// In the order in which each equipment family lists its kinds, but counted from 1 where the
// family's offset starts at 0: `BELT_RED_EPIC` is 7020 + 3, and `EPIC` is 4.
ZARN_ENUM(ResourceRarity, COMMON = 1, GREAT, RARE, EPIC, ANCIENT, LEGENDARY);

/// What a property rolled on an item improves.
ZARN_ENUM(ItemPropertyKind, AttackSpeed = 1, CritChance, CritDamage, GoldBonus, BossDamage, HeartChance, AxeDamage,
          ChakramDamage, KnifeDamage, SpearDamage, HugeAxeDamage, BroadSwordDamage, DoubleSwordDamage, NaginataDamage,
          DamageResist, BossDamageResist, MoveSpeed, DodgeChance, FireDamage, FrostDamage, EnergyDamage, PoisonDamage,
          MeleeDamage, RangedDamage, CollisionDamageRes, MissileDamageRes);

// `NONE` is zero here, not -1 as in `EquipmentType`, so a zeroed value means no wheel.
ZARN_ENUM(FortuneWheelType, NONE, FINISH, ADVERTISING);

// The highest kind, `AMULET_FANG_LEGENDARY`, is 11305, well below the 32767 that an `int16_t` can
// hold, so `Id` loses nothing. A new family must stay under that limit.
struct CurrencyTypeX {
    /// The form in which awards and the resource tables name an item.
    static constexpr int16_t Id(CurrencyType currency) { return static_cast<int16_t>(currency); }
    // Lets every value through, even `INDEFINITE`, so it can't serve as a test for a real item.
    static constexpr bool IsEnabled(CurrencyType) { return true; }
};

struct EquipmentTypeX {
    // `NONE` gives -1, so check the result against the size of the list before using it as an
    // index.
    static constexpr int Ix(EquipmentType type) { return static_cast<int>(type); }

    /// Item lists show lower weights first.
    static constexpr int SortOrder(EquipmentType type) {
        // The weights don't follow the slot numbers: `BELT` is slot 3 but comes second. The steps
        // of ten leave room to put a slot in between without renumbering.
        switch (type) {
            case EquipmentType::POTION: return 10;
            case EquipmentType::BELT: return 20;
            case EquipmentType::RING: return 30;
            case EquipmentType::SOCKS: return 40;
            case EquipmentType::AMULET: return 50;
            case EquipmentType::TOTEM: return 60;
            // `NONE` lands here and sorts after every real slot.
            default: return 999;
        }
    }
};

// Gives the `int16_t` form that `UpgradeTalentResponse::resultTalent` uses.
struct TalentTypeX {
    static constexpr int16_t Id(TalentType type) { return static_cast<int16_t>(type); }
};

}  // namespace zarn::protocol
