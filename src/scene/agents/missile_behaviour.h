#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"
#include "model/battle/missile.h"
#include "scene/agents/agent_behaviour.h"
#include "scene/agents/vertical_missile_movement.h"

namespace zarn::inline engine {
class Rigidbody;
}

namespace zarn::battle {

class CreatureBehaviour;

/// Flies a missile and settles what it hits. Its object needs a `Rigidbody`: a dynamic one if it should ever bounce.
class MissileBehaviour final : public AgentBehaviour, public ContactListener {
public:
    static constexpr const char* DefaultExplosionVfx = "DeathExplosion";
    /// What is left of the damage after passing a creature.
    static constexpr float CreatureCollisionDamageFactor = 0.7f;
    /// Seconds in which a kinematic missile ignores obstacles, so that one can shoot from beside a wall.
    static constexpr float CollisionIgnoreDelay = 0.02f;

    void SetAgent(std::shared_ptr<Agent> newAgent) override;
    /// Chooses the movement and calls `ReInitMissile`. Set the missile's direction, lifetime and target first.
    void Launch();
    void ReInitMissile();
    void UpdateMaxLifetime(float seconds);
    void SetHitVfx(std::string name) { hitVfx_ = std::move(name); }
    /// Moves the object, and the agent with it.
    void MoveTo(Vector3 position);
    /// Ends it as the end of its flight would. `missile` is null afterwards.
    void DestroyMissile();
    /// Flying back to the hero who threw it.
    bool IsReturning() const { return returning_; }

    // Set by the template.
    Ref<GameObject> missileTransform;  ///< The model: a child that rises and falls while the object stays level.
    std::string collisionFx;
    std::string explosionFx = DefaultExplosionVfx;  ///< Of radius 1.
    float spinSpeed = 0;                            ///< Turns a second.
    Vector3 spinAxis{-1, 0, 0};

    Missile* missile = nullptr;  ///< The same object as `agent`.
    /// Once, when the start delay is over.
    Event<MissileBehaviour&> OnStartMove;

private:
    void UpdateState() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    GameObject& Model() const;
    void Fly(float dTime);
    void UpdateRotation(float dTime);
    bool IsCloseToTarget() const;

    void HandleCollision(GameObject& other, const Collision* collision);
    void HandleCreatureCollision(CreatureBehaviour& victim);
    void HandleObstacleCollision(const GameObject& obstacle, const Collision* collision);
    bool CanCollideWithAgent(const Creature& creature) const;
    void DamageCreature(Creature& victim) const;
    void PlayHitVfx(std::optional<Vector3> point) const;
    void ReturnToPlayer();

    void Explode(const Missile& ended) const;
    void LeaveZone(const Missile& ended) const;
    void Reset();
    /// The trail that the shooter asked for, or the template's own.
    void ShowTrail() const;

    std::optional<VerticalMissileMovement> vertMovement_;
    Ref<Rigidbody> rig_;
    Ref<Collider> collider_;
    std::string hitVfx_;
    bool returning_ = false;
    bool moveStarted_ = false;
    float timeToMoveStart_ = 0;

    // As the template had them.
    bool originalKinematic_ = false;
    bool originalTrigger_ = false;
    Vector3 originalMissilePos_;
};

/// Destroys the missiles that touch it.
class MissileShield final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
};

}  // namespace zarn::battle
