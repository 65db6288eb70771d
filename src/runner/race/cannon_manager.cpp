/*
 * Fires a volley at each interval: it shuffles the cannon indexes with a seeded generator and
 * leaves out the last `skipCount` of them.
 */
#include "runner/race/cannon_manager.h"

#include <numeric>

#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::runner {

void CannonManager::StartScenario() {
    if (skipCount >= std::ssize(cannons)) {
        return Console::LogError(Format("Cannon Manager: cannon count ({0}) must be greater than skipCount ({1})!",
                                        cannons.size(), skipCount));
    }
    // Seeding at each start makes the same seed repeat the same shuffles.
    rnd_ = SeededRandom(seed);
    cannonIndexes_.resize(cannons.size());
    std::iota(cannonIndexes_.begin(), cannonIndexes_.end(), 0);
    StartRoutine(FireVolleys());
}

Routine CannonManager::FireVolleys() {
    while (true) {
        co_await Seconds(volleyInterval);
        FireVolley();
    }
}

void CannonManager::FireVolley() {
    rnd_.Shuffle(cannonIndexes_);
    for (int i = 0; i < std::ssize(cannons) - skipCount; ++i) cannons[cannonIndexes_.at(i)]->CreateMissile();
    ++volleyCount_;
    // The zero check protects the modulo below. Skipping 3 with a step of 5, volley 5 lowers it to
    // 2 and volley 10 to 1, where it stays.
    const bool reduces = useSkipCountReduction && skipCount > 1 && volleysToSkipCountReduction != 0;
    if (reduces && volleyCount_ % volleysToSkipCountReduction == 0) --skipCount;
}

}  // namespace zarn::runner
