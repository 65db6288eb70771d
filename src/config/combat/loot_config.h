#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/resources/probabilistic_value.h"
#include "foundation/record/fields.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::config {

class ResourceManager;

using DropChances = ProbabilisticValue<protocol::CurrencyType>;
using NumberChances = ProbabilisticValue<int>;

/// How many items of one sort a run drops, and which. Every adjustment gives a new slot.
struct DropSlotParams {
    using Excludes = std::set<protocol::CurrencyType>;

    DropSlotParams() = default;
    DropSlotParams(NumberChances amountChances, DropChances dropChances)
        : amountChances(std::move(amountChances)), dropChances(std::move(dropChances)) {}

    int amount = 0;
    std::optional<NumberChances> amountChances;  ///< Takes the place of `amount`.
    DropChances dropChances;

    int DiceDropAmount(RandomSource& random = RandomSource::Shared()) const;
    int GetMinPossibleAmount() const;
    int GetMaxPossibleAmount() const;

    DropSlotParams CapAmount(int amountCap) const;
    DropSlotParams TransformChances(const std::function<DropChances(const DropChances&)>& mapper) const;
    /// Makes the matching items weigh `trueWeight` together, and the others `falseWeight`.
    DropSlotParams AdjustChancesByPartition(const std::function<bool(protocol::CurrencyType)>& partitionBy,
                                            float trueWeight, float falseWeight) const;

    /// Reads "RARE:10, BELT_RED:1". A rarity stands for all its equipment but the excluded, sharing the weight.
    static DropChances ParseDropChances(std::string_view text, const Excludes& excludes,
                                        const ResourceManager& resources);
    static std::vector<protocol::CurrencyType> ParseChanceItem(std::string_view chanceItem, const Excludes& excludes,
                                                               const ResourceManager& resources);
    /// Reads "3" or "1-4": the key parser of `NumberChances`.
    static std::vector<int> ParseIntRange(std::string_view rangeOrSingleItem);

    std::string ToString() const;
};

struct LootConfigParser {
    /// Reads "AmountChance: 1-2:3, 3:1; Keys: common, great; ExcludeKeys: amulets". A blank text drops nothing.
    static DropSlotParams ParseDropSlot(std::string_view slotConfig, const ResourceManager& resources);
};

struct ChapterLootConfig {
    DropSlotParams scrollDropSlot;
    DropSlotParams equipDropSlot;
    DropSlotParams rerollRuneDropSlot;
    DropSlotParams finalBossDropSlot;
    NumberChances stageChances;
};

/// A list of chances that drop slots refer to by its key.
struct PossibleDropResource {
    ZARN_RECORD(PossibleDropResource);
    ZARN_FIELD(dropKey, std::string);
    ZARN_FIELD(dropString, std::string);
};

/// A chapter's loot for players from some level on.
struct ChapterLootResource {
    ZARN_RECORD(ChapterLootResource);
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(chapterNumber, int);
    ZARN_FIELD(minPlayerLevel, int);
    ZARN_FIELD(scrollDropSlotParams, std::string);
    ZARN_FIELD(equipDropSlotParams, std::string);
    ZARN_FIELD(rerollRuneSlotParams, std::string);
    ZARN_FIELD(finalBossDropSlotParams, std::string);
    /// When blank, everything falls on stage 0 and is never found.
    ZARN_FIELD(stageChanceParams, std::string);

    ChapterLootConfig lootConfig;

    void Init(const ResourceManager& resources);
};

}  // namespace zarn::config
