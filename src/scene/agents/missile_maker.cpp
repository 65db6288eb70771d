/*
 * Builds missiles and zones out of pooled objects. `CreateMissile` takes an object, places it,
 * fills a new `Missile` from its definition and owner, and joins the two, but does not launch it,
 * so the caller can still set what the flight depends on. The overload that takes a position hands
 * out only the `Missile` and notes its behaviour in `flights_`, through which `Launch` and
 * `MoveTo` find it again. What the pools cannot supply is thrown as an exception, not returned as
 * null.
 */
#include "scene/agents/missile_maker.h"

#include <stdexcept>

#include "engine/core/console.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/missile.h"
#include "model/skills/skill_factory.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/agents/vertical_missile_movement.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

namespace {

constexpr const char* kMissilesPath = "DraskelPrefabs/Missiles/";

}  // namespace

GameObject& MissileMaker::GetObjectFromPool(const std::string& name) const {
    ObjectPoolContainer* pools = SceneObjects::Current().objectPoolContainer.Get();
    if (pools == nullptr) throw std::logic_error("The scene has no pools for missiles");
    // A pool not prepared beforehand is made on first use. It is filled from the missiles' folder
    // but asked for by the bare name.
    if (!pools->HasPool(name)) {
        Console::LogWarning("Runtime creation of pool for " + name);
        pools->CreatePool(kMissilesPath + name, DefaultMissilePoolCapacity);
    }
    GameObject* object = pools->GetObject(name);
    if (object == nullptr) throw std::runtime_error("There is no missile " + name);
    return *object;
}

// Starts at the spawner's position, or at its barrel point if it has a body with one. The height
// is then replaced by one of two fixed ceilings, the high one for a flying AI owner; x and z stay
// those of the muzzle.
Vector3 MissileMaker::GetSpawnPos(const MissileDef& def, const AiCreature* owner, const Agent& spawner) {
    Vector3 at = ToVector3(spawner.pos);
    bool fromMuzzle = false;
    if (const auto* creature = dynamic_cast<const Creature*>(&spawner)) {
        const auto* body = dynamic_cast<const CreatureBehaviour*>(creature->behaviour.Get());
        if (body != nullptr && body->barrelPoint) {
            at = body->barrelPoint->Position();
            fromMuzzle = true;
        }
    }
    // Only a lobbed shot that may rise freely keeps the muzzle's height.
    if (!(def.ignoresWalls && def.unlimitedHeight && fromMuzzle)) {
        at.y = owner != nullptr && owner->def.flying ? VerticalMissileMovement::kHighCeiling
                                                     : VerticalMissileMovement::kLowCeiling;
    }
    return at;
}

MissileBehaviour& MissileMaker::CreateMissile(const MissileDef& def, Agent& owner, Agent& spawner, int baseDamage,
                                              bool ownerIsHero, CreatureSkill* ownerSkill) {
    GameObject& object = GetObjectFromPool(def.prefab);
    const auto* monster = dynamic_cast<const AiCreature*>(&owner);
    object.SetParent(root_.Get());
    object.SetPosition(GetSpawnPos(def, monster, spawner));

    auto missile = std::make_shared<Missile>(game_.GetNextId(), def, baseDamage);
    // Only AI creatures carry this modifier; a hero's missile keeps the speed it was built with.
    if (monster != nullptr) missile->speed *= monster->combatParams.missileSpeedModifier;
    missile->owner = &owner;
    missile->SetOwnerSkill(ownerSkill);
    missile->ownerIsHero = ownerIsHero;
    missile->ignoresWalls = def.ignoresWalls;
    // An owner that is no creature cannot own skills, so its missile starts none when it ends.
    if (auto* creature = dynamic_cast<Creature*>(&owner)) {
        missile->skillsOnDestroy = MakeSkillInstances(def.skillsOnDestroy, *creature);
        for (const SkillPtr& skill : missile->skillsOnDestroy) {
            if (skill) skill->SetTriggerAgent(missile.get());
        }
    }
    auto& behaviour = object.Get<MissileBehaviour>();
    behaviour.SetAgent(missile);
    // Has to follow `SetAgent`, since it passes the object's position on to the agent.
    behaviour.TransferPositionToEngine();
    return behaviour;
}

// Unlike for missiles, no pool is made here when one is lacking. Placing the zone is left to the
// caller.
ZoneBehaviour& MissileMaker::CreateZone(const std::string& zoneName) {
    ObjectPoolContainer* pools = SceneObjects::Current().objectPoolContainer.Get();
    GameObject* object = pools ? pools->GetObject(zoneName) : nullptr;
    if (object == nullptr) throw std::runtime_error("There is no zone " + zoneName);
    object->SetParent(root_.Get());
    return object->Get<ZoneBehaviour>();
}

Missile& MissileMaker::CreateMissile(const MissileDef& def, Agent& owner, const DVector3& position, int baseDamage,
                                     bool ownerIsHero, CreatureSkill* ownerSkill) {
    MissileBehaviour& behaviour = CreateMissile(def, owner, owner, baseDamage, ownerIsHero, ownerSkill);
    // Replaces the spawn position worked out from the owner, its height included.
    behaviour.MoveTo(ToVector3(position));
    Missile& missile = *behaviour.missile;
    // Ended flights are swept out whenever a new one is added, which keeps the map from growing
    // without end.
    std::erase_if(flights_, [](const auto& flight) { return !flight.second || !flight.second->missile; });
    flights_[missile.id] = Leased(behaviour);
    return missile;
}

MissileBehaviour* MissileMaker::BehaviourOf(const Missile& missile) const {
    const auto found = flights_.find(missile.id);
    // An entry can outlast its flight, and a pooled object is used again: if missile 7 has ended
    // and its object now flies missile 12, entry 7 must not give access to 12. Hence the check
    // that the behaviour still flies this very missile.
    if (found == flights_.end() || !found->second || found->second->missile != &missile) return nullptr;
    return found->second.Get();
}

void MissileMaker::Launch(Missile& missile) {
    // Does nothing for a missile that has ended, or that came from the overload returning a
    // behaviour, which records no flight.
    if (MissileBehaviour* behaviour = BehaviourOf(missile)) behaviour->Launch();
}

void MissileMaker::MoveTo(Missile& missile, const DVector3& position) {
    if (MissileBehaviour* behaviour = BehaviourOf(missile)) behaviour->MoveTo(ToVector3(position));
}

}  // namespace zarn::battle
