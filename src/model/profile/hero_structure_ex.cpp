/*
 * Resolves what a hero wears into definitions from the game's tables. A hero and a slot give an
 * item, the item's currency is the key into the registered `ResourceManager`, and a missing hero
 * or item comes out as null or as a stand-by id.
 */
#include "model/profile/hero_structure_ex.h"

#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"

namespace zarn::model {

using namespace config;
using protocol::EquipmentType;

const PotionResource* HeroStructureEx::GetPotionResource(const OptionalHero& hero) {
    return GetEquipmentResource<PotionResource>(hero, EquipmentType::POTION);
}

int HeroStructureEx::GetPotionSkillId(const OptionalHero& hero) {
    const PotionResource* weapon = GetPotionResource(hero);
    // Rounding the id down to a multiple of ten drops the rarity: 8013 gives 8010.
    return weapon ? FamilyId(weapon->id) : kUnarmedSkillId;
}

int HeroStructureEx::GetSocksId(const OptionalHero& hero) {
    const protocol::EquipmentItem* armor = GetItem(hero, EquipmentType::SOCKS);
    return armor ? FamilyId(static_cast<int>(armor->currency)) : -1;
}

const HeroResource* HeroStructureEx::GetHeroResource(const OptionalHero& hero) {
    return hero ? GameRegister::Get<ResourceManager>().GetHeroResource(hero->id) : nullptr;
}

const CurrencyResource* HeroStructureEx::ResourceOf(const protocol::EquipmentItem* item) {
    return item ? &GameRegister::Get<ResourceManager>().GetCurrencyResource(item->currency) : nullptr;
}

}  // namespace zarn::model
