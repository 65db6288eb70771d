#pragma once

#include <variant>

#include "net/command/structure.h"
#include "protocol/profile/awards.h"

namespace zarn::protocol {

/// A stack of one kind of scroll.
struct ScrollItem : net::BasicStructure {
    ZARN_STRUCTURE(ScrollItem, kModel);
    ZARN_FIELD(currency, CurrencyType);
    ZARN_FIELD(count, int32_t);

    ScrollItem() = default;
    ScrollItem(CurrencyType currency, int32_t count) : currency(currency), count(count) {}

    /// An item for each entry of a map from kinds to counts.
    static std::vector<ScrollItem> Serialize(const auto& counts) {
        std::vector<ScrollItem> items;
        for (const auto& [kind, amount] : counts) items.emplace_back(kind, amount);
        return items;
    }

    CurrencyType GetCurrency() const { return currency; }
};

/// A stack of lives, keys, tokens or runes.
struct BonusItem : net::BasicStructure {
    ZARN_STRUCTURE(BonusItem, kModel);
    ZARN_FIELD(bonus, BonusType);
    ZARN_FIELD(count, int32_t);

    BonusItem() = default;
    BonusItem(BonusType bonus, int32_t count) : bonus(bonus), count(count) {}

    static std::vector<BonusItem> Serialize(const auto& counts) {
        std::vector<BonusItem> items;
        for (const auto& [kind, amount] : counts) items.emplace_back(kind, amount);
        return items;
    }
};

struct TalentItem : net::BasicStructure {
    ZARN_STRUCTURE(TalentItem, kModel);
    ZARN_FIELD(talent, TalentType);
    ZARN_FIELD(level, int16_t);

    static std::vector<TalentItem> Serialize(const auto& levels) {
        std::vector<TalentItem> items;
        for (const auto& [kind, reached] : levels)
            items.push_back({.talent = kind, .level = static_cast<int16_t>(reached)});
        return items;
    }

    int16_t Id() const { return TalentTypeX::Id(talent); }
};

struct ChestItem;
using ChestSlots = std::vector<std::optional<ChestItem>>;

/// A reward chest in the player's row. It waits, then opens for a while, then is ready to collect.
struct ChestItem : net::BasicStructure {
    ZARN_STRUCTURE(ChestItem, kModel);
    ZARN_FIELD(index, int32_t);
    ZARN_FIELD(chestTypeId, int32_t);
    ZARN_FIELD(episode, int32_t);
    /// Server time in seconds; 0 or less until opening has been started.
    ZARN_FIELD(openFinishTime, int32_t);
    ZARN_FIELD(awards, Awards);

    static constexpr int MaxSlots = 4;

    /// A copy with exactly `MaxSlots` places. Chests keep their positions, whatever their `index` says.
    static ChestSlots DeepClone(ChestSlots chests);
    /// The chests in the slots that were empty in `before` and hold one in `after`, each with its slot as its index.
    static std::vector<ChestItem> Arrivals(const ChestSlots& before, const ChestSlots& after);

    bool IsOpeningAt(int64_t serverTime) const { return serverTime < openFinishTime; }
    bool IsOpenedAt(int64_t serverTime) const { return openFinishTime > 0 && serverTime >= openFinishTime; }
    /// By the game's idea of the server's clock.
    bool IsOpening() const;
    bool IsOpened() const;
};

/// Anything a stage can drop.
using ILootItem = std::variant<EquipmentItem, ScrollItem, BonusItem>;

}  // namespace zarn::protocol
