#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/profile/equipment.h"

namespace zarn::config {
struct CurrencyResource;
class ResourceManager;
}  // namespace zarn::config

namespace zarn::model {
class UserProfile;
}

/// The equipment tab's rules, as plain functions of the profile and the tables.
namespace zarn::ui::equipment {

/// One cell of the backpack: equal items without random properties share it.
struct BackpackEntry {
    protocol::EquipmentItem item;
    int count = 1;
};

/// Same currency and level, and neither has random properties.
bool IsSameItem(const protocol::EquipmentItem& a, const protocol::EquipmentItem& b);

/// By type: slot order, rarer first, currency, higher level first. By rarity: rarer first, then the same keys.
bool ComesBefore(const config::ResourceManager& resources, const protocol::EquipmentItem& a,
                 const protocol::EquipmentItem& b, bool sortByType);

/// The backpack as its cells show it, grouped and sorted. The sort is stable.
std::vector<BackpackEntry> ListBackpack(const config::ResourceManager& resources,
                                        const std::vector<protocol::EquipmentItem>& backpack, bool sortByType);

/// The slot an item of that currency is worn in, or `NONE`.
protocol::EquipmentType SlotOf(const config::ResourceManager& resources, protocol::CurrencyType currency);

/// The item's slot exists and is empty.
bool IsSlotFree(const model::UserProfile& profile, const config::ResourceManager& resources,
                protocol::CurrencyType currency);

/// Some backpack item would go into an empty slot.
bool CanDressSomething(const model::UserProfile& profile, const config::ResourceManager& resources);

/// Moves the item from the backpack into its slot; what was there goes to the end of the backpack. False, with an
/// error logged and nothing changed, for a reference that is worn or matches nothing.
bool Equip(model::UserProfile& profile, const config::ResourceManager& resources, const protocol::EquipmentRef& ref);
/// Moves a worn item to the end of the backpack. False, logged and unchanged, when it is not worn.
bool Unequip(model::UserProfile& profile, const protocol::EquipmentRef& ref);

/// What taking an item apart gives back: what its upgrades cost, plus the rarity's own share.
struct Refund {
    int coins = 0;
    int scrolls = 0;
};
/// Nothing when the tables have no entry for the level or no share for the rarity.
std::optional<Refund> DisassembleRefund(const config::ResourceManager& resources, const protocol::EquipmentItem& item);

/// The upgrade button shows whenever the level allows one, affordable or not.
bool IsUpgradeAvailable(const config::ResourceManager& resources, const config::CurrencyResource& item, int level);

/// A random property's value, in thousandths, as a percentage: 125 reads "12.5".
std::string PropertyPercent(int16_t thousandths);

/// The least and the most a property rolls, in thousandths.
struct PropertyRange {
    int16_t least = 0;
    int16_t most = 0;
    bool operator==(const PropertyRange&) const = default;
};
/// Reads "least-most" up to its first comma, spaces around it allowed. Nothing for an empty or unreadable text.
std::optional<PropertyRange> ParsePropertyRange(std::string_view text);

}  // namespace zarn::ui::equipment

namespace zarn::ui::equipment {

/// One cell of the fusing grid: worn items each have their own, equal backpack items share one.
struct FuseEntry {
    protocol::EquipmentItem item;
    protocol::EquipmentType slot = protocol::EquipmentType::NONE;
    int count = 1;
    bool canFuse = false;

    bool operator==(const FuseEntry&) const = default;
};

/// The fusible items, backpack first and then what is worn, ordered: those that can fuse, then slot, family, rarer
/// first, higher level first. The order is stable.
std::vector<FuseEntry> ListFusible(const model::UserProfile& profile, const config::ResourceManager& resources,
                                   const std::function<bool(const protocol::EquipmentItem&)>& isFusible,
                                   const std::function<bool(const protocol::EquipmentItem&)>& canFuse);

}  // namespace zarn::ui::equipment
