#pragma once

#include <string>
#include <vector>

#include "model/battle/pet_params.h"
#include "model/skills/targeted_weapon_skill.h"

namespace zarn::battle {

class Missile;

/// `direction` turned about the vertical; a positive angle turns forward towards the right.
DVector3 Turned(const DVector3& direction, float degrees);
/// A unit vector on the ground.
DVector3 RandomGroundDirection();

/// Fires a missile, or a fan of them, at each time stamp.
class MissileWeaponSkill : public TargetedWeaponSkill {
public:
    static constexpr float MinLifetime = 0.1f;

    MissileWeaponSkill(const SkillDef& def, Creature& owner) : MissileWeaponSkill(def, owner, true) {}

    int diagonalShots;  ///< On each side of the front shot.

protected:
    MissileWeaponSkill(const SkillDef& def, Creature& owner, bool needsMissile);

    void PerformAttack() override;
    void DrawAimToTarget() override;

    /// The whole fan, around a direction of any length.
    virtual void ShootMissile(DVector3 dir);
    virtual void AddFrontShot();
    virtual void AddDiagonalShots();
    /// Launches one missile along a unit direction, give or take the spread.
    virtual Missile& CreateMissile(DVector3 dir, bool isFrontShot);

    /// Throws when the definition has none.
    const MissileDef& GetMissileDef() const;
    void PlayShotSounds(const Agent& source) const;

    DVector3 shotDir_;  ///< Of the attack under way; a unit vector.
    const bool noFrontShot_;

private:
    DVector3 ChooseShotDirection() const;
    std::vector<float> DiagonalAngles() const;
    float ChooseLifetime(const Missile& missile) const;

    const float diagonalShotAngle_;  // NaN spreads the fan over a half circle.
    const float spread_;
    const bool isHomingMissile_;
    const bool isRandomDir_;
};

/// Scatters several missiles at each stamp, each volley with a lifetime of its own.
class MissileVolleySkill final : public MissileWeaponSkill {
public:
    MissileVolleySkill(const SkillDef& def, Creature& owner);

    void Start() override;

private:
    void PerformAttack() override;
    Missile& CreateMissile(DVector3 dir, bool isFrontShot) override;

    const float widthAngle_;
    const int missileCount_;
    std::vector<float> lifetimePerVolley_;
    size_t volleyCount_ = 0;
    float currentLifetime_ = 0;
};

/// Fires its side shots abreast instead of in a fan.
class MissileRowSkill final : public MissileWeaponSkill {
public:
    MissileRowSkill(const SkillDef& def, Creature& owner);

private:
    void ShootMissile(DVector3 dir) override;

    const float shotsOffset_;
    const float spawnOffset_;
};

/// Sprays a spiral of shots for as long as the monster's main skill runs.
class PassiveRadialShotsSkill final : public MissileWeaponSkill {
public:
    PassiveRadialShotsSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;

private:
    void MakeShot();

    const float angleStep_;
    const float startDelay_;
    const float shotsDelay_;
    float timeToShot_;
    std::optional<float> angle_;  // Set while shooting.
};

class IPetSkill {
public:
    virtual ~IPetSkill() = default;

    std::string HitSfx;  ///< What a monster sounds like when the pet hits it.
};

class PetWeaponSkill final : public MissileWeaponSkill, public IPetSkill {
public:
    /// Throws unless the owner is a pet.
    PetWeaponSkill(const SkillDef& def, Creature& owner);

    int GetDamage() const override { return petParams_.GetTotalDamage(); }

private:
    const PetParams& petParams_;
};

}  // namespace zarn::battle
