/*
 * Sizes and creates the object pools of a chapter before its levels are played. It counts
 * creatures and meshes level by level, keeps the highest count of each across levels, and then
 * creates one pool for each creature definition and mesh id that can be resolved.
 */
#include "scene/runner/local_game_pool.h"

#include <algorithm>

#include "config/combat/config_repository.h"
#include "foundation/logging/metric.h"
#include "scene/agents/creature_maker.h"

namespace zarn::battle {

namespace {

using CreatureCounts = OrderedMap<const config::CreatureDef*, int>;
using MeshCounts = OrderedMap<std::string, int>;

// Takes the larger count, not the sum, because levels are not played at the same time: 3 of a
// monster in one level and 5 in another need 5 objects, not 8.
template <class Key>
void MergeByMaximum(OrderedMap<Key, int>& total, const OrderedMap<Key, int>& level) {
    for (const auto& [key, count] : level) {
        int& kept = total[key];
        kept = std::max(kept, count);
    }
}

void CountCreatures(std::span<const config::CreatureInfo> infos, const config::ConfigRepository& repository,
                    CreatureCounts& counts) {
    for (const config::CreatureInfo& info : infos) {
        // Places without a monster id and ids unknown to the repository are passed over, so a bad
        // entry does not stop the chapter from loading.
        if (info.monsterId <= 0) continue;
        if (const config::CreatureDef* def = repository.FindCreatureDef(info.monsterId)) ++counts[def];
    }
}

void CountMeshes(std::span<const config::MeshInfo> infos, MeshCounts& counts) {
    for (const config::MeshInfo& info : infos) {
        if (info.descriptor.id) ++counts[*info.descriptor.id];
    }
}

}  // namespace

void LocalGamePool::Init(Ref<IObjectPoolContainer> creatureSceneContainer) {
    const Metric metric = Metric::Start("game pool");
    creaturePool_ = std::make_unique<CreaturePool>(*parent_, creatureSceneContainer, "creature");
    meshPool_ = std::make_unique<MeshPool>(*parent_, Ref<IObjectPoolContainer>(), "mesh");
    creaturePool_->Init();

    // Only the regular stages: tutorials and bosses bring their own monsters.
    CreatureCounts creatures;
    MeshCounts meshes;
    for (const config::ChapterStagesDef& stagesDef : chapterDef_.stageDefs) {
        for (const auto& level : stagesDef.levels) {
            CreatureCounts levelCreatures;
            MeshCounts levelMeshes;
            CountCreatures(level->Creatures(), repository_, levelCreatures);
            if (const auto* jsonLevel = dynamic_cast<const config::JsonChapterStageLevel*>(level.get())) {
                // Waves add to the level's own creatures as if all were alive together: 4 placed
                // at the start and waves of 3 and 2 of the same monster count as 9.
                for (const config::JsonChapterStageLevelWave& wave : jsonLevel->waves) {
                    CountCreatures(wave.creatures, repository_, levelCreatures);
                }
            }
            CountMeshes(level->Meshes(), levelMeshes);
            CountMeshes(level->WalkableMeshes(), levelMeshes);
            MergeByMaximum(creatures, levelCreatures);
            MergeByMaximum(meshes, levelMeshes);
        }
    }

    for (const auto& [def, count] : creatures) {
        creaturePool_->CreatePool(def, CreatureMaker::BuildMonsterPrefabPath(*def), count);
    }
    for (const auto& [id, count] : meshes) {
        const config::ChapterItemPrefabRecord* record = repository_.GetPrefab(chapterDef_.name, id);
        // Meshes without a record or a loadable template simply get no pool.
        if (record == nullptr) continue;
        if (const Template prefab = Templates::Find(record->prefab)) meshPool_->CreatePoolObject(id, prefab, count);
    }
    metric.Stop();
}

}  // namespace zarn::battle
