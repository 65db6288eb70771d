#pragma once

#include <optional>

#include "protocol/race/race_structures.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::runner {

/// What the player's place in a course shows on its result.
struct RoundEarnings {
    int rating = 0;
    int gold = 0;
};

/// Adds a round's awards to the match's totals in the profile's run: coins, experience, rating and the best chest.
void AddRoundAwards(model::SceneData& run, const protocol::Awards& roundAwards);
/// The cups and gold of a reward row; its chest keys go to the run's loot. Nothing without a row.
RoundEarnings GetEarnings(model::SceneData& run, const std::optional<protocol::RunLevelRewardStructure>& row);

/// Gives experience with the levels it reaches and their awards. Whoever owns levelling binds it in the registry;
/// without it, the experience is added alone.
class ILevelProgress {
public:
    virtual void AddExpAndLevel(int addExp) = 0;

protected:
    ~ILevelProgress() = default;
};

}  // namespace zarn::runner
