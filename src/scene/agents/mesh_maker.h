#pragma once

#include "config/combat/placements.h"
#include "foundation/pools/object_pool_container.h"
#include "scene/runner/game_randomizer.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

/// Lays out a level's walls, water and features from its chapter file.
class MeshMaker {
public:
    /// `pool` may be null: every piece is then made anew.
    MeshMaker(const SceneObjectContainer& container, GameRandomizer& randomizer,
              IObjectPoolContainerEx<std::string>* pool)
        : container_(container), randomizer_(randomizer), pool_(pool) {}

    /// Null when the chapter has no template for the piece.
    GameObject* SpawnMesh(const config::MeshInfo& mesh, GameObject& parent) const;

private:
    const SceneObjectContainer& container_;
    GameRandomizer& randomizer_;
    IObjectPoolContainerEx<std::string>* pool_;
};

}  // namespace zarn::battle
