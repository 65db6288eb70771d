#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/combat/config_repository.h"
#include "config/combat/creature_def.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "foundation/pools/object_pool_container.h"
#include "model/battle/level_params.h"

namespace zarn::battle {

class AiCreature;
class DraskelGame;
class Hero;

/// Builds a stage's monsters, pets and neutral objects: takes the object from the chapter's pools, binds a new model
/// agent to it, gives it its navigation, skills and AI, and wakes it in the same frame.
class CreatureMaker {
public:
    CreatureMaker(DraskelGame& game, const LevelParams& levelParams, GameObject& root,
                  const config::ConfigRepository& repo, IObjectPoolContainer& pool);

    /// The resource name of a monster's template.
    static std::string BuildMonsterPrefabPath(const config::CreatureDef& def) {
        return Format("DraskelPrefabs/Creatures/Chapter{0}/", def.chapter) + def.prefab;
    }

    /// Under the level's root, active.
    GameObject& CreateMonster(const config::CreatureDef& def, double x, double z);
    /// Under the root's "Creatures" node; throws without one.
    GameObject& CreateMonsterAndAddToCreatures(const config::CreatureDef& def, double x, double z, bool active);
    /// A monster that the level's template holds, named by its `CreatureData`. Throws for an unknown id, leaving the
    /// object as it was.
    void InitMonsterGameObject(GameObject& object);
    /// The hero's companion, with the hero's pet parameters.
    GameObject& CreatePet(const config::CreatureDef& def, double x, double z, const Hero& owner);
    /// Null, with an error logged, when there is no pool of that name.
    GameObject* CreateNeutral(const std::string& name, float x, float z);
    GameObject& CreateNeutralNoPool(const std::string& name, float x, float y, float z);
    /// Every pooled object goes back, at the end of a stage.
    void ReturnPoolObjects();

private:
    GameObject& CreateMonster(const config::CreatureDef& def, double x, double z, GameObject& parent, bool active);
    GameObject& CreateMonsterObject(const AiCreature& creature, const std::string& path, GameObject& parent,
                                    bool active);
    void InitMonster(GameObject& object, const std::shared_ptr<AiCreature>& creature);

    DraskelGame& game_;
    LevelParams levelParams_;
    Ref<GameObject> root_;
    const config::ConfigRepository& repo_;
    IObjectPoolContainer& pool_;
};

}  // namespace zarn::battle
