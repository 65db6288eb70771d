#pragma once

namespace zarn::config {
struct ChapterParams;
}

namespace zarn::battle {

/// The factors on one level's monsters and coins.
struct LevelParams {
    float enemyDamageModifier = 1;
    float enemyHpModifier = 1;
    float enemyAttackSpeedModifier = 1;
    float missileSpeedModifier = 1;
    float coinModifier = 1;
    bool resumeFromSavePoint = false;  ///< The level was won already, and is built without monsters.

    /// `progress` is the number of stages completed.
    static LevelParams FromProgress(int progress, const config::ChapterParams& cp);
};

}  // namespace zarn::battle
