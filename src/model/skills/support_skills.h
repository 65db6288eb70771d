#pragma once

#include <map>
#include <set>
#include <vector>

#include "config/combat/creature_def.h"
#include "model/skills/periodic_skill.h"

namespace zarn::battle {

class AiCreature;

/// Calls in monsters of the listed kinds when a use ends, up to a limit of them alive at once.
class SummonSkill final : public PeriodicSkill {
public:
    SummonSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override { return PeriodicSkill::CanStart() && SpawnCount() > 0; }
    void Start() override;
    void Halt() override;

private:
    int SpawnCount() const;
    void Spawn();

    const std::vector<int> creatureIds_;
    const int count_;
    const int limit_;  // Below 0 for none.
    const bool randomPlace_;
    const std::string effectOnSpawn_;
};

/// Calls in a leader on a free tile with minions around it.
class SummonPackSkill final : public PeriodicSkill {
public:
    SummonPackSkill(const SkillDef& def, Creature& owner);

    bool CanStart() const override { return PeriodicSkill::CanStart() && SpawnCount() > 0; }
    void Start() override;
    void Halt() override;

private:
    int SpawnCount() const;
    void Spawn();

    const int leaderId_;
    const std::vector<int> minionIds_;
    const int minionCount_;
    const int limit_;
    const std::string effectOnSpawn_;
};

/// Raises new monsters where others have fallen, in batches.
class SummonOnCorpseSkill final : public PeriodicSkill {
public:
    SummonOnCorpseSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;

private:
    const int creatureId_;
    const int count_;
    const float spawnTime_;
    const std::string effectOnSpawn_;
    std::set<int> countedCreatures_;
    std::vector<DVector3> needToSpawn_;
    float timeToSpawn_ = 0;
};

class HealSkill final : public PeriodicSkill {
public:
    HealSkill(const SkillDef& def, Creature& owner);

    void Start() override;

private:
    const int healValue_;
    const std::string effectName_;
};

/// Grows stronger and faster with every monster that dies.
class AvengerSkill final : public PeriodicSkill {
public:
    AvengerSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    float SkillsModifier() const { return currentSkillsModifier_; }

private:
    const std::vector<int> skillsIds_;
    const float skillsModifierStep_;
    const float skillsModifierMax_;
    const float speedModifierStep_;
    const float speedModifierMax_;
    const std::string effectName_;
    std::set<int> countedCreatures_;
    float currentSkillsModifier_ = 1;
    float currentSpeedModifier_ = 1;
};

/// Fires one missile back at the hero whenever a use ends, unless the hero stands too close.
class RetaliationSkill final : public PeriodicSkill {
public:
    static constexpr double SqrMinShootDistance = 7.84;

    RetaliationSkill(const SkillDef& def, Creature& owner);

    void Halt() override;

private:
    void Shoot();
};

/// Shows the tie between two monsters, whose zone hurts the hero. The level's scene effects register one.
class DamageLinkVisual {
public:
    virtual ~DamageLinkVisual() = default;

    /// Null when the level has no link to spare.
    virtual Ref<Object> Link(const Creature& from, const Creature& to, const std::string& zoneSound) = 0;
    virtual void Drop(Object& link) = 0;
};

/// Ties its owner to every other monster, once for each pair, until either dies.
class DamageLinkSkill final : public PeriodicSkill {
public:
    DamageLinkSkill(const SkillDef& def, Creature& owner) : PeriodicSkill(def, owner) {}

    void Update(float dTime) override;
    void Halt() override;
    /// Whether this skill has ever tied its owner to `creature`.
    bool IsLinkedTo(const Creature& creature) const { return linkByCreature_.contains(&creature); }

private:
    void LinkNewcomers();
    void DropDeadLinks();

    /// A dropped link stays listed with nothing in it, so that the pair is never tied again.
    std::map<const Creature*, Ref<Object>> linkByCreature_;
};

/// Makes its owner immune for the first "duration" seconds of each use.
class PeriodicImmunitySkill final : public PeriodicEffectSkill {
public:
    using PeriodicEffectSkill::PeriodicEffectSkill;

private:
    void ToggleEffect(bool on) override;
};

/// Shows shields on its owner for the first "duration" seconds of each use.
class PeriodicShieldsSkill final : public PeriodicEffectSkill {
public:
    using PeriodicEffectSkill::PeriodicEffectSkill;

private:
    void ToggleEffect(bool on) override;
};

/// Flips its owner between solid and ghostly every "minTime" to "maxTime" seconds.
class PeriodicIncorporealSkill final : public PeriodicSkill {
public:
    PeriodicIncorporealSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    void Halt() override;
    bool IsIncorporeal() const { return enabled_; }

private:
    float NextToggleTime() const;
    void SetIncorporeal(bool on);

    const float minTime_;
    const float maxTime_;
    float timeToToggle_;
    bool enabled_ = false;
};

}  // namespace zarn::battle
