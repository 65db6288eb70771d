/*
 * Holds the rules behind the equipment and fusing pages, apart from any widget: listing and
 * ordering items, moving them between backpack and slots, refunds, upgrade limits and the text of
 * property ranges. Functions that change something take the profile by reference, check everything
 * first and return false with the profile untouched if a check fails. Saving and redrawing are
 * left to the caller. Both lists stack equal items by IsSameItem.
 */
#include "ui/hero/equipment_rules.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/localization.h"
#include "model/profile/user_profile.h"

namespace zarn::ui::equipment {

using protocol::EquipmentItem;
using protocol::EquipmentRef;
using protocol::EquipmentType;
using protocol::EquipmentTypeX;

// Decides what may share a cell. Two items of one currency at level 3 without properties stack,
// but an item with properties never equals another, not even one with the same properties, so each
// keeps its own entry.
bool IsSameItem(const EquipmentItem& a, const EquipmentItem& b) {
    return a.currency == b.currency && a.level == b.level && a.props.empty() && b.props.empty();
}

bool ComesBefore(const config::ResourceManager& resources, const EquipmentItem& a, const EquipmentItem& b,
                 bool sortByType) {
    const config::CurrencyResource& ra = resources.GetCurrencyResource(a.currency);
    const config::CurrencyResource& rb = resources.GetCurrencyResource(b.currency);
    // Rarity and level descend, so they are negated.
    const auto key = [sortByType](const config::CurrencyResource& res, const EquipmentItem& item) {
        // The tuple is compared from left to right, so the sort mode just swaps the first two
        // parts. Negation turns a part round: level 5 becomes -5 and comes before level 2 as -2.
        const int order = EquipmentTypeX::SortOrder(res.inventoryType);
        const int rarity = -static_cast<int>(res.rarity);
        return sortByType ? std::make_tuple(order, rarity, static_cast<int>(item.currency), -item.level)
                          : std::make_tuple(rarity, order, static_cast<int>(item.currency), -item.level);
    };
    return key(ra, a) < key(rb, b);
}

std::vector<BackpackEntry> ListBackpack(const config::ResourceManager& resources,
                                        const std::vector<EquipmentItem>& backpack, bool sortByType) {
    std::vector<BackpackEntry> entries;
    for (const EquipmentItem& item : backpack) {
        if (item.currency == protocol::CurrencyType::INDEFINITE) continue;
        const auto same =
            std::ranges::find_if(entries, [&](const BackpackEntry& e) { return IsSameItem(e.item, item); });
        if (same != entries.end()) {
            ++same->count;
        } else {
            entries.push_back({item, 1});
        }
    }
    // Items with properties can have equal keys without being stacked; a stable sort keeps them in
    // backpack order, so they do not change places from one redraw to the next.
    std::ranges::stable_sort(entries, [&](const BackpackEntry& a, const BackpackEntry& b) {
        return ComesBefore(resources, a.item, b.item, sortByType);
    });
    return entries;
}

EquipmentType SlotOf(const config::ResourceManager& resources, protocol::CurrencyType currency) {
    const config::CurrencyResource* res = resources.FindCurrencyResource(currency);
    return res ? res->inventoryType : EquipmentType::NONE;
}

bool IsSlotFree(const model::UserProfile& profile, const config::ResourceManager& resources,
                protocol::CurrencyType currency) {
    const EquipmentType slot = SlotOf(resources, currency);
    // NONE is ruled out before the type is used as an index, and the size check covers a profile
    // that holds fewer slots than there are types. An item without a slot therefore counts as not
    // free.
    return slot != EquipmentType::NONE && static_cast<size_t>(EquipmentTypeX::Ix(slot)) < profile.equipments.size() &&
           !profile.GetEquipmentItem(slot);
}

bool CanDressSomething(const model::UserProfile& profile, const config::ResourceManager& resources) {
    return std::ranges::any_of(
        profile.backpack, [&](const EquipmentItem& item) { return IsSlotFree(profile, resources, item.currency); });
}

bool Equip(model::UserProfile& profile, const config::ResourceManager& resources, const EquipmentRef& ref) {
    if (ref.IsEquipped()) {
        Console::LogError("Trying to equip already equipped item: " + ref.ToString());
        return false;
    }
    int index = -1;
    const EquipmentItem* found = profile.GetItemByRef(ref, &index);
    const EquipmentType slot = SlotOf(resources, ref.currency);
    if (!found || index < 0 || static_cast<size_t>(index) >= profile.backpack.size()) {
        Console::LogError("Item to equip not found in backpack: " + ref.ToString());
        return false;
    }
    if (slot == EquipmentType::NONE || static_cast<size_t>(EquipmentTypeX::Ix(slot)) >= profile.equipments.size()) {
        Console::LogError("Item to equip has no slot: " + ref.ToString());
        return false;
    }
    // The item is copied before the backpack changes, because push_back may move the storage
    // `found` points into. The worn item goes to the end, so `index` still fits the erase: with A,
    // B, C in the backpack, W worn and B chosen, it becomes A, B, C, W, then A, C, W, and B takes
    // the slot.
    EquipmentItem item = *found;
    if (const EquipmentItem* worn = profile.GetEquipmentItem(slot)) profile.backpack.push_back(*worn);
    profile.backpack.erase(profile.backpack.begin() + index);
    profile.SetEquipmentItem(slot, std::move(item));
    return true;
}

bool Unequip(model::UserProfile& profile, const EquipmentRef& ref) {
    if (!ref.IsEquipped()) {
        Console::LogError("Trying to un-equip not equipped item: " + ref.ToString());
        return false;
    }
    int index = -1;
    const EquipmentItem* found = profile.GetItemByRef(ref, &index);
    if (!found || index < 0 || static_cast<size_t>(index) >= profile.equipments.size()) {
        Console::LogError("Item to un-equip not found in equipment: " + ref.ToString());
        return false;
    }
    // Copied to the backpack before the slot is cleared, since clearing first could wipe the item
    // `found` points to. For an equipped ref the index is the slot, hence the cast below.
    profile.backpack.push_back(*found);
    profile.SetEquipmentItem(static_cast<EquipmentType>(index), std::nullopt);
    return true;
}

// Adds the total cost of reaching the item's level to the share for its rarity: 300 coins to reach
// the level and a share of 50 give back 350. A missing entry for the level, currency or rarity
// yields no refund at all, which differs from a refund of zero.
std::optional<Refund> DisassembleRefund(const config::ResourceManager& resources, const EquipmentItem& item) {
    const config::EquipmentLevelResource* entry = resources.GetEquipmentLevelResource(item.level);
    const config::CurrencyResource* res = resources.FindCurrencyResource(item.currency);
    if (!entry || !res) return std::nullopt;
    const protocol::DisassemblingResource* share = resources.GetDisassemblingResource(res->rarity);
    if (!share) return std::nullopt;
    return Refund{entry->totalCoinsToReach + share->coins, entry->totalScrollsToReach + share->scrollsCount};
}

bool IsUpgradeAvailable(const config::ResourceManager& resources, const config::CurrencyResource& item, int level) {
    const int cap = config::RarityHelper::GetLevelCap(item.rarity);
    // The cap itself is no longer upgradable: with a cap of 10, level 9 passes and level 10 does
    // not. The current level must also have an entry in the resources.
    return resources.GetEquipmentLevelResource(level) && level < cap && cap > 0;
}

// 125 thousandths become 12.5 and 120 become 12, with one decimal at most.
std::string PropertyPercent(int16_t thousandths) {
    return Localization::Number(static_cast<double>(thousandths) / 1000.0 * 100.0, "0.#");
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this return, a text of blanks alone would pass npos to substr, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int16_t> ReadThousandths(std::string_view text) {
    text = Trimmed(text);
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number that fits int16_t: "12a" stops early and "40000" is out
    // of range, so both yield nothing. from_chars takes no leading blanks, hence the trimming
    // first.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Reads "least-most" and ignores everything from the first comma on. In "-20-30" the search from
// index 1 skips the sign and finds the hyphen at 3, giving -20 and 30; "10--5" gives 10 and -5. A
// lone "-5" has no second hyphen and yields nothing, as does a half that is not a number.
std::optional<PropertyRange> ParsePropertyRange(std::string_view text) {
    text = Trimmed(text.substr(0, text.find(',')));
    // The least may be negative, so the hyphen between the two is the first after a digit.
    const size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto least = ReadThousandths(text.substr(0, dash));
    const auto most = ReadThousandths(text.substr(dash + 1));
    if (!least || !most) return std::nullopt;
    return PropertyRange{*least, *most};
}

}  // namespace zarn::ui::equipment

namespace zarn::ui::equipment {

// Collects the items `isFusible` accepts, first from the backpack, stacked and marked NONE, then
// the worn ones, each as its own entry with its slot. `canFuse` is asked once per stack, for its
// first item, so its answer has to hold for equal items. Both functions must be set, because
// calling an empty std::function throws.
std::vector<FuseEntry> ListFusible(const model::UserProfile& profile, const config::ResourceManager& resources,
                                   const std::function<bool(const EquipmentItem&)>& isFusible,
                                   const std::function<bool(const EquipmentItem&)>& canFuse) {
    std::vector<FuseEntry> entries;
    for (const EquipmentItem& item : profile.backpack) {
        if (!isFusible(item)) continue;
        const auto same = std::ranges::find_if(entries, [&](const FuseEntry& e) { return IsSameItem(e.item, item); });
        if (same != entries.end()) {
            ++same->count;
        } else {
            entries.push_back({item, EquipmentType::NONE, 1, canFuse(item)});
        }
    }
    for (size_t slot = 0; slot < profile.equipments.size(); ++slot) {
        const auto& worn = profile.equipments[slot];
        if (worn && isFusible(*worn)) entries.push_back({*worn, static_cast<EquipmentType>(slot), 1, canFuse(*worn)});
    }
    const auto key = [&](const FuseEntry& e) {
        const config::CurrencyResource& res = resources.GetCurrencyResource(e.item.currency);
        // False sorts before true, so the negation puts items that can be fused first. Family
        // stands ahead of rarity to keep a family together within its type, from the rarest and
        // highest level down. On equal keys the stable sort leaves backpack entries before worn
        // ones.
        return std::make_tuple(!e.canFuse, static_cast<int>(res.inventoryType), res.family,
                               -static_cast<int>(res.rarity), -e.item.level);
    };
    std::ranges::stable_sort(entries, [&](const FuseEntry& a, const FuseEntry& b) { return key(a) < key(b); });
    return entries;
}

}  // namespace zarn::ui::equipment
