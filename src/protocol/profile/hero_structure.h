#pragma once

#include "net/command/structure.h"
#include "protocol/profile/equipment.h"

namespace zarn::protocol {

struct HeroEquipment : net::BasicStructure {
    ZARN_STRUCTURE(HeroEquipment, kStructures);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(equipment, EquipmentSlots);
};

/// A hero and what it wears.
struct HeroStructure : net::BasicStructure {
    ZARN_STRUCTURE(HeroStructure, kStructures);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(locked, bool);
    ZARN_FIELD(equipment, EquipmentSlots);

    /// Null for an empty slot, and for one that the hero doesn't have.
    const EquipmentItem* GetEquipmentItem(EquipmentType type) const;
    HeroEquipment AsHeroEquipmentStruct() const { return {.id = id, .equipment = equipment}; }
    static std::vector<HeroEquipment> AsHeroEquipmentStructs(const std::vector<HeroStructure>& heroes);
};

}  // namespace zarn::protocol
