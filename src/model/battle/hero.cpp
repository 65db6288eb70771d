/*
 * Builds a hero from its parameters and offers typed views of its single `weapon`, which are null
 * when none is set.
 */
#include "model/battle/hero.h"

#include "model/skills/hero_weapon_skills.h"

namespace zarn::battle {

Hero::Hero(int id, const model::HeroParams& params) : Creature(id, "Player"), heroParams(params) {
    hp = ParamValue(params.maxHp);
    // Worked out once: `ReloadHeroParams` refreshes only the hit points, not the speed.
    speed = params.moveSpeed * params.moveSpeedModifier;
    sounds = {{config::SoundKey::Damaged, "OnHit"}, {config::SoundKey::Death, "Falling"}};
}

HeroWeaponSkill* Hero::RangedWeapon() const {
    return dynamic_cast<HeroWeaponSkill*>(weapon.get());
}

HeroMeleeSkill* Hero::MeleeWeapon() const {
    return dynamic_cast<HeroMeleeSkill*>(weapon.get());
}

IHeroSkill* Hero::HeroWeapon() const {
    return dynamic_cast<IHeroSkill*>(weapon.get());
}

}  // namespace zarn::battle
