#pragma once

#include <optional>

#include "config/resources/currency_resource.h"
#include "config/resources/hero_resource.h"
#include "protocol/profile/hero_structure.h"

namespace zarn::model {

using OptionalHero = std::optional<protocol::HeroStructure>;

/// What a hero wears, by the game's own tables. No hero is the same as one that wears nothing.
struct HeroStructureEx {
    static constexpr int kUnarmedSkillId = 8099;

    static const protocol::EquipmentItem* GetItem(const OptionalHero& hero, protocol::EquipmentType slot) {
        return hero ? hero->GetEquipmentItem(slot) : nullptr;
    }

    /// Null for an empty slot and for a definition of another kind.
    template <class Resource = config::CurrencyResource>
    static const Resource* GetEquipmentResource(const OptionalHero& hero, protocol::EquipmentType slot) {
        return dynamic_cast<const Resource*>(ResourceOf(GetItem(hero, slot)));
    }

    static const config::PotionResource* GetPotionResource(const OptionalHero& hero);
    /// The id of the weapon's skill, which all rarities of a weapon share.
    static int GetPotionSkillId(const OptionalHero& hero);
    /// The id of the armour's family; -1 without armour.
    static int GetSocksId(const OptionalHero& hero);
    static const config::HeroResource* GetHeroResource(const OptionalHero& hero);

    /// Null for no item.
    static const config::CurrencyResource* ResourceOf(const protocol::EquipmentItem* item);
    /// The id of the common item of the same family.
    static int FamilyId(int itemId) { return itemId / 10 * 10; }
};

}  // namespace zarn::model
