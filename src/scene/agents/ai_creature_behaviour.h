#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/contact_listener.h"
#include "model/battle/ai_creature.h"
#include "model/battle/monster_body.h"
#include "protocol/profile/items.h"
#include "scene/agents/creature_behaviour.h"

namespace zarn::battle {

class Hero;
class HeroBehaviour;
class PickupMaker;

/// A monster in a level: it wakes facing the hero, thinks and fights once a frame unless frozen or stunned, and drops
/// its coins, hearts and loot where it dies.
class AiCreatureBehaviour : public CreatureBehaviour, public MonsterBody {
public:
    using CreatureBehaviour::CreatureBehaviour;

    void SetAgent(std::shared_ptr<Agent> newAgent) override;
    bool CanBePushed() const override { return !IsImmobile(); }
    bool IsWeaponActive() const override;
    void SetObstacleAvoidance(bool enabled) override;

    CreatureSkill* GetCurrentSkill() const { return aiCreature ? aiCreature->currentSkill : nullptr; }
    void SelectSkill(int index) override;
    void StartCurrentSkill() override;
    /// Queues an item for the drop at its death.
    void AddDrop(const protocol::ILootItem& item) { drops.push_back(item); }
    /// A short squash of its model, for animation and scene events.
    void BounceCreature();
    bool IsImmobile() const { return aiCreature == nullptr || aiCreature->def.maxSpeed < 1e-5f; }

    // What its movement tricks ask.
    void InstantMove(const DVector3& offset) override;
    void PlaceAt(double x, double z) override;
    DVector3 ProbeWalkable(const DVector3& from, const DVector3& to) const override;
    void Jump(const DVector3& to, float height, float seconds, const std::string& ease, float jumpDistance,
              Callback<void()> landed) override;
    void HandleSkillStage(int stage) override;
    void SetModelDepth(float depth) override;
    void EnableNavigation(bool enabled) override;

    /// The player's hero in the scene; absent in a level without one, where the model's hero is fought directly.
    Ref<HeroBehaviour> heroBhvr;
    Hero* hero = nullptr;
    AiCreature* aiCreature = nullptr;  ///< The same object as `creature`.
    std::vector<protocol::ILootItem> drops;

protected:
    void InitOnStart() override;
    void UpdateState() override;
    void OnDamaged(const DamageInstance& instance) override;
    void PlayTakeDamageSound(const DamageInstance& instance) override;
    void OnDisposed() override;
    void ResetToPreInitialState() override;

private:
    void StopIdleSound();

    Voice idleSound_;
    float navMeshAgentRadius_ = 0;
    bool defaultObstacleAvoidance_ = true;
};

/// The hero's pet: a monster on the hero's side that goes for whatever the hero is aiming at.
class PetCreatureBehaviour final : public AiCreatureBehaviour {
public:
    using AiCreatureBehaviour::AiCreatureBehaviour;

    bool IsWeaponActive() const override;

    /// Blocks the monsters' missiles when the pet may do so; from the template.
    Ref<GameObject> shieldCollider;

private:
    void InitOnStart() override;
    void UpdateState() override;
    void PlayTakeDamageSound(const DamageInstance&) override {}
    void CopyHeroTarget();
};

/// A part of a level that reacts when a monster touches it.
class AiCreatureCollisionHandler : public Component, public ContactListener {
public:
    /// The name of the pooled visual to play at the monster; empty for none.
    std::string collisionFx;
    std::string soundFx;

protected:
    using Component::Component;
    virtual void HandleCollision(AiCreature& monster) = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Touch(GameObject& other);
};

/// Turns a dead monster into coins, hearts and its queued loot.
class CreatureDropController {
public:
    /// Through the pickup maker of the running level; nothing outside one.
    static void CreateDrop(AiCreatureBehaviour& monster);
    static void CreateDrop(AiCreatureBehaviour& monster, PickupMaker& pickups);
    /// The whole part always, and one more when the fraction beats a uniform draw.
    static int RollHearts(float chance, float draw);
};

}  // namespace zarn::battle
