/*
 * Resolves the places of a level by the ids written in them; this base version draws nothing at
 * random. Overrides may choose differently.
 */
#include "scene/runner/game_randomizer.h"

#include "config/combat/config_repository.h"
#include "engine/core/format.h"

namespace zarn::battle {

const config::CreatureDef* GameRandomizer::RandomizeCreature(const config::CreatureInfo& info) {
    // Ids start at 1; zero or below means that no monster was named, and the exception is flagged
    // as a creature's.
    if (info.monsterId > 0) return configRepository_.GetCreatureDef(info.monsterId);
    throw NoRandomForTargetException(
        Format("There no mob for randomize: {0} hp {1}", EnumName(info.tags), EnumName(info.hpDifficulty)), true);
}

GameRandomizer::MeshChoice GameRandomizer::RandomizeMeshRecord(const config::MeshDescriptor& descriptor) {
    if (!descriptor.id) throw NoRandomForTargetException("No meshes for descriptor " + descriptor.ToString(), false);
    return {configRepository_.GetPrefab(chapterDef_.name, *descriptor.id), Vector3(0),
            chapterDef_.name + ":" + *descriptor.id};
}

}  // namespace zarn::battle
