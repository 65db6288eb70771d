/*
 * Gives a stage one entry point for making its objects and hands the work to specialised makers.
 * Creatures come back from their maker, pass through `Registered` so that the `WorldScene` knows
 * them, and go on to the caller. Neutral objects, missiles and zones skip that step here. The
 * constructor also publishes the services that skills look up in the `GameRegister`, so it must
 * run after the level root exists and before a skill needs them.
 */
#include "scene/agents/game_object_maker.h"

#include "config/combat/config_repository.h"
#include "foundation/game_register.h"
#include "model/battle/draskel_game.h"
#include "scene/agents/creature_maker.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/hero_maker.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/missile_maker.h"
#include "scene/agents/pickup_maker.h"
#include "scene/agents/skill_visuals.h"
#include "scene/agents/vfx.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "scene/runner/world_scene.h"

namespace zarn::battle {

namespace {

// Turns a wrong setup order into a clear error, because the makers built in the constructor
// receive the root by reference.
GameObject& LevelRoot() {
    const Ref<GameObject>& root = SceneObjects::Current().levelRoot;
    if (!root) throw std::logic_error("A level's objects are made before the level has been set up");
    return *root;
}

}  // namespace

GameObjectMaker::GameObjectMaker(DraskelGame& game, WorldScene& worldScene, const LevelParams& levelParams,
                                 IObjectPoolContainer& creaturePool)
    : worldScene_(worldScene),
      creaturePool_(creaturePool),
      heroMaker_(std::make_unique<HeroMaker>(game)),
      creatureMaker_(std::make_unique<CreatureMaker>(game, levelParams, LevelRoot(),
                                                     GameRegister::Get<config::ConfigRepository>(), creaturePool)),
      missileMaker_(std::make_unique<MissileMaker>(game, LevelRoot())),
      pickupMaker_(std::make_unique<PickupMaker>(LevelRoot())),
      chainLightning_(std::make_unique<ChainLightning>()),
      aimPainter_(std::make_unique<LaserAimPainter>()),
      ghostLinks_(std::make_unique<GhostLinks>()),
      heroSkillScene_(std::make_unique<HeroSkillScene>()) {
    // Registered under the interface types, so that callers need not know the classes behind them.
    // This object keeps the ownership through its unique pointers.
    GameRegister::Set<MissileLauncher>(*missileMaker_);
    GameRegister::Set<ChainVisual>(*chainLightning_);
    GameRegister::Set<AimPainter>(*aimPainter_);
    GameRegister::Set<DamageLinkVisual>(*ghostLinks_);
    GameRegister::Set<ActiveSkillScene>(*heroSkillScene_);
}

// Defaulted here and not in the header, where the makers are only forward declared: a unique
// pointer needs the complete type to delete it.
GameObjectMaker::~GameObjectMaker() = default;

void GameObjectMaker::InitPlayer(GameObject& playerObject, double x, double z) {
    heroMaker_->InitPlayer(playerObject, x, z);
    worldScene_.RegisterAgent(playerObject.Get<HeroBehaviour>());
}

void GameObjectMaker::ResetPlayerObject(GameObject& playerObject) {
    // The hero is not registered again here; only `InitPlayer` does that.
    heroMaker_->ResetPlayerObject(playerObject);
}

GameObject& GameObjectMaker::CreateMonster(const config::CreatureDef& def, double x, double z) {
    return Registered(creatureMaker_->CreateMonster(def, x, z));
}

GameObject& GameObjectMaker::CreateMonsterAndAddToCreatures(const config::CreatureDef& def, double x, double z,
                                                            bool active) {
    return Registered(creatureMaker_->CreateMonsterAndAddToCreatures(def, x, z, active));
}

GameObject& GameObjectMaker::CreatePet(const config::CreatureDef& def, double x, double z) {
    const std::shared_ptr<Hero>& owner = GameContext::Current().playerHero;
    // The maker takes the owner by reference for the pet's parameters, so `InitPlayer` alone is
    // not enough: the context must already hold the hero.
    if (!owner) throw std::logic_error("A pet is made before its hero");
    return Registered(creatureMaker_->CreatePet(def, x, z, *owner));
}

void GameObjectMaker::InitMonsterGameObject(GameObject& object) {
    // Must come before the registration, which passes over an object that has no agent yet. If it
    // throws for an unknown id, nothing is registered.
    creatureMaker_->InitMonsterGameObject(object);
    Registered(object);
}

GameObject* GameObjectMaker::CreateNeutral(const std::string& name, float x, float z) {
    return creatureMaker_->CreateNeutral(name, x, z);
}

GameObject& GameObjectMaker::CreateNeutralNoPool(const std::string& name, float x, float y, float z) {
    return creatureMaker_->CreateNeutralNoPool(name, x, y, z);
}

GameObject& GameObjectMaker::Registered(GameObject& creature) {
    // An object without an agent behaviour, or whose behaviour has no agent bound, is returned
    // unregistered and without an error.
    if (auto* behaviour = creature.Find<AgentBehaviour>(); behaviour && behaviour->agent)
        worldScene_.RegisterAgent(*behaviour);
    return creature;
}

void GameObjectMaker::ReturnPoolObjects() {
    creatureMaker_->ReturnPoolObjects();
}

MissileBehaviour& GameObjectMaker::CreateMissile(const config::MissileDef& def, Agent& owner, Agent& spawner,
                                                 int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) {
    return missileMaker_->CreateMissile(def, owner, spawner, baseDamage, ownerIsHero, ownerSkill);
}

MissileBehaviour& GameObjectMaker::CreateMissile(const config::MissileDef& def, Agent& owner, Vector3 position,
                                                 int baseDamage, bool ownerIsHero, CreatureSkill* ownerSkill) {
    // The owner also stands in as the spawner, and the position that this gives the missile is
    // then replaced by the requested one.
    MissileBehaviour& missile = missileMaker_->CreateMissile(def, owner, owner, baseDamage, ownerIsHero, ownerSkill);
    missile.Node().SetPosition(position);
    return missile;
}

ZoneBehaviour& GameObjectMaker::CreateZone(const std::string& zoneName, Vector3 position) {
    ZoneBehaviour& zone = missileMaker_->CreateZone(zoneName);
    GameObject& node = zone.Node();
    // Only x and z are taken: a request for (4, 9, 2) with a template at height 0.1 ends at (4,
    // 0.1, 2).
    node.SetPosition({position.x, node.Position().y, position.z});
    return zone;
}

}  // namespace zarn::battle
