#include "scene/agents/game_object_maker.h"

#include "foundation/game_register.h"
#include "model/battle/draskel_game.h"
#include "scene/agents/creature_maker.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/hero_maker.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/missile_maker.h"
#include "scene/agents/pickup_maker.h"
#include "scene/runner/scene_objects.h"
#include "scene/runner/world_scene.h"

namespace zarn::battle {

namespace {

GameObject& LevelRoot() {
    const Ref<GameObject>& root = SceneObjects::Current().levelRoot;
    if (!root) throw std::logic_error("A level's objects are made before the level has been set up");
    return *root;
}

}  // namespace

GameObjectMaker::GameObjectMaker(DraskelGame& game, WorldScene& worldScene, const LevelParams& /*levelParams*/,
                                 IObjectPoolContainer& creaturePool)
    : worldScene_(worldScene),
      creaturePool_(creaturePool),
      heroMaker_(std::make_unique<HeroMaker>(game)),
      missileMaker_(std::make_unique<MissileMaker>(game, LevelRoot())),
      pickupMaker_(std::make_unique<PickupMaker>(LevelRoot())) {
    GameRegister::Set<MissileLauncher>(*missileMaker_);
}

GameObjectMaker::~GameObjectMaker() = default;

void GameObjectMaker::InitPlayer(GameObject& playerObject, double x, double z) {
    heroMaker_->InitPlayer(playerObject, x, z);
    worldScene_.RegisterAgent(playerObject.Get<HeroBehaviour>());
}

void GameObjectMaker::ResetPlayerObject(GameObject& playerObject) {
    heroMaker_->ResetPlayerObject(playerObject);
}

void GameObjectMaker::ReturnPoolObjects() {
    creaturePool_.ReturnAll();
}

MissileBehaviour& GameObjectMaker::CreateMissile(const config::MissileDef& def, Agent& owner, Agent& spawner,
                                                 int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) {
    return missileMaker_->CreateMissile(def, owner, spawner, baseDamage, ownerIsHero, ownerSkill);
}

MissileBehaviour& GameObjectMaker::CreateMissile(const config::MissileDef& def, Agent& owner, Vector3 position,
                                                 int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) {
    MissileBehaviour& missile = missileMaker_->CreateMissile(def, owner, owner, baseDamage, ownerIsHero, ownerSkill);
    missile.Node().SetPosition(position);
    return missile;
}

IDamageZone& GameObjectMaker::CreateZone(const std::string& zoneName, Vector3 position) {
    IDamageZone& zone = missileMaker_->CreateZone(zoneName);
    GameObject& node = zone.Node();
    node.SetPosition({position.x, node.Position().y, position.z});
    return zone;
}

}  // namespace zarn::battle
