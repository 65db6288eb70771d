#pragma once

#include <map>

#include "engine/core/callback.h"
#include "engine/physics/contact_listener.h"
#include "model/battle/hero.h"
#include "model/battle/hero_body.h"
#include "scene/agents/creature_behaviour.h"

namespace zarn::battle {

class AiCreatureBehaviour;
class EnemyScanner;
class HeroAnimationController;
class HeroEffects;
class HeroSkillEffects;

/// The player's hero in one stage. It attacks by itself whenever it stands still with a target in reach.
class HeroBehaviour final : public CreatureBehaviour, public HeroBody, public ContactListener {
public:
    /// Once a run, a killing blow on a hero with more than the larger leaves hit points between the two.
    static constexpr int MinLastChanceHp = 10;
    static constexpr int MaxLastChanceHp = 35;
    static constexpr float kGraceAfterHit = 0.5f;  ///< Seconds.

    void SetAgent(std::shared_ptr<Agent> newAgent) override;
    void Damage(const DamageInstance& instance) override;
    void Heal(int amount) override;
    bool IsWeaponActive() const override;
    void SetObstacleAvoidance(bool enabled) override;

    bool IsPassiveSkillActive() const;
    bool IsMoving() const;
    bool IsImmuneAfterHit() const;
    bool IsImmuneAfterWinning() const;

    /// By a dying monster.
    void OnKill(CreatureBehaviour& monster);
    void Revive();
    /// Lets go of the hero at the end of a stage.
    void Clear();
    void EnableInput(bool enabled);

    void EnableControls(bool enabled) override { EnableInput(enabled); }
    bool CanReach(const DVector3& point) const override;
    DVector3 LeapLandingPoint(const Creature& target, float approachRange) const override;
    void Jump(const DVector3& to, float height, float seconds, Callback<void()> landed) override;
    void ClearNavigationTarget() override;
    void ShowTargetMarker(const Creature* target) override;
    void HandleSpecialAttackAnimation(int typeId) override;
    void AnimateCircleWave() override;
    void ReInitHealthBar() override;
    void UpdateAttackRadius() override;
    void ShowShields() override;
    void ArmSphere(config::AbilityType sphere, const SphereArms& arms) override;
    void ShowExplosion(const DVector3& at, float radius) override;
    void ShowAttackType(const std::string& name) override;

    Hero* hero = nullptr;  ///< The same object as `agent`.
    Ref<EnemyScanner> enemyScanner;
    Ref<HeroAnimationController> heroAnimController;
    Ref<HeroEffects> heroEffects;
    Ref<HeroSkillEffects> skillEffects;

private:
    void InitOnStart() override;
    void UpdateState() override;
    void OnDamaged(const DamageInstance& instance) override;
    void PlayTakeDamageSound(const DamageInstance& instance) override;
    void OnDisposed() override;
    void OnTriggerStay(Collider& other) override { CheckCreatureCollision(other); }

    void UpdateTarget();
    void UpdateSkills();
    void HaltAttackOnMove();
    void StartAttackOnStop();
    void UpdateWeaponVisibility();
    void TakeLastChance();
    void CheckCreatureCollision(Collider& other);

    CreatureBehaviour* targetObject_ = nullptr;
};

}  // namespace zarn::battle
