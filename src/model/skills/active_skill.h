#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/combat/skill_def.h"
#include "model/battle/hero.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

using config::ActiveSkillDef;
class MissileComponent;

/// What the hero's special attacks show and leave in the level: its scene effects and zone makers. Found in the
/// registry; without one the attacks still hurt what they strike directly.
class ActiveSkillScene {
public:
    virtual ~ActiveSkillScene() = default;

    /// A zone that warns, then strikes within `radius` with the hero's damage times `damageFactor`, and leaves a copy
    /// of `effect` on whoever it hurts.
    virtual void DropHeroZone(const std::string& name, const DVector3& at, float damageFactor, DamageElement element,
                              float radius, EffectPtr effect) = 0;
    /// A visual that stays until it is given back.
    virtual Ref<Object> ShowVisual(const std::string& name, const DVector3& at) = 0;
    virtual void HideVisual(Object& visual) = 0;
    /// A visual that plays once.
    virtual void PlayVisual(const std::string& name, const DVector3& at) = 0;
    /// Lightning from the creature up to a point.
    virtual void ShowBeam(const Creature& creature, const DVector3& to) = 0;
    /// Where the hero's model faces, on the ground.
    virtual DVector3 HeroFacing() const = 0;
};

/// A special attack that the hero's kills and wounds charge, and that the player sets off.
class ActiveSkill : public Object {
public:
    /// Does nothing unless charged, and keeps the charge while the hero has no target.
    void Start();
    virtual void Update(float dTime) = 0;

    int GetCharge() const { return charge_.value; }
    void IncreaseCharge() { charge_.Change(1); }
    void SetCharge(int value) { charge_.ChangeTo(value, true); }
    bool IsCharged() const { return charge_.IsFull(); }
    /// The callback is given each change of the charge.
    void SetOnChangedEvent(Callback<void(int)> callback) { charge_.ChangedEvent.Subscribe(std::move(callback)); }
    int GetDamage() const;

    const ActiveSkillDef& def;

protected:
    ActiveSkill(const ActiveSkillDef& def, Hero& owner);

    virtual void Execute(Creature& target) = 0;
    float Param(std::string_view key) const { return config::Cfg::GetFloat(def.customParams, key, 0); }
    std::string Name(std::string_view key) const { return config::Cfg::GetString(def.customParams, key); }
    /// A share of the hero's damage as the ability that goes with the skill gives it, from the hero as it is now.
    int AbilityShare(config::AbilityType ability) const;
    static ActiveSkillScene* Scene();
    /// One of the level's tiles away from its edge, a little scattered; none in a level without tiles.
    static std::optional<DVector3> RandomSpawnPoint();

    Hero& owner_;
    const float damageModifier_;

private:
    ParamValue charge_;
};

/// Meteors fall on the target, then about the level.
class MeteorsRainSkill final : public ActiveSkill {
public:
    MeteorsRainSkill(const ActiveSkillDef& def, Hero& owner);

    void Update(float dTime) override;
    int MeteorsLeft() const { return meteorsToSpawn_; }

private:
    void Execute(Creature& target) override;
    void SpawnMeteor(const DVector3& at);
    void SpawnRandomMeteor();
    void StrikeDirectly(Creature& target);

    const float radius_;
    const int meteors_;
    const float meteorsSpawnDelay_;
    const float meteorsSpawnOnEnemyChance_;
    const std::string meteorsPrefabName_;
    EffectPtr burnEffect_;
    int meteorsToSpawn_ = 0;
    float nextMeteorTime_ = 0;
    Ref<Creature> struckTarget_;
    float strikeDelay_ = -1;  // Counts down to the direct strike; below 0 for none.
};

/// Freezes the ground under the target, then lets ice shards fall around it.
class FrozenSealSkill final : public ActiveSkill {
public:
    static constexpr float ShardsSeconds = 3.5f;

    FrozenSealSkill(const ActiveSkillDef& def, Hero& owner);

    void Update(float dTime) override;

private:
    void Execute(Creature& target) override;
    void DealDamage();
    void SpawnShard();
    /// The seal goes back to its pool once the last shard has fallen, or at once when none follows.
    void ReturnSeal();

    const float radius_;
    const float damageDelay_;
    const std::string sealPrefabName_;
    const std::string explosionPrefabName_;
    const int shards_;
    const float shardDamageFactor_;
    const float shardsRadius_;
    const std::string shardsPrefabName_;
    const float shardsSpawnDelay_;
    EffectPtr freezeEffect_;
    float timeToDamage_ = 0;
    Ref<Creature> target_;
    DVector3 damageCenter_;
    Ref<Object> sealObject_;
    bool damagePending_ = false;
    bool startShardsDrop_ = false;
    int shardsToSpawn_ = 0;
    float nextShardTime_ = 0;
};

/// Ghosts rise behind the hero and fly on through everything, poisoning what they touch.
class PoisonGhostSkill final : public ActiveSkill {
public:
    PoisonGhostSkill(const ActiveSkillDef& def, Hero& owner);

    void Update(float dTime) override;

private:
    void Execute(Creature& target) override;
    void SpawnGhost();

    const int ghosts_;
    const float radius_;
    const float ghostsDelay_;
    const bool pierce_;
    config::MissileDef missileDef_;
    std::shared_ptr<MissileComponent> effectPlacer_;
    int ghostsToSpawn_ = 0;
    float nextSpawnTime_ = 0;
};

/// Clouds over the target and about the level strike the monsters below them.
class StormCloudSkill final : public ActiveSkill {
public:
    static constexpr float ShotsSeconds = 4.5f;

    StormCloudSkill(const ActiveSkillDef& def, Hero& owner);

    void Update(float dTime) override;
    const std::vector<DVector3>& Clouds() const { return clouds_; }

private:
    void Execute(Creature& target) override;
    static DVector3 FirstCloudPoint(const Creature& target);
    void AddCloud(const DVector3& at);
    void Shoot(const DVector3& cloud);

    const float radius_;
    const int shots_;
    const int targetsPerShot_;
    const int additionalClouds_;
    const std::string cloudPrefabName_;
    const float shotsDelay_;
    std::vector<DVector3> clouds_;
    int shotsLeft_ = 0;
    float nextShotTime_ = 0;
};

/// Throws for a definition without a class.
std::shared_ptr<ActiveSkill> CreateActiveSkill(const ActiveSkillDef& def, Hero& hero);

}  // namespace zarn::battle
