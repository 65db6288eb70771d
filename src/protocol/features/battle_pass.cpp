/*
 * Reads the award bits of a pass and finds the tier that a progress value falls into.
 */
#include "protocol/features/battle_pass.h"

#include <climits>

namespace zarn::protocol {

bool BattlePassStructure::IsAwardTaken(int tierIx, int gradeId) const {
    if (tierIx < 0 || tierIx >= std::ssize(awardsTaken) || gradeId < 0 || gradeId >= CHAR_BIT) return false;
    return (awardsTaken[tierIx] >> gradeId & 1) != 0;
}

std::optional<BattlePassTierInfo> BattleSeason::GetTierByProgress(int32_t progress) const {
    int64_t offset = 0;
    for (int32_t tierIx = 0; tierIx < std::ssize(tiers); ++tierIx) {
        const int32_t amount = tiers[tierIx].amount;
        // With amounts 10 and 20, progress 10 isn't below 10, so it gives tier 1 with offset 10.
        if (progress - offset < amount) return BattlePassTierInfo{tierIx, static_cast<int32_t>(offset), amount};
        offset += amount;
    }
    return std::nullopt;
}

}  // namespace zarn::protocol
