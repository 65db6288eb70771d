/*
 * Adds each hit, and each ability gained, to the counters of one stage.
 */
#include "model/battle/game_play_stats.h"

#include "model/profile/scene_data.h"

namespace zarn::battle {

void GamePlayStats::OnAttack(const DamageInstance& instance) {
    ++attacksCount;
    totalDamage += instance.value;
    if (instance.isCrit) ++critCount;
}

void GamePlayStats::OnReceivedDamage(const DamageInstance& instance) {
    // System damage counts neither as lost hit points nor as a hit taken.
    if (instance.damageType == DamageType::System) return;
    totalHpLost += instance.value;
    ++beenDamagedCount;
}

void GamePlayStats::OnLevelStart(const model::SceneData& run) {
    abilities.insert(abilities.end(), run.abilities.begin(), run.abilities.end());
}

void GamePlayStats::OnAbilityAdded(config::AbilityType ability, bool levelRunning) {
    // `OnLevelStart` appends the run's whole list, so an ability already in it must not be added
    // here too.
    if (levelRunning) abilities.push_back(ability);
}

}  // namespace zarn::battle
