#pragma once

#include <memory>
#include <string>

#include "config/combat/chapter_def.h"
#include "config/combat/creature_def.h"
#include "foundation/pools/object_pool_container.h"

namespace zarn::config {
class ConfigRepository;
}

namespace zarn::battle {

/// The monsters and scenery of a chapter from a file, pooled once for all its levels. Each pool holds as many objects
/// as the most demanding single level needs; a level that needs more makes them on demand.
class LocalGamePool {
public:
    using CreaturePool = ObjectPoolContainerExImpl<const config::CreatureDef*>;
    using MeshPool = ObjectPoolContainerExImpl<std::string>;

    LocalGamePool(GameObject& parent, const config::JsonChapterDef& chapterDef, config::ConfigRepository& repository)
        : parent_(parent), chapterDef_(chapterDef), repository_(repository) {}

    /// Once a chapter. Names that the pools don't know go on to `creatureSceneContainer`.
    void Init(Ref<IObjectPoolContainer> creatureSceneContainer);

    /// Null before `Init`.
    CreaturePool* GetCreaturePool() const { return creaturePool_.get(); }
    MeshPool* GetMeshPool() const { return meshPool_.get(); }

private:
    Ref<GameObject> parent_;
    const config::JsonChapterDef& chapterDef_;
    config::ConfigRepository& repository_;
    std::unique_ptr<CreaturePool> creaturePool_;
    std::unique_ptr<MeshPool> meshPool_;
};

}  // namespace zarn::battle
