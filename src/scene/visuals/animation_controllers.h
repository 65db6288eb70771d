#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ability_type.h"
#include "engine/core/game_object.h"
#include "engine/render/animator_controller.h"
#include "engine/render/material.h"

// What each creature's model shows: its walk, its attacks, its death, and which way it faces.

namespace zarn::inline engine {
class Animator;
class ParticleSystem;
class Renderer;
class ModelRenderer;
}  // namespace zarn::inline engine

namespace zarn::battle {

class AbstractNavigation;
class AiCreature;
class Creature;
class CreatureBehaviour;
class Hero;
class HeroBehaviour;
class HeroEffectController;
class HeroWeaponKeeper;

/// Drives the animator of a creature's model. The model is the animator's object, which turns while the creature's
/// own object does not.
class AbstractAnimationController : public Component {
public:
    static constexpr float turnSmoothing = 7.5f;
    static constexpr float turnSpeedThreshold = 0.5f;
    static constexpr float speedDampTime = 0.1f;  ///< Seconds.
    static constexpr float strafeSpeedThreshold = 0.2f;
    static constexpr float origAttackAnimationSpeed = 1;

    /// Finds the animator under `unit`. Without one there is no model to turn.
    virtual void Init(GameObject& unit);
    virtual float GetSpeed() const = 0;
    virtual float GetAttackSpeed() const = 0;
    virtual Vector3 GetDirection() = 0;
    virtual Vector3 GetDirectionToTarget() = 0;
    virtual void HandleAttack(int animationId);
    void HandleAttackStage(int stageId);
    virtual void StopAttack();
    /// Plays the death, if there is a model to play it.
    virtual void HandleDispose();
    virtual void Revive();
    /// The object has gone back to its pool.
    virtual void OnReset() {}

    /// Turns the model towards a direction on the ground; a rate of 0 turns it at once.
    void TurnAgent(Vector3 lookDirection, float smoothRate);
    void TurnAgent(Quaternion rotation, float smoothRate);

    // Aiming, for models that strafe.
    void ToggleAiming(bool aiming, Vector3 targetDirection);
    void UpdateAiming(Vector3 targetDirection, Vector3 moveDirection, float speed);
    void StopAiming();
    void UpdateStrafeParams(float forth, float strafe, float damping);

    bool IsAttackStarted() const { return startedAttack_; }
    bool IsDisposing() const { return disposing_; }
    Animator* GetAnimator() const { return animator_.Get(); }

protected:
    using Component::Component;

    /// The way the navigation last went, kept while it stands.
    Vector3 WalkingDirection();

    Ref<AbstractNavigation> navigation_;
    Vector3 direction_{0, 0, 1};
    Ref<GameObject> unitTransform_;
    Ref<Animator> animator_;
    bool canAim_ = false;
    bool isAiming_ = false;
    bool startedAttack_ = false;
    bool disposing_ = false;
};

/// The hero faces its target while it stands, and its way while it walks.
class HeroAnimationController final : public AbstractAnimationController {
public:
    static constexpr int AttackAnimationCount = 2;

    using AbstractAnimationController::Init;
    void Init(GameObject& unit, HeroBehaviour& behaviour);
    float GetSpeed() const override;
    float GetAttackSpeed() const override;
    Vector3 GetDirection() override;
    Vector3 GetDirectionToTarget() override;
    void HandleAttack(int animationId) override;
    /// At the normal speed, whatever the hero's attack speed: the leap's.
    void HandleSpecialAttack(int animationId);
    void StopAttack() override;
    void Revive() override;
    void HideWeapon();
    void ShowWeapon();
    /// The id to play now; the next one is drawn at random.
    int GetNextAttackAnimationType();
    /// Plays the next of the hero's attacks.
    void HandleAttackSeq() { HandleAttack(GetNextAttackAnimationType()); }

private:
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;
    bool IsWeaponBusy() const;
    Hero* GetHero() const;

    Ref<HeroBehaviour> bhvr_;
    Ref<HeroWeaponKeeper> weaponKeeper_;
    Ref<HeroEffectController> effectController_;
    Ref<Creature> curTarget_;  ///< The one attacked.
    Vector3 dirToTarget_{0, 0, 1};
    int attackAnimationType_ = 1;
};

/// A monster's or a pet's. Its death sinks the body into the ground and takes it away.
class AiCreatureAnimationController final : public AbstractAnimationController {
public:
    static constexpr float kSinkDelay = 1.5f;  ///< Seconds after death.
    static constexpr float kSinkTime = 2;
    static constexpr float kSinkDepth = 0.8f;
    static constexpr float kFlightHeight = 1;

    void Init(GameObject& unit) override;
    float GetSpeed() const override;
    float GetAttackSpeed() const override;
    Vector3 GetDirection() override;
    Vector3 GetDirectionToTarget() override;
    void HandleDispose() override;
    void OnReset() override;

private:
    void OnStarted() override;
    void Update() override;
    AiCreature* Monster() const;

    Ref<CreatureBehaviour> bhvr_;
    bool raised_ = false;
};

/// A character of a level event: it appears, and goes again.
class NeutralAnimationController final : public AbstractAnimationController {
public:
    float GetSpeed() const override { return 0; }
    float GetAttackSpeed() const override { return 1; }
    Vector3 GetDirection() override { return {}; }
    Vector3 GetDirectionToTarget() override { return {}; }
    void Spawned();
    void Dispose();

    std::string spawnSound;
    std::string disappearSound;

private:
    void OnCreated() override { Init(Node()); }
    void OnStarted() override;
};

/// The hero's weapon models, one of which is shown.
class HeroWeaponKeeper final : public Component {
public:
    /// By name, ignoring case and underscores; no match shows none.
    void Select(const std::string& name);
    /// Out of range shows none.
    void Select(int index);
    void HideWeapon();
    void ShowWeapon();
    void SetWeaponMaterial(const std::string& name);
    int Selected() const { return selected_; }

    Ref<GameObject> props;
    std::vector<Ref<GameObject>> weapons;

private:
    void OnStarted() override { Select(selected_); }

    int selected_ = -1;
};

/// The looks that one weapon model can take.
class WeaponMaterialKeeper final : public Component {
public:
    /// The one named `name` + "Material"; no match changes nothing.
    void SetMaterial(const std::string& name);

    std::vector<MaterialPtr> materials;
    int selectedIx = 0;

private:
    void OnStarted() override { Apply(); }
    void Apply();
};

/// The trails of a missile, one of which is shown.
class MissileTrailKeeper final : public Component {
public:
    void SelectDefaultTrail();
    /// By exact name; with none, the first, and an error.
    void SelectTrail(const std::string& name);
    void Reset();

    std::vector<Ref<GameObject>> trails;

private:
    void OnStarted() override;
    void Activate(GameObject* trail);

    Ref<GameObject> activeTrail_;
};

/// The hero's dust as it sets off, its glow when it comes back to life, and a flash for each ability taken. It sits
/// on a child of the hero's object.
class HeroEffectController final : public Component {
public:
    static constexpr float DustPeriod = 0.5f;  ///< Seconds.

    void OnAbilityTaken(config::AbilityType ability);
    void OnRevive();

    Ref<ParticleSystem> dust;
    Ref<ParticleSystem> revive;
    /// A later pair for the same ability wins.
    std::vector<std::pair<config::AbilityType, Ref<ParticleSystem>>> abilityTakenEffects;

private:
    void OnStarted() override;
    void Update() override;

    std::map<config::AbilityType, Ref<ParticleSystem>> abilityEffectsMap_;
    float dustTime_ = 0;
};

/// Gives the hero's model other motions than its figure brings, by the name of a gait ("Walk", "Fly"...). The hero's
/// animation controller applies it when it is set up.
class AnimatorSetup final : public Component {
public:
    /// Null for a name that no motions have.
    static AnimatorControllerPtr Find(std::string_view name);

    std::string animatorResourceName;
};

/// Takes the events that animation clips raise and that nothing needs.
class AnimationEventHandler final : public Component {
public:
    void PlayWoodcutSound() {}
    void PlaySledgehammerSound() {}
};

/// Keeps the sound listener on the player.
class AudioFollower final : public Component {
private:
    void Update() override;
};

}  // namespace zarn::battle
