#pragma once

#include "engine/core/ordered_map.h"
#include "net/command/structure.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::protocol {

/// One random property of an item.
struct ItemProperty : net::BasicStructure {
    ZARN_STRUCTURE(ItemProperty, kModel);
    ZARN_FIELD(id, int16_t);
    /// In thousandths.
    ZARN_FIELD(value, int16_t);

    ItemPropertyKind Kind() const { return static_cast<ItemPropertyKind>(id); }
    int32_t GetHashCode() const;
};

/// One owned item. Items have no identity: two equal ones are interchangeable.
struct EquipmentItem : net::BasicStructure {
    ZARN_STRUCTURE(EquipmentItem, kModel);
    ZARN_FIELD(currency, CurrencyType);
    ZARN_FIELD(level, int16_t);
    ZARN_FIELD(props, std::vector<ItemProperty>);
    /// How often a property was rerolled.
    ZARN_FIELD(rollCount, int16_t);

    EquipmentItem() = default;
    EquipmentItem(CurrencyType currency, int level, std::vector<ItemProperty> props = {})
        : currency(currency), level(static_cast<int16_t>(level)), props(std::move(props)) {}

    static CurrencyType GetId(const std::optional<EquipmentItem>& item) {
        return item ? item->currency : CurrencyType::INDEFINITE;
    }
    /// An item for each entry of a map from kinds to levels.
    static std::vector<EquipmentItem> ToArray(const OrderedMap<CurrencyType, int16_t>& items);

    CurrencyType GetCurrency() const { return currency; }
    /// The server computes the same number, so the arithmetic must not change.
    int32_t GetPropsHash() const;
    int32_t GetHashCode() const;
};

/// The worn items, indexed by `EquipmentType`.
using EquipmentSlots = std::vector<std::optional<EquipmentItem>>;

/// How a request names an owned item.
struct EquipmentRef : net::BasicStructure {
    ZARN_STRUCTURE(EquipmentRef, kModel);
    ZARN_FIELD(currency, CurrencyType);
    ZARN_FIELD(level, int32_t);
    ZARN_FIELD(isEquipped, bool);
    ZARN_FIELD(equippedByHeroId, int32_t);
    /// Starts as `POTION`, so a blank reference counts as worn. `To` fills it in properly.
    ZARN_FIELD(equippedAt, EquipmentType);
    ZARN_FIELD(propsHash, int32_t);
    ZARN_ACCESSORS(isIsEquipped, setIsEquipped, isEquipped)

    /// Without a slot, the item is one in the backpack.
    static EquipmentRef To(const EquipmentItem& item, EquipmentType wornAt = EquipmentType::NONE);

    bool IsEquipped() const { return equippedAt != EquipmentType::NONE || equippedByHeroId > 0 || isEquipped; }
    bool Matches(const EquipmentItem& item) const;
    bool Matches(const std::optional<EquipmentItem>& item) const { return item && Matches(*item); }
    EquipmentRef NewWithLevel(int newLevel) const;
};

}  // namespace zarn::protocol
