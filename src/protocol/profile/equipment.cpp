/*
 * Works out the hashes that tell items apart and makes the references by which requests name them.
 * `To` stores an item's kind, level and property hash in a reference, and `Matches` later
 * recomputes the hash from a candidate item and compares all three.
 */
#include "protocol/profile/equipment.h"

namespace zarn::protocol {
namespace {

// Hashes wrap around, so they are worked out unsigned.
constexpr uint32_t kFieldFactor = 397;
constexpr uint32_t kPropsFactor = 31;

// Repeats the 16 bits in both halves: 5 gives 0x00050005. Going through `uint16_t` keeps the sign
// of a negative value out of the upper half, so -2 gives 0xFFFEFFFE.
uint32_t Hash16(int16_t value) {
    const uint32_t bits = static_cast<uint16_t>(value);
    return bits | bits << 16;
}

}  // namespace

int32_t ItemProperty::GetHashCode() const {
    return static_cast<int32_t>(Hash16(id) * kFieldFactor ^ Hash16(value));
}

std::vector<EquipmentItem> EquipmentItem::ToArray(const OrderedMap<CurrencyType, int16_t>& items) {
    std::vector<EquipmentItem> array;
    for (const auto& [kind, itemLevel] : items) array.emplace_back(kind, itemLevel);
    return array;
}

int32_t EquipmentItem::GetPropsHash() const {
    uint32_t hash = rollCount;
    // The order of the properties counts. With a `rollCount` of 1 and one property of id 2 and
    // value 50, the hash is (2 + 1 * 31) * 31 + 50 = 1073; without properties it is just
    // `rollCount`.
    for (const ItemProperty& property : props)
        hash = (property.id + hash * kPropsFactor) * kPropsFactor + property.value;
    return static_cast<int32_t>(hash);
}

int32_t EquipmentItem::GetHashCode() const {
    const uint32_t hash = static_cast<uint32_t>(currency) * kFieldFactor ^ Hash16(level);
    return static_cast<int32_t>(hash * kFieldFactor) ^ GetPropsHash();
}

EquipmentRef EquipmentRef::To(const EquipmentItem& item, EquipmentType wornAt) {
    // `equippedByHeroId` isn't set here; a caller that means a hero's item must fill it in.
    return {.currency = item.currency,
            .level = item.level,
            .isEquipped = wornAt != EquipmentType::NONE,
            .equippedAt = wornAt,
            .propsHash = item.GetPropsHash()};
}

// Where the item is worn plays no part, so an equal item in the backpack matches too; the caller
// picks the place to search.
bool EquipmentRef::Matches(const EquipmentItem& item) const {
    return item.currency == currency && item.level == level && item.GetPropsHash() == propsHash;
}

EquipmentRef EquipmentRef::NewWithLevel(int newLevel) const {
    EquipmentRef copy = *this;
    // The level is no part of `propsHash`, so the copied hash still fits the item at its new
    // level.
    copy.level = newLevel;
    return copy;
}

}  // namespace zarn::protocol
