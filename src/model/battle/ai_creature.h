#pragma once

#include <memory>
#include <vector>

#include "config/combat/creature_def.h"
#include "model/battle/creature.h"
#include "model/battle/level_params.h"
#include "model/battle/pet_params.h"
#include "model/profile/hero_params.h"
#include "model/skills/creature_skill.h"

namespace zarn::battle {

using config::CreatureDef;
class FsmController;

/// A monster. A skill that could not be made leaves a null in its list, which everything here skips.
class AiCreature : public Creature {
public:
    static constexpr float kHpPerLevel = 165;
    static constexpr int kBaseDamage = 125;

    /// `def` must outlive it, as the repository's do.
    AiCreature(int id, const CreatureDef& def, const LevelParams& levelParams = {});

    void SetSkills(Skills list);
    void SetSkillsOnDeath(Skills list) { skillsOnDeath = std::move(list); }
    void SetPassiveSkills(Skills list) { passiveSkills = std::move(list); }
    void SetCollisionSkills(Skills list) { collisionSkills = std::move(list); }
    /// Re-times the weapon skills after `combatParams` has changed.
    void UpdateSkillsSpeed();

    /// An index out of range is ignored.
    void SelectSkill(int index);
    bool IsCurrentSkillActive() const { return currentSkill && currentSkill->IsActive(); }
    /// Halts the current skill, running or idle, as a stun does: an idle skill that acts at its halt acts then.
    void StopCurrentSkill();
    void StartPassiveSkills();
    void StartCollisionSkills();
    void HandleSkillsOnDeath();

    void UpdateSkillsCooldown(float dTime);
    void UpdatePassiveSkills(float dTime);
    void UpdateCollisionSkills(float dTime);

    std::vector<CreatureSkill*> GetSkillsById(int skillId) const;
    bool IsSkillOnDeath(const CreatureSkill& skill) const;
    bool IsImmobile() const { return def.maxSpeed < 1e-7f; }

    const CreatureDef& def;
    model::CombatParams combatParams;
    std::shared_ptr<FsmController> fsm;  ///< Null when it could not be built.
    Skills skills;                       ///< What the AI chooses from.
    CreatureSkill* currentSkill = nullptr;
    Skills skillsOnDeath;
    Skills passiveSkills;
    Skills collisionSkills;

private:
    void InitCombatParams(const LevelParams& levelParams);
    void HaltCurrentSkillIfActive();
};

/// Fights on the hero's side.
class PetCreature final : public AiCreature {
public:
    PetCreature(int id, const CreatureDef& def, std::shared_ptr<PetParams> petParams)
        : AiCreature(id, def), petParams(std::move(petParams)) {}

    const std::shared_ptr<PetParams> petParams;  ///< The hero's own, so that abilities reach the pet at once.
};

}  // namespace zarn::battle
