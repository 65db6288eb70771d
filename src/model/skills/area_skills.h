#pragma once

#include <optional>
#include <vector>

#include "model/skills/missile_weapon_skill.h"

namespace zarn::battle {

class LaidZone;

/// Drops damage zones on free tiles, on the hero, or at the monster's muzzle, at each stamp.
class DamageZoneSkill final : public MissileWeaponSkill {
public:
    /// How close to the hero a zone that must keep away may not come, squared.
    static constexpr double SqrMinDistance = 1.44;
    static constexpr double ScatterRadius = 0.5;

    DamageZoneSkill(const SkillDef& def, Creature& owner);
    int ZonesLeft() const { return zonesCount_; }

    bool CanStart() const override { return PeriodicSkill::CanStart() && !prefabName_.empty(); }
    void Start() override;
    DVector3 GetTargetPosition() const override;

private:
    void PerformAttack() override;
    /// A free tile not used in this use, and far enough from the hero when it must be; none when there is none.
    std::optional<DVector3> DrawTile(const DVector3& targetPos);
    void CreateZone(const DVector3& at);
    void LaunchProjectiles(LaidZone& zone);

    const std::string prefabName_;
    const int count_;
    const bool oneOnTarget_;
    const bool notOnTarget_;
    const bool fromBarrelPoint_;
    const int projectilesOnTrigger_;
    std::vector<DVector3> occupiedTiles_;
    int zonesCount_ = 0;
    int zoneOnTargetIndex_ = 0;
};

/// Sweeps rows of zones across the level, with the same gaps in every row.
class DamageZonesWallSkill final : public TargetedWeaponSkill {
public:
    static constexpr int LinesCount = 10;

    DamageZonesWallSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    void Halt() override;

private:
    void PerformAttack() override;
    void SpawnRow();

    const std::string prefabName_;
    const int freeLines_;
    const float moveDelay_;
    std::vector<int> freeLinesIxs_;
    size_t lastLineIx_ = 0;
    float timeToNextMove_ = 0;
    bool started_ = false;
};

/// Holds a cone of fire in front of the monster while the use lasts.
class BreathSkill : public TargetedWeaponSkill {
public:
    BreathSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    void Halt() override;
    bool HasAttacked() const override { return !def_.aimFollowsTarget && WeaponSkill::HasAttacked(); }

protected:
    void PerformAttack() override;
    virtual void CreateBreathZone();

    const bool followBarrelPoint_;
    DVector3 attackDir_;
    /// Empty once the zone has gone back to its pool, whoever sent it there.
    Ref<LaidZone> zone_;
};

/// Leaves a burning footprint wherever the monster walks.
class BurningStepSkill final : public PeriodicSkill {
public:
    BurningStepSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;

private:
    const std::string prefabName_;
    const float spawnDelay_;
    float timeToSpawn_;
    DVector3 lastSpawnPos_;
};

/// A blast around the monster.
class ExplodeSkill final : public WeaponSkill {
public:
    ExplodeSkill(const SkillDef& def, Creature& owner);

    DVector3 GetTargetPosition() const override;

private:
    void PerformAttack() override;

    const float radius_;
    const std::string effect_;
};

/// A line of ever larger blasts marching towards where the hero stood.
class ExplosionsChainSkill final : public TargetedWeaponSkill {
public:
    ExplosionsChainSkill(const SkillDef& def, Creature& owner);

    void Start() override;

private:
    void PerformAttack() override;

    const float startRadius_;
    const float radiusIncreaseStep_;
    const float explosionsOffsetStep_;
    const int damage_;
    const std::string explosionPrefabName_;
    int explosionsCount_ = 0;
    DVector3 startPoint_;
    DVector3 dir_;
};

/// The monster dies when the use ends, however it ends.
class SuicideSkill final : public WeaponSkill {
public:
    SuicideSkill(const SkillDef& def, Creature& owner) : WeaponSkill(def, owner) {}

    void Halt() override;
    DVector3 GetTargetPosition() const override;

private:
    void PerformAttack() override {}
};

}  // namespace zarn::battle
