/*
 * Sorts awards by kind: a round's awards add up in the profile's run, from which the match is
 * paid, while a reward row becomes figures for the result screen.
 */
#include "runner/episodes/race_awards.h"

#include <algorithm>

#include "model/profile/scene_data.h"

namespace zarn::runner {

using protocol::AwardKindEnum;

void AddRoundAwards(model::SceneData& run, const protocol::Awards& roundAwards) {
    for (const protocol::GenericAwardStructure& award : roundAwards) {
        switch (award.awardKind) {
            case AwardKindEnum::COINS: run.coins += static_cast<float>(award.count); break;
            case AwardKindEnum::EXPERIENCE: run.experience += static_cast<float>(award.count); break;
            case AwardKindEnum::RATING: run.rating += static_cast<float>(award.count); break;
            // Only the highest chest id survives a match: starting from 0, ids 3, 5 and 2 leave 5.
            case AwardKindEnum::RUN_CHEST: run.maxChestId = std::max<int>(run.maxChestId, award.itemId); break;
            default: break;
        }
    }
}

RoundEarnings GetEarnings(model::SceneData& run, const std::optional<protocol::RunLevelRewardStructure>& row) {
    RoundEarnings earned;
    if (!row) return earned;
    for (const protocol::GenericAwardStructure& award : row->rewards) {
        switch (award.awardKind) {
            case AwardKindEnum::COINS: earned.gold += award.count; break;
            case AwardKindEnum::RATING: earned.rating = award.count; break;
            case AwardKindEnum::GOLD_CHEST_KEY:
                // Unlike the figures returned, this changes the run, so calling the function twice
                // for one row would count its keys twice.
                run.AddBonuses(0, protocol::BonusType::GOLD_CHEST_KEY, award.count);
                break;
            default: break;
        }
    }
    return earned;
}

}  // namespace zarn::runner
