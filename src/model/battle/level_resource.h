#pragma once

#include <vector>

#include "config/combat/creature_def.h"
#include "model/battle/dvector3.h"

namespace zarn::battle {

/// A monster of a hand-made level: where it stands and what it is.
struct EnemyRec {
    DVector3 pos;
    config::CreatureDef def;
};

/// A level described as data rather than by a scene: where the hero starts and the monsters it meets. The chapters
/// are built from their scenes and files, so only tools and tests make these.
struct LevelResource {
    DVector3 startPosition;
    std::vector<EnemyRec> enemies;

    /// An empty field with the hero off its corner.
    static LevelResource GetTestLevel() { return {.startPosition = {21, 0, 12}, .enemies = {}}; }
};

}  // namespace zarn::battle
