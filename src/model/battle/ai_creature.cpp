/*
 * Sets up a monster's combat numbers from its definition and the level, and runs its four lists of
 * skills. Of these, `skills` holds the ones that are selected one at a time through
 * `currentSkill`, a plain pointer into that list. Passive and collision skills are started and
 * updated as whole lists, and death skills start once the others have been dealt with in
 * HandleSkillsOnDeath.
 */
#include "model/battle/ai_creature.h"

#include "engine/core/math.h"
#include "model/skills/weapon_skill.h"

namespace zarn::battle {

AiCreature::AiCreature(int id, const CreatureDef& def, const LevelParams& levelParams)
    : Creature(id, def.prefab), def(def) {
    speed = def.maxSpeed;
    InitCombatParams(levelParams);
    // Needs `maxHp`, so it follows InitCombatParams.
    hp = ParamValue(combatParams.maxHp);
}

void AiCreature::InitCombatParams(const LevelParams& levelParams) {
    combatParams = {};
    // A base level of 2 with an enemy modifier of 1.5 gives 2 * 165 * 1.5 = 495 hit points.
    const float hpLevel = def.baseHpLevel * kHpPerLevel * levelParams.enemyHpModifier;
    combatParams.maxHp = RoundToInt(static_cast<double>(hpLevel));
    combatParams.baseDamage = kBaseDamage;
    combatParams.damageModifier = levelParams.enemyDamageModifier;
    // Durations shrink as attack speed grows: a modifier of 2 halves them.
    combatParams.skillDurationModifier = 1 / levelParams.enemyAttackSpeedModifier;
    combatParams.missileSpeedModifier = levelParams.missileSpeedModifier;
}

void AiCreature::SetSkills(Skills list) {
    // The current skill is one of the old list, which goes now.
    HaltCurrentSkillIfActive();
    currentSkill = nullptr;
    skills = std::move(list);
    UpdateSkillsSpeed();
}

void AiCreature::UpdateSkillsSpeed() {
    for (const SkillPtr& skill : skills) {
        // The cast gives null for an empty slot as well as for other kinds of skill. Speed is
        // worked out from BaseSpeed() at each call, so that repeated calls need not build on the
        // previous result.
        if (auto* weapon = dynamic_cast<WeaponSkill*>(skill.get()))
            weapon->ModifySpeed(weapon->BaseSpeed() * combatParams.GetAttackSpeed(),
                                combatParams.skillDurationModifier);
    }
}

void AiCreature::SelectSkill(int index) {
    // Returns before the halt, so a bad index leaves the current skill running.
    if (index < 0 || index >= static_cast<int>(skills.size())) return;
    HaltCurrentSkillIfActive();
    // An empty slot makes this null, which the other methods check for.
    currentSkill = skills[static_cast<size_t>(index)].get();
}

void AiCreature::StopCurrentSkill() {
    if (currentSkill) currentSkill->Halt();
}

void AiCreature::HaltCurrentSkillIfActive() {
    if (IsCurrentSkillActive()) currentSkill->Halt();
}

void AiCreature::StartPassiveSkills() {
    for (const SkillPtr& skill : passiveSkills) {
        if (skill) skill->Start();
    }
}

void AiCreature::StartCollisionSkills() {
    for (const SkillPtr& skill : collisionSkills) {
        if (skill) skill->Start();
    }
}

// The running skill and the active passives are halted before the death skills start, so those
// begin after the others have ended.
void AiCreature::HandleSkillsOnDeath() {
    HaltCurrentSkillIfActive();
    for (const SkillPtr& skill : passiveSkills) {
        if (skill && skill->IsActive()) skill->Halt();
    }
    for (const SkillPtr& skill : skillsOnDeath) {
        if (skill) skill->Start();
    }
}

void AiCreature::UpdateSkillsCooldown(float dTime) {
    for (const SkillPtr& skill : skills) {
        if (skill) skill->UpdateCooldown(dTime);
    }
}

void AiCreature::UpdatePassiveSkills(float dTime) {
    // Walks a copy, which keeps the skills alive and the loop valid even if an update replaces or
    // changes the list.
    for (const SkillPtr& skill : Skills(passiveSkills)) {
        if (!skill) continue;
        skill->Update(dTime);
        skill->UpdateCooldown(dTime);
    }
}

void AiCreature::UpdateCollisionSkills(float dTime) {
    for (const SkillPtr& skill : Skills(collisionSkills)) {
        if (!skill) continue;
        skill->Update(dTime);
        skill->UpdateCooldown(dTime);
    }
}

// The pointers are borrowed from the lists and last only as long as the skills do. A skill kept in
// two lists is returned twice.
std::vector<CreatureSkill*> AiCreature::GetSkillsById(int skillId) const {
    std::vector<CreatureSkill*> found;
    for (const Skills* list : {&skills, &passiveSkills, &collisionSkills, &skillsOnDeath}) {
        for (const SkillPtr& skill : *list) {
            if (skill && skill->Def().id == skillId) found.push_back(skill.get());
        }
    }
    return found;
}

bool AiCreature::IsSkillOnDeath(const CreatureSkill& skill) const {
    // Compares addresses, so another skill with the same id doesn't match.
    return std::ranges::any_of(skillsOnDeath, [&](const SkillPtr& s) { return s.get() == &skill; });
}

}  // namespace zarn::battle
