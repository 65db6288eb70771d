#pragma once

#include <set>

#include "net/command/structure.h"
#include "protocol/profile/merchants.h"

namespace zarn::protocol {

// Loot is listed piece by piece, each with the number of stages completed when it was picked up.
struct ChapterRunDrop : net::BasicStructure {
    ZARN_STRUCTURE(ChapterRunDrop, kStructures);
    ZARN_FIELD(stage, int16_t);
    ZARN_FIELD(currency, int16_t);
    ZARN_FIELD(level, int16_t);
};

struct ChapterRunScroll : net::BasicStructure {
    ZARN_STRUCTURE(ChapterRunScroll, kStructures);
    ZARN_FIELD(stage, int16_t);
    ZARN_FIELD(currency, int16_t);
};

struct ChapterRunBonusDrop : net::BasicStructure {
    ZARN_STRUCTURE(ChapterRunBonusDrop, kStructures);
    ZARN_FIELD(stage, int16_t);
    ZARN_FIELD(bonusType, int16_t);
};

/// One run through a chapter, won or abandoned, as a check-in reports it.
struct ChapterRun : net::BasicStructure {
    ZARN_STRUCTURE(ChapterRun, kStructures);
    ZARN_FIELD(chapter, int16_t);
    /// When it started, in seconds since the base time of the runs table.
    ZARN_FIELD(timepoint, int32_t);
    ZARN_FIELD(duration, int32_t);
    /// The player's energy and level when the run ended.
    ZARN_FIELD(energy, int32_t);
    ZARN_FIELD(level, int32_t);
    ZARN_FIELD(expDelta, int32_t);
    /// The ids of the levels passed.
    ZARN_FIELD(stages, std::vector<int16_t>);
    /// Their sum is the run's gain.
    ZARN_FIELD(coins, std::vector<int16_t>);
    ZARN_FIELD(drops, std::vector<ChapterRunDrop>);
    ZARN_FIELD(scrolls, std::vector<ChapterRunScroll>);
    ZARN_FIELD(bonuses, std::vector<ChapterRunBonusDrop>);
    ZARN_FIELD(wastedLives, int32_t);
    ZARN_FIELD(enemiesKilled, int32_t);
    ZARN_FIELD(damageToEnemies, int64_t);
    ZARN_FIELD(heroId, int16_t);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(metMerchants, std::set<MerchantType>);

    /// A blank run with the level and energy of a profile model.
    static ChapterRun Of(const auto& profile) { return {.energy = profile.energy, .level = profile.level}; }

    int32_t TotalCoins() const;
    int16_t Progress() const { return static_cast<int16_t>(stages.size()); }
};

}  // namespace zarn::protocol
