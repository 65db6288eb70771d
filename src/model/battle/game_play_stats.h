#pragma once

#include "model/battle/damage_instance.h"
#include "services/analytics/play_counters.h"

namespace zarn::model {
struct SceneData;
}

namespace zarn::battle {

/// Counts what the hero deals and suffers in one stage.
struct GamePlayStats : services::PlayCounters {
    void OnAttack(const DamageInstance& instance);
    void OnHeadshot() { ++headShotCount; }
    void OnReceivedDamage(const DamageInstance& instance);
    void OnHeal(int delta) { totalHeal += delta; }
    void OnRevival() { ++revivalsCount; }
    void OnLevelStart(const model::SceneData& run);
    void OnAbilityAdded(config::AbilityType ability, bool levelRunning);
};

}  // namespace zarn::battle
