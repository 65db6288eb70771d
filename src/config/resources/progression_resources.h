#pragma once

#include <string>
#include <vector>

#include "foundation/record/fields.h"
#include "protocol/profile/awards.h"

namespace zarn::config {

/// What it takes to pass one level of the profile, and what that gives.
struct LevelExpResource {
    ZARN_RECORD(LevelExpResource);
    ZARN_FIELD(level, int);
    /// 0 at the last level.
    ZARN_FIELD(experience, int);
    ZARN_FIELD(awardStr, std::string);

    protocol::Awards awards;
};

/// The same for the levels inside a chapter, which give no awards.
struct AdventureLevelExpResource : LevelExpResource {};

struct TalentResource {
    ZARN_RECORD(TalentResource);
    /// A `TalentType`.
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(name, std::string);
    /// Its weight when the server picks the talent that a purchase raises.
    ZARN_FIELD(chance, float);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    /// A comma list of its values from level 1.
    ZARN_FIELD(levelUpgradesParams, std::string);

    std::vector<float> levelUpgrades;  ///< By level; 0 at level 0.

    void Init();
    bool HasLevel(int level) const { return 0 < level && level < std::ssize(levelUpgrades); }
    /// NaN for a level it doesn't have.
    float GetCurLevelParam(int level) const;
};

/// The n-th purchase of a talent.
struct TalentLevelResource {
    ZARN_RECORD(TalentLevelResource);
    ZARN_FIELD(level, int);
    /// Coins.
    ZARN_FIELD(price, int);
    /// The profile level it needs.
    ZARN_FIELD(levelCap, int);
};

/// The price of raising an item from `level` to the next.
struct EquipmentLevelResource {
    ZARN_RECORD(EquipmentLevelResource);
    ZARN_FIELD(level, int);
    ZARN_FIELD(coins, int);
    ZARN_FIELD(scrolls, int);
    /// The sums over the levels below. They are worked out for all but the first and the last row.
    ZARN_FIELD(totalCoinsToReach, int);
    ZARN_FIELD(totalScrollsToReach, int);
};

}  // namespace zarn::config
