/*
 * Finds what a hero wears in a slot and reduces heroes to their ids and equipment.
 */
#include "protocol/profile/hero_structure.h"

namespace zarn::protocol {

const EquipmentItem* HeroStructure::GetEquipmentItem(EquipmentType type) const {
    const size_t slot = EquipmentTypeX::Ix(type);
    // `NONE` is -1, which turns into the largest `size_t` and fails the bounds test. The pointer
    // leads into this hero's own list and dies when that list changes.
    return slot < equipment.size() && equipment[slot] ? &*equipment[slot] : nullptr;
}

std::vector<HeroEquipment> HeroStructure::AsHeroEquipmentStructs(const std::vector<HeroStructure>& heroes) {
    std::vector<HeroEquipment> all;
    for (const HeroStructure& hero : heroes) all.push_back(hero.AsHeroEquipmentStruct());
    return all;
}

}  // namespace zarn::protocol
