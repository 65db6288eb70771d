#pragma once

#include <memory>
#include <string>

#include "config/combat/creature_def.h"
#include "foundation/pools/object_pool_container.h"
#include "model/battle/level_params.h"

namespace zarn::battle {

class Agent;
class ChainLightning;
class GhostLinks;
class HeroSkillScene;
class LaserAimPainter;
class CreatureMaker;
class CreatureSkill;
class DraskelGame;
class HeroMaker;
class ZoneBehaviour;
class MissileBehaviour;
class MissileMaker;
class PickupMaker;
class WorldScene;

/// Where everything that appears during a stage is made. Heroes and monsters are registered in the `WorldScene`, and
/// it provides the level's `MissileLauncher` and the visuals that skills ask for: chain lightning, aiming lines and
/// the links between monsters, and what the hero's special attacks show and leave behind.
class GameObjectMaker final : public Object {
public:
    GameObjectMaker(DraskelGame& game, WorldScene& worldScene, const LevelParams& levelParams,
                    IObjectPoolContainer& creaturePool);
    ~GameObjectMaker() override;

    void InitPlayer(GameObject& playerObject, double x, double z);
    void ResetPlayerObject(GameObject& playerObject);

    GameObject& CreateMonster(const config::CreatureDef& def, double x, double z);
    GameObject& CreateMonsterAndAddToCreatures(const config::CreatureDef& def, double x, double z, bool active);
    GameObject& CreatePet(const config::CreatureDef& def, double x, double z);
    /// Brings a monster that a level's template holds to life.
    void InitMonsterGameObject(GameObject& object);
    /// Null when there is no such pool.
    GameObject* CreateNeutral(const std::string& name, float x, float z);
    GameObject& CreateNeutralNoPool(const std::string& name, float x, float y, float z);
    void ReturnPoolObjects();

    MissileBehaviour& CreateMissile(const config::MissileDef& def, Agent& owner, Agent& spawner, int baseDamage,
                                    bool ownerIsHero, CreatureSkill* ownerSkill);
    MissileBehaviour& CreateMissile(const config::MissileDef& def, Agent& owner, Vector3 position, int baseDamage,
                                    bool ownerIsHero, CreatureSkill* ownerSkill);
    /// The zone keeps its template's height.
    ZoneBehaviour& CreateZone(const std::string& zoneName, Vector3 position);

    PickupMaker& Pickups() const { return *pickupMaker_; }

private:
    GameObject& Registered(GameObject& creature);

    WorldScene& worldScene_;
    IObjectPoolContainer& creaturePool_;
    std::unique_ptr<HeroMaker> heroMaker_;
    std::unique_ptr<CreatureMaker> creatureMaker_;
    std::unique_ptr<MissileMaker> missileMaker_;
    std::unique_ptr<PickupMaker> pickupMaker_;
    std::unique_ptr<ChainLightning> chainLightning_;
    std::unique_ptr<LaserAimPainter> aimPainter_;
    std::unique_ptr<GhostLinks> ghostLinks_;
    std::unique_ptr<HeroSkillScene> heroSkillScene_;
};

}  // namespace zarn::battle
