/*
 * Declares the weapon features as small classes over one base that holds what they share: the
 * definition, the value for the weapon's rarity and the hero. Features that react to hits
 * subscribe in Start; those that depend on standing time or low hit points poll in Update and undo
 * their effect in Stop. The meaning of featureValue differs between the classes: it can be a
 * bonus, a chance, a threshold or a number of hits.
 */
#pragma once

#include <optional>
#include <string_view>

#include "config/ability_type.h"
#include "model/battle/dvector3.h"
#include "model/skills/weapon_feature.h"

namespace zarn::battle {

class Creature;
class CreatureSkill;
struct DamageInstance;
struct DamageModifiers;

/// Takes an ability out of what the rest of the chapter offers: the level's ability controller. Found in the registry.
class AbilityOffers {
public:
    virtual ~AbilityOffers() = default;
    virtual void TakeOutOfOffers(config::AbilityType ability) = 0;
};

/// A feature's value grows with the weapon's rarity from epic on.
class WeaponFeature : public IWeaponFeature {
public:
    // Held by reference, so the definition must outlive the feature.
    const WeaponFeatureDef& def;
    const float featureValue;

protected:
    WeaponFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                  protocol::ResourceRarity rarity);

    // Derived constructors call this in their initialisers, which works because the base, and with
    // it `def`, is complete by then.
    float Param(std::string_view key, float defaultValue) const;
    /// The share of hit points the target has left; none for a hit without a target.
    static std::optional<float> TargetRate(const Creature* target);
    /// Gives the chapter run the ability, once, as if it had been picked.
    void GrantRunAbility(config::AbilityType ability) const;

    Hero& owner_;
    const CreatureSkill* relatedWeapon_;
};

// featureValue is the step by which the damage bonus grows, up to maxBonusValue_.
class AttackDamageWhileStationaryFeature final : public WeaponFeature {
public:
    AttackDamageWhileStationaryFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                                       protocol::ResourceRarity rarity);

    void Start() override;
    float CurrentBonus() const { return currentBonusValue_; }

private:
    bool IsStationary();

    const float maxBonusValue_;
    float currentBonusValue_ = 0;
    DVector3 lastPos_;
};

// featureValue is the attack speed bonus, held while the hero's hit points are at or below the
// threshold.
class AttackSpeedOnLowHpFeature final : public WeaponFeature {
public:
    AttackSpeedOnLowHpFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                              protocol::ResourceRarity rarity);

    void Stop() override;
    void Update(float dTime) override;

private:
    const float hpTriggerThreshold_;
    bool isActive_ = false;
};

// featureValue is the attack speed bonus, held from the end of the wait until the hero moves.
class AttackSpeedWhileStationaryFeature final : public WeaponFeature {
public:
    AttackSpeedWhileStationaryFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                                      protocol::ResourceRarity rarity);

    void Stop() override;
    void Update(float dTime) override;

private:
    const float stationaryTimeRequired_;
    float timeToActivate_;
    DVector3 lastPos_;
    bool isActive_ = false;
};

// featureValue, cut to a whole number, is the number of hits in a cycle that ends with a sure
// critical.
class CritChanceFeature final : public WeaponFeature {
public:
    CritChanceFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                      protocol::ResourceRarity rarity)
        : WeaponFeature(def, weapon, owner, rarity) {}

    void Start() override;

private:
    // Hits left, counting the sure critical itself; at 1 or less the next hit is the one.
    int hitsToCrit_ = 0;
};

// featureValue is the extra critical bonus against targets at or above the threshold.
class CritDamageFeature final : public WeaponFeature {
public:
    CritDamageFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                      protocol::ResourceRarity rarity)
        : WeaponFeature(def, weapon, owner, rarity), hpTriggerThreshold_(Param("hpTriggerThreshold", 0.5f)) {}

    void Start() override;

private:
    const float hpTriggerThreshold_;
};

// featureValue is the lowest share of hit points at which a target takes bonusValue_ extra.
class DamageBonusFeature final : public WeaponFeature {
public:
    DamageBonusFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                       protocol::ResourceRarity rarity)
        : WeaponFeature(def, weapon, owner, rarity), bonusValue_(Param("bonusValue", 0.5f)) {}

    void Start() override;

private:
    const float bonusValue_;
};

// featureValue is the chance of a headshot on a target, other than a boss, at or below the
// threshold.
class HeadshotFeature final : public WeaponFeature {
public:
    HeadshotFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                    protocol::ResourceRarity rarity)
        : WeaponFeature(def, weapon, owner, rarity), hpTriggerThreshold_(Param("hpTriggerThreshold", 0.3f)) {}

    void Start() override;

private:
    const float hpTriggerThreshold_;
};

// Needs no callbacks: the ability comes from Start, and the rest is a factor that is asked for.
class PierceFeature final : public WeaponFeature {
public:
    PierceFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                  protocol::ResourceRarity rarity)
        : WeaponFeature(def, weapon, owner, rarity) {}

    void Start() override { GrantRunAbility(config::AbilityType::Pierce); }
    // featureValue is an offset from the neutral factor 1, so -0.25 leaves 0.75 of the damage.
    float GetDamageFactorOnReturn() const override { return featureValue + 1; }
};

}  // namespace zarn::battle
