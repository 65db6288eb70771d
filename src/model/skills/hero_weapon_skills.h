#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/battle/hero.h"
#include "model/battle/missile.h"
#include "model/battle/missile_components.h"
#include "model/skills/melee_weapon_skill.h"
#include "model/skills/missile_weapon_skill.h"

namespace zarn::battle {

/// The owner of a skill that only a hero can have. Throws for anyone else.
Hero& AsHero(Creature& owner);

/// What abilities change about the look and sound of either kind of weapon. An empty name leaves things as they are.
class IHeroSkill {
public:
    virtual ~IHeroSkill() = default;

    virtual void SetTrail(const std::string& name) = 0;
    virtual void PlaceOnHitEffects(Creature& victim) = 0;

    std::string HitSfx;          ///< Played by a monster instead of its own cry.
    std::string HitVfx;          ///< Shown by the weapon's missiles.
    std::string AttackTypeName;  ///< The trail and the material of the weapon in the hero's hand.
};

/// The hero's ranged weapon.
class HeroWeaponSkill final : public MissileWeaponSkill, public IHeroSkill {
public:
    static constexpr float MultishotDelay = 0.135f;  ///< Seconds.
    // What more missiles cost each of them in damage.
    static constexpr float MultishotFactor = 0.9f;
    static constexpr float FrontShotFactor = 0.75f;

    HeroWeaponSkill(const SkillDef& def, Creature& owner);

    void Update(float dTime) override;
    int GetDamage() const override { return hero_.heroParams.GetTotalDamage(hero_.hp.GetRate()); }
    void SetTrail(const std::string& name) override { trailName_ = name; }
    /// Its missiles do that.
    void PlaceOnHitEffects(Creature&) override {}

    bool sideShots = false;
    bool frontShot = false;  ///< The front shot is a pair.
    bool backShot = false;
    bool multishot = false;  ///< The front shot is repeated a moment later.
    int ricochets = 0;       ///< For front shots only.
    int chainBoltDamage = 0;

private:
    void OnSpeedModified(float speedFactor) override;
    void ShootMissile(DVector3 dir) override;
    void AddFrontShot() override;
    Missile& CreateMissile(DVector3 dir, bool isFrontShot) override;

    Hero& hero_;
    std::string trailName_;
    bool multishotDone_ = false;
    // Shared by every missile, since they keep no counters.
    std::shared_ptr<MissileComponent> effectPlacer_;
    std::shared_ptr<MissileComponent> knockback_;
};

class HeroMeleeSkill final : public MeleeWeaponSkill, public IHeroSkill {
public:
    HeroMeleeSkill(const SkillDef& def, Creature& owner);

    int GetDamage() const override { return hero_.heroParams.GetTotalDamage(hero_.hp.GetRate()); }
    void SetTrail(const std::string& name) override;
    void PlaceOnHitEffects(Creature& victim) override;

    std::vector<std::shared_ptr<MissileComponent>> onHitComponents;

private:
    void OnDamage(Creature& victim) override { PlaceOnHitEffects(victim); }

    Hero& hero_;
};

/// Answers the hero's hits with a blade that hovers for a moment and then flies at the nearest monster.
class PhantomWeaponSkill final : public MissileWeaponSkill {
public:
    PhantomWeaponSkill(const SkillDef& def, Creature& owner);

    int GetDamage() const override;
    void AddMaximumWeapons(int count) { weaponsMax_ += count; }

private:
    Missile& CreateMissile(DVector3 dir, bool isFrontShot) override;
    void OnHeroHit();
    void OnBladeStartMove(Missile& blade) const;

    Hero& hero_;
    const float weaponDamageMultiplier_;
    int weaponsMax_ = 1;  // In the air at once.
    std::vector<Ref<Missile>> missiles_;
};

}  // namespace zarn::battle
