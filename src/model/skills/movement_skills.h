#pragma once

#include <optional>
#include <string>

#include "model/skills/missile_weapon_skill.h"

namespace zarn::battle {

class MonsterBody;

/// A movement trick of a monster, timed by the frame.
class MovementSkill : public TargetedWeaponSkill {
public:
    void Update(float dTime) override;

protected:
    MovementSkill(const SkillDef& def, Creature& owner) : TargetedWeaponSkill(def, owner) {}

    MonsterBody* Body() const;
    void Stage(int stage) const;
    /// A knocked-back monster that is no boss does not move by itself.
    bool IsKnockedBack() const;
    /// A melee hit on the target, without headshots, when the target is in the scene.
    void HitTarget(int damage);
    void MoveBy(const DVector3& offset) const;

    float dTime_ = 0;  ///< Of the update under way.
};

/// Backs off during the wind-up, then rushes through where the hero stood.
class ChargeSkill : public MovementSkill {
public:
    static constexpr double SqrStopDistance = 0.16;
    static constexpr double TargetAdjustment = 1;

    ChargeSkill(const SkillDef& def, Creature& owner);

    void Start() override;
    float TimeLeft() const { return timeLeft_; }

protected:
    void PerformAttack() override;
    void OnUpdate() override;

    const float backSpeed_;
    const float chargeSpeed_;
    float maxDistance_;
    DVector3 startPos_;
    DVector3 backMoveNormalized_;
    DVector3 fwdMoveNormalized_;
    DVector3 fwdMove_;
    float timeLeft_ = 0;
};

/// A charge to a random spot, without a target.
class RandomChargeSkill final : public ChargeSkill {
public:
    static constexpr double SqrMinReachableDistance = 1.44;

    RandomChargeSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override { return PeriodicSkill::CanStart(); }
    void Start() override;
    void Halt() override;

private:
    void OnUpdate() override;

    const float minDistance_;
};

/// A run to the hero's spot that ends in a blast.
class ChargeAndHitSkill final : public MovementSkill {
public:
    static constexpr double SqrStopDistance = 4;
    static constexpr float EndMargin = 0.35f;

    ChargeAndHitSkill(const SkillDef& def, Creature& owner);

    void Start() override;
    void Halt() override;

private:
    void PerformAttack() override;
    void OnUpdate() override;
    void Stop();

    const float chargeSpeed_;
    const float hitTime_;
    const float afterHitRestTime_;
    const float radius_;
    const int damage_;
    int stage_ = 0;
    bool charging_ = false;
    DVector3 fwdMoveNormalized_;
};

/// Appears beside the hero, then strikes.
class BlinkAndHitSkill final : public MovementSkill {
public:
    BlinkAndHitSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override { return PeriodicSkill::CanStart(); }

private:
    void PerformAttack() override;

    const float minDistance_;
    const int damage_;
    const std::string effectName_;
};

/// Vanishes when the use ends, to a free tile.
class RandomTeleportSkill final : public MovementSkill {
public:
    RandomTeleportSkill(const SkillDef& def, Creature& owner);

    void Halt() override;

private:
    void PerformAttack() override;

    const std::string effectName_;
};

/// Jumps at the hero, or strikes it when it is already close.
class JumpSkill final : public MovementSkill {
public:
    JumpSkill(const SkillDef& def, Creature& owner);

private:
    void PerformAttack() override;

    const float height_;
    const float duration_;
    const float jumpDistance_;
    const float minDistance_;
    const std::string ease_;
};

/// Jumps to a spot, then fires from there.
class JumpAndShootSkill final : public MissileWeaponSkill {
public:
    JumpAndShootSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override;
    void Start() override;
    void Halt() override;
    DVector3 GetTargetPosition() const override { return jumpPos_; }

private:
    void PerformAttack() override;
    DVector3 ChooseJumpSpot();

    const bool randomJump_;
    const float height_;
    const float duration_;
    const float minDistance_;
    const std::string effectOnLanding_;
    const float effectScale_;
    const std::string ease_;
    DVector3 lockedTargetPos_;
    DVector3 jumpPos_;
    bool jumped_ = false;
};

/// A spinning rush to the edge beyond the hero, bouncing on to new edges.
class WhirlwindChargeSkill final : public MovementSkill {
public:
    static constexpr int kContactDamage = 125;
    static constexpr double kProbeLength = 100;

    WhirlwindChargeSkill(const SkillDef& def, Creature& owner);

    void Start() override;
    void Halt() override;

private:
    void PerformAttack() override;
    void OnUpdate() override;
    void SetDestination();

    const float chargeSpeed_;
    const float hitRange_;
    const float stopRange_;
    const int maxBounces_;  // -1 for no end.
    DVector3 tPos_;
    DVector3 fwdMove_;
    int bouncesLeft_ = 0;
};

/// Spins after the hero for as long as it stays the monster's skill.
class WhirlwindChaseSkill final : public MovementSkill {
public:
    static constexpr int kContactDamage = 125;

    WhirlwindChaseSkill(const SkillDef& def, Creature& owner);

    void Start() override;
    void Update(float dTime) override;
    void Halt() override;

private:
    void PerformAttack() override { started_ = true; }

    const float speed_;
    const float hitRange_;
    bool started_ = false;
};

/// Dives under the ground and comes up elsewhere.
class HideSkill final : public WeaponSkill {
public:
    HideSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override { return PeriodicSkill::CanStart(); }
    void Start() override;
    void Halt() override;
    DVector3 GetTargetPosition() const override;
    bool IsHidden() const { return hidden_; }

private:
    void PerformAttack() override;
    void Hide();
    void Appear();
    /// Back up in place after a dive that was cut short.
    void Surface();
    void Restore();
    void ReleaseTile();

    const bool findNewPos_;
    const bool appearOnTarget_;
    const float hideDepth_;
    const std::string damageZoneOnAppear_;
    bool hidden_ = false;
    std::optional<DVector3> occupiedTile_;
};

/// Keeps a monster unseen whenever it is not attacking.
class InvisibilityPassiveSkill final : public PeriodicSkill {
public:
    InvisibilityPassiveSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    void Halt() override;

private:
    void SetInvisible(bool invisible);

    const std::string effectOnSpawn_;
    bool enabled_ = false;
};

}  // namespace zarn::battle
