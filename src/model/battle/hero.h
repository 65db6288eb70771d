#pragma once

#include <memory>
#include <vector>

#include "config/sound_group.h"
#include "model/battle/creature.h"
#include "model/battle/game_play_stats.h"
#include "model/battle/pet_params.h"
#include "model/profile/hero_params.h"

namespace zarn::battle {

class ActiveSkill;
class HeroMeleeSkill;
class HeroWeaponSkill;
class IHeroSkill;
class IWeaponFeature;
class PeriodicSkill;
class WeaponSkill;

/// The player's creature. Each stage gets a new one, rebuilt from the run's state.
class Hero final : public Creature, public config::SoundGroup {
public:
    /// Listeners that the hero's behaviour calls with the creature it hit or killed.
    using CreatureActions = Event<Hero&, Creature&>;

    Hero(int id, const model::HeroParams& params);

    // Each is null when the weapon is of another kind.
    HeroWeaponSkill* RangedWeapon() const;
    HeroMeleeSkill* MeleeWeapon() const;
    IHeroSkill* HeroWeapon() const;

    /// Takes a new `maxHp`, keeping the share of hit points.
    void ReloadHeroParams() { hp.SetMaxValue(heroParams.maxHp, true, false); }

    model::HeroParams heroParams;
    std::shared_ptr<PetParams> petParams = std::make_shared<PetParams>();
    GamePlayStats stats;
    float lastHitTime = -std::numeric_limits<float>::infinity();  ///< By its `lifetime`.
    bool lastChanceUsed = false;

    std::vector<EffectPtr> effectsOnHit;  ///< The weapon puts a copy of each on whatever it hits.
    CreatureActions actionsOnHit;
    CreatureActions actionsOnKill;
    Event<Hero&, const DamageInstance&> actionsOnDamaged;
    /// Before a hit is resolved, with its target and the modifiers that a listener may change.
    Event<Hero&, Creature&, const DamageInstance&, DamageModifiers&> OnHit;

    std::shared_ptr<WeaponSkill> weapon;
    std::shared_ptr<IWeaponFeature> weaponFeature;
    std::shared_ptr<ActiveSkill> activeSkill;
    std::vector<std::shared_ptr<PeriodicSkill>> passiveSkills;
};

}  // namespace zarn::battle
