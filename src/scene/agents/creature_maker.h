#pragma once

#include <string>

#include "config/combat/creature_def.h"
#include "engine/core/format.h"

namespace zarn::battle {

/// Builds a stage's monsters, pets and neutral objects.
class CreatureMaker {
public:
    /// The resource name of a monster's template.
    static std::string BuildMonsterPrefabPath(const config::CreatureDef& def) {
        return Format("DraskelPrefabs/Creatures/Chapter{0}/", def.chapter) + def.prefab;
    }
};

}  // namespace zarn::battle
