/*
 * Makes monsters and pets by pairing a model creature with a scene object, and places neutral
 * objects that have no such model. A new creature takes its object from a pool or, failing that,
 * from a template, while a monster already placed in a level keeps the object it has. Both ways
 * meet in `InitMonster`, which adds navigation, behaviour, skills and AI in an order that matters,
 * since the later steps use what the earlier ones set up.
 */
#include "scene/agents/creature_maker.h"

#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/templates.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "foundation/logging/debug_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/hero.h"
#include "model/skills/skill_factory.h"
#include "model/skills/weapon_skill.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/ai/bot_fsm.h"
#include "scene/ai/monster_ai.h"
#include "scene/ai/navigation.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

namespace {

constexpr const char* kCreaturesNode = "Creatures";
constexpr const char* kPetsPath = "DraskelPrefabs/Creatures/Pets/";

}  // namespace

CreatureMaker::CreatureMaker(DraskelGame& game, const LevelParams& levelParams, GameObject& root,
                             const config::ConfigRepository& repo, IObjectPoolContainer& pool)
    : game_(game), levelParams_(levelParams), root_(root), repo_(repo), pool_(pool) {}

GameObject& CreatureMaker::CreateMonster(const config::CreatureDef& def, double x, double z) {
    return CreateMonster(def, x, z, *root_, true);
}

GameObject& CreatureMaker::CreateMonsterAndAddToCreatures(const config::CreatureDef& def, double x, double z,
                                                          bool active) {
    GameObject* creatures = root_->FindChild(kCreaturesNode);
    if (creatures == nullptr) throw std::runtime_error("Can't add creature witout 'Creatures' transform node");
    return CreateMonster(def, x, z, *creatures, active);
}

GameObject& CreatureMaker::CreateMonster(const config::CreatureDef& def, double x, double z, GameObject& parent,
                                         bool active) {
    auto creature = std::make_shared<AiCreature>(game_.GetNextId(), def, levelParams_);
    // The model is placed first because `CreateMonsterObject` puts the object at `creature.pos`.
    creature->Place(x, z);
    GameObject& object = CreateMonsterObject(*creature, BuildMonsterPrefabPath(def), parent, active);
    InitMonster(object, creature);
    return object;
}

// Here the object comes first and the model takes its place from it; the height is dropped, as the
// model is placed by x and z alone. A missing `CreatureData` and an unknown id both end in the
// same exception.
void CreatureMaker::InitMonsterGameObject(GameObject& object) {
    const auto* data = object.Find<CreatureData>();
    const config::CreatureDef* def = data ? repo_.GetCreatureDef(data->id) : nullptr;
    if (def == nullptr) {
        throw std::runtime_error(Format("Placed monster {0} names no known creature", object.Name()));
    }
    auto creature = std::make_shared<AiCreature>(game_.GetNextId(), *def, levelParams_);
    const Vector3 at = object.Position();
    creature->Place(at.x, at.z);
    InitMonster(object, creature);
}

GameObject& CreatureMaker::CreatePet(const config::CreatureDef& def, double x, double z, const Hero& owner) {
    auto pet = std::make_shared<PetCreature>(game_.GetNextId(), def, owner.petParams);
    pet->Place(x, z);
    GameObject& object = CreateMonsterObject(*pet, kPetsPath + def.prefab, *root_, true);
    InitMonster(object, pet);
    if (auto* behaviour = object.Find<PetCreatureBehaviour>(); behaviour && behaviour->shieldCollider)
        behaviour->shieldCollider->SetActive(pet->petParams->canBlockProjectiles);
    // Has to follow `InitMonster`, which gives the pet its skills. Only weapon skills take the
    // pet's attack speed.
    for (const SkillPtr& skill : pet->skills) {
        if (auto* weapon = dynamic_cast<WeaponSkill*>(skill.get()))
            weapon->ModifySpeed(pet->petParams->GetAttackSpeed());
    }
    return object;
}

GameObject& CreatureMaker::CreateMonsterObject(const AiCreature& creature, const std::string& path, GameObject& parent,
                                               bool active) {
    GameObject* object = nullptr;
    // A container that can pool by definition is asked only that way: if it has no pool for this
    // definition, the prefab name isn't tried and the object comes from the template.
    if (auto* byDef = dynamic_cast<IObjectPoolContainerEx<const config::CreatureDef*>*>(&pool_)) {
        if (byDef->HasPoolEx(&creature.def)) object = byDef->GetObjectEx(&creature.def);
    } else if (pool_.HasPool(creature.def.prefab)) {
        object = pool_.GetObject(creature.def.prefab);
    }
    if (object == nullptr) {
        const Template prefab = Templates::Find(path);
        if (!prefab) throw std::runtime_error(Format("Prefab {0} is missing for def {1}!", path, creature.def.id));
        object = &prefab.Instantiate(nullptr, active);
    }
    // A template instance was already made with this state, but a pooled object gets it here.
    object->SetActive(active);
    object->SetParent(&parent);
    object->SetPosition(ToVector3(creature.pos));
    return *object;
}

void CreatureMaker::InitMonster(GameObject& object, const std::shared_ptr<AiCreature>& creature) {
    object.SetName(creature->name);
    if (auto* collider = object.Find<Collider>()) {
        collider->SetEnabled(true);
        // Only a capsule sets the model's radius; with another shape, or no collider, the creature
        // keeps the radius it had.
        if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) creature->radius = capsule->Radius();
    }
    // A pooled object lost its navigation when it went back, so each use brings a new one.
    Navigation* navigation = nullptr;
    // Flying creatures get `SimpleNavigation` and leave a `NavMeshAgent` untouched. For the others
    // the agent is switched on again, since a return to the pool switched it off.
    if (creature->def.flying) {
        navigation = &object.Add<SimpleNavigation>();
    } else {
        if (auto* agent = object.Find<NavMeshAgent>()) agent->SetEnabled(true);
        navigation = &object.Add<NavMeshNavigation>();
    }
    creature->navigation = navigation;
    auto& behaviour = object.Get<AiCreatureBehaviour>();
    behaviour.SetEnabled(true);
    // The behaviour needs its creature before `Init` at the end, because the health bar is set up
    // from the creature's hit points.
    behaviour.SetAgent(creature);
    behaviour.EnableHealthBar(true);
    if (auto* animation = object.Find<AiCreatureAnimationController>()) {
        animation->SetEnabled(true);
        animation->Init(object);
        animation->Revive();
    }
    // Pets are left out of the creatures handed to the game.
    if (dynamic_cast<PetCreature*>(creature.get()) == nullptr) game_.AddCreature(creature);

    const config::CreatureDef& def = creature->def;
    // The four sets of skills are in place before the AI is initialised, so it starts with a fully
    // equipped creature.
    creature->SetSkills(MakeSkillInstances(def.skillDefs, *creature));
    creature->SetSkillsOnDeath(MakeSkillInstances(def.skillsOnDeath, *creature));
    creature->SetPassiveSkills(MakeSkillInstances(def.passiveSkills, *creature));
    creature->SetCollisionSkills(MakeSkillInstances(def.collisionSkills, *creature));

    // A failure in the AI is reported but doesn't stop the spawn: the creature stays in the level
    // without an `fsm`, and the behaviour is still initialised below.
    try {
        if (!def.aiType) throw std::runtime_error("no AI is named");
        std::shared_ptr<BotFsmController> fsm = MakeMonsterAi(*def.aiType, def.aiParams);
        if (!fsm) throw std::runtime_error("the AI cannot be made");
        creature->fsm = fsm;
        fsm->Init(behaviour, *creature, navigation);
    } catch (const std::exception& error) {
        // Needed because `fsm` is assigned before its `Init`; if that throws, a half-initialised
        // controller would otherwise stay on the creature.
        creature->fsm = nullptr;
        DebugUtils::reportBug(std::runtime_error(
            Format("Exception while creating FSM for {0}({1}): {2}", def.prefab, def.id, error.what())));
    }

    behaviour.initManually = true;
    // Comes last because `InitOnStart` looks on the object for the navigation added above.
    behaviour.Init();
}

// Null when the pool has nothing to give, so the caller has to check. The object is put at height
// 0.
GameObject* CreatureMaker::CreateNeutral(const std::string& name, float x, float z) {
    GameObject* object = pool_.GetObject(name);
    if (object == nullptr) {
        Console::LogError("Couldn't create prefab " + name + " from pool!");
        return nullptr;
    }
    object->SetParent(root_.Get());
    object->SetPosition(Vector3(x, 0, z));
    return object;
}

// Makes a fresh instance at the given height, outside the pool, so `ReturnPoolObjects` doesn't
// take it back.
GameObject& CreatureMaker::CreateNeutralNoPool(const std::string& name, float x, float y, float z) {
    GameObject& object = Templates::Get(name).Instantiate(Vector3(x, y, z), Quaternion(1, 0, 0, 0), root_.Get());
    object.SetPosition(Vector3(x, y, z));
    return object;
}

// Creatures among the returned objects clear themselves through the `OnReturn` listener that
// `InitOnStart` subscribed.
void CreatureMaker::ReturnPoolObjects() {
    pool_.ReturnAll();
}

}  // namespace zarn::battle
