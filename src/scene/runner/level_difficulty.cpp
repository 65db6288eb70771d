/*
 * Turns a chapter's difficulty records into the multipliers of one level. Each record is read at
 * the same progress value, and the fields not set here keep their defaults for the caller to fill,
 * such as the resume flag.
 */
#include "config/combat/chapter_params.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "model/battle/level_params.h"

namespace zarn::battle {

namespace {

/// A record's value is a percentage on top of the definitions.
float Multiplier(const config::ChapterParamsRec& rec, int progress) {
    // A value of 50 gives 1.5, 0 gives 1.0 and leaves the definition as it is, and -100 gives 0.
    return static_cast<float>(rec.GetValue(progress)) * 0.01f + 1.0f;
}

}  // namespace

LevelParams LevelParams::FromProgress(int progress, const config::ChapterParams& cp) {
    LevelParams params;
    params.enemyDamageModifier = Multiplier(cp.enemyDamage, progress);
    params.enemyHpModifier = Multiplier(cp.enemyHp, progress);
    params.enemyAttackSpeedModifier = Multiplier(cp.enemyAttackSpeed, progress);
    params.missileSpeedModifier = Multiplier(cp.enemyMissileSpeed, progress);
    params.coinModifier = Multiplier(cp.coinDrop, progress);
    Console::LogWarning(Format("Progress: {0}, hp: {1}, dmg: {2}, as: {3}, coins: {4}", progress,
                               params.enemyHpModifier, params.enemyDamageModifier, params.enemyAttackSpeedModifier,
                               params.coinModifier));
    return params;
}

}  // namespace zarn::battle
