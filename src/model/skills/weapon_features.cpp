/*
 * Implements the weapon features and the two functions that build them. MakeWeaponFeatureInstance
 * sorts out weapons without a feature, CreateWeaponFeature picks the class, and the base
 * constructor turns the rarity into featureValue. A running feature then acts on the hero through
 * OnHit callbacks that change a hit's DamageModifiers, through an attack speed bonus that Update
 * adds and Stop takes back, or through an ability granted in Start. Two features also listen to
 * OnDamage and keep a count or bonus there that their OnHit callback reads.
 */
#include "model/skills/weapon_features.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"
#include "model/profile/user_profile.h"
#include "model/skills/ability_resolver.h"
#include "model/skills/skill_factory.h"

namespace zarn::battle {

namespace {

constexpr int kFirstFeatureRarity = static_cast<int>(protocol::ResourceRarity::EPIC);

// The rarity's distance from epic is the index into the values, held within the list: with two
// values, a rarity two steps above epic gives index 2, clamped to 1, the last value. A rarity
// below epic takes the first.
float ValueFor(const WeaponFeatureDef& def, protocol::ResourceRarity rarity) {
    // Must come before the clamp: an empty list would put the upper bound at -1, under the lower
    // bound 0, which std::clamp does not allow.
    if (def.values.empty()) throw std::invalid_argument("The feature " + def.descriptionKey + " has no values");
    const int index =
        std::clamp(static_cast<int>(rarity) - kFirstFeatureRarity, 0, static_cast<int>(def.values.size()) - 1);
    return def.values[static_cast<size_t>(index)];
}

}  // namespace

WeaponFeature::WeaponFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon, Hero& owner,
                             protocol::ResourceRarity rarity)
    : def(def), featureValue(ValueFor(def, rarity)), owner_(owner), relatedWeapon_(weapon) {}

float WeaponFeature::Param(std::string_view key, float defaultValue) const {
    return config::Cfg::GetFloat(def.customParams, key, defaultValue);
}

// An empty result compares lower than a number, so it would fail a `>=` test but pass a `<=` test.
// The callbacks below pass the address of a reference and therefore get a rate.
std::optional<float> WeaponFeature::TargetRate(const Creature* target) {
    if (!target) return std::nullopt;
    return target->hp.GetRate();
}

// An ability the run already has returns before the offers are touched, so a repeated grant
// changes nothing. Without a profile nothing happens; without AbilityOffers in the register the
// ability is still added.
void WeaponFeature::GrantRunAbility(config::AbilityType ability) const {
    auto* profile = GameRegister::Find<model::UserProfile>();
    if (!profile) return;
    auto& abilities = profile->sceneData.abilities;
    if (std::ranges::find(abilities, ability) != abilities.end()) return;
    if (auto* offers = GameRegister::Find<AbilityOffers>()) offers->TakeOutOfOffers(ability);
    abilities.push_back(ability);
}

AttackDamageWhileStationaryFeature::AttackDamageWhileStationaryFeature(const WeaponFeatureDef& def,
                                                                       const CreatureSkill* weapon, Hero& owner,
                                                                       protocol::ResourceRarity rarity)
    : WeaponFeature(def, weapon, owner, rarity), maxBonusValue_(Param("maxBonusValue", 0.5f)) {}

// Not a plain query: it stores the current position for the next call. The OnDamage and OnHit
// callbacks share lastPos_, so "stationary" means not moved since the last call from either of
// them.
bool AttackDamageWhileStationaryFeature::IsStationary() {
    const bool stationary = owner_.pos == lastPos_;
    lastPos_ = owner_.pos;
    return stationary;
}

void AttackDamageWhileStationaryFeature::Start() {
    lastPos_ = DVector3::Zero;
    owner_.OnDamage.Subscribe(this, [this](const DamageInstance&) {
        // With featureValue 0.1 and a maximum of 0.5, damage while standing still raises the bonus
        // to 0.1, 0.2 and so on up to 0.5. Movement drops it to 0, but a bonus that is 0 takes its
        // first step even after movement. IsStationary stands first in the condition so that it
        // runs, and stores the position, in either case.
        currentBonusValue_ =
            IsStationary() || currentBonusValue_ == 0 ? std::min(currentBonusValue_ + featureValue, maxBonusValue_) : 0;
    });
    owner_.OnHit.Subscribe(this, [this](Hero&, Creature&, const DamageInstance&, DamageModifiers& dm) {
        // The check comes before the bonus is used, so a hit after a move gets none.
        if (!IsStationary()) currentBonusValue_ = 0;
        dm.damageBonusIncrease = currentBonusValue_;
    });
}

AttackSpeedOnLowHpFeature::AttackSpeedOnLowHpFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon,
                                                     Hero& owner, protocol::ResourceRarity rarity)
    : WeaponFeature(def, weapon, owner, rarity), hpTriggerThreshold_(Param("hpTriggerThreshold", 0.5f)) {}

void AttackSpeedOnLowHpFeature::Update(float /*dTime*/) {
    const bool active = owner_.hp.GetRate() <= hpTriggerThreshold_;
    // Lets only a change of state through, so the bonus is added once and taken back once however
    // many updates pass. With a threshold of 0.5, a rate of exactly 0.5 counts as low.
    if (active == isActive_) return;
    isActive_ = active;
    AddAttackSpeedBonus(active ? featureValue : -featureValue, owner_);
}

void AttackSpeedOnLowHpFeature::Stop() {
    // Clearing the flag afterwards keeps a second Stop from subtracting the bonus again.
    if (isActive_) AddAttackSpeedBonus(-featureValue, owner_);
    isActive_ = false;
}

AttackSpeedWhileStationaryFeature::AttackSpeedWhileStationaryFeature(const WeaponFeatureDef& def,
                                                                     const CreatureSkill* weapon, Hero& owner,
                                                                     protocol::ResourceRarity rarity)
    : WeaponFeature(def, weapon, owner, rarity),
      stationaryTimeRequired_(Param("stationaryTimeRequired", 3)),
      timeToActivate_(stationaryTimeRequired_) {}

void AttackSpeedWhileStationaryFeature::Update(float dTime) {
    const bool stationary = owner_.pos == lastPos_;
    lastPos_ = owner_.pos;
    if (stationary) {
        // With a required time of 3 and updates of 0.5, the sixth still update brings the
        // countdown to 0 and adds the bonus. The countdown runs on below 0, and isActive_ keeps
        // later updates from adding the bonus again.
        timeToActivate_ -= dTime;
        if (timeToActivate_ <= 0 && !isActive_) {
            isActive_ = true;
            AddAttackSpeedBonus(featureValue, owner_);
        }
        return;
    }
    // A move restarts the full wait, and Stop takes the bonus back if it was active.
    timeToActivate_ = stationaryTimeRequired_;
    Stop();
}

void AttackSpeedWhileStationaryFeature::Stop() {
    if (isActive_) AddAttackSpeedBonus(-featureValue, owner_);
    isActive_ = false;
}

void CritChanceFeature::Start() {
    const int run = TruncateToInt(static_cast<double>(featureValue));
    hitsToCrit_ = run;
    // With a run of 3, two physical damages that are not critical take the count from 3 to 1; the
    // next hit then gets the sure critical and the count goes back to 3. A run of 1 or less lets
    // each hit pass the test.
    owner_.OnHit.Subscribe(this, [this, run](Hero&, Creature&, const DamageInstance&, DamageModifiers& dm) {
        if (hitsToCrit_ > 1) return;
        hitsToCrit_ = run;
        dm.critChanceIncrease = 1;
    });
    owner_.OnDamage.Subscribe(this, [this, run](const DamageInstance& instance) {
        // Damage of other elements leaves the count alone. A critical restarts it whatever caused
        // it, so a lucky one postpones the sure one.
        if (instance.element != DamageElement::Physical) return;
        hitsToCrit_ = instance.isCrit ? run : hitsToCrit_ - 1;
    });
}

void CritDamageFeature::Start() {
    owner_.OnHit.Subscribe(this, [this](Hero&, Creature& target, const DamageInstance&, DamageModifiers& dm) {
        if (TargetRate(&target) >= hpTriggerThreshold_) dm.critBonusIncrease = featureValue;
    });
}

void DamageBonusFeature::Start() {
    owner_.OnHit.Subscribe(this, [this](Hero&, Creature& target, const DamageInstance&, DamageModifiers& dm) {
        // The roles differ from CritDamageFeature: here featureValue is the threshold and
        // bonusValue_ the bonus. At 0.7 and 0.5, a target with 70% or more of its hit points left
        // gives a bonus of 0.5.
        if (TargetRate(&target) >= featureValue) dm.damageBonusIncrease = bonusValue_;
    });
}

void HeadshotFeature::Start() {
    GrantRunAbility(config::AbilityType::Headshot);
    owner_.OnHit.Subscribe(this, [this](Hero&, Creature& target, const DamageInstance&, DamageModifiers& dm) {
        // Bosses are excluded, and the random number is drawn only for a target that qualifies.
        if (TargetRate(&target) <= hpTriggerThreshold_ && !target.IsBoss())
            dm.isHeadshot = RandomSource::Shared().Value() < featureValue;
    });
}

std::shared_ptr<IWeaponFeature> CreateWeaponFeature(const WeaponFeatureDef& def, const CreatureSkill* weapon,
                                                    Hero& hero, protocol::ResourceRarity rarity) {
    using config::FeatureClass;
    if (!def.controllClass) throw std::invalid_argument("The feature " + def.descriptionKey + " names no class");
    // There is no default case; a value outside the listed ones falls through to the throw below.
    // Missing values throw from the constructor, through ValueFor.
    switch (*def.controllClass) {
        case FeatureClass::AttackDamageWhileStationaryFeature:
            return std::make_shared<AttackDamageWhileStationaryFeature>(def, weapon, hero, rarity);
        case FeatureClass::AttackSpeedOnLowHpFeature:
            return std::make_shared<AttackSpeedOnLowHpFeature>(def, weapon, hero, rarity);
        case FeatureClass::AttackSpeedWhileStationaryFeature:
            return std::make_shared<AttackSpeedWhileStationaryFeature>(def, weapon, hero, rarity);
        case FeatureClass::CritChanceFeature: return std::make_shared<CritChanceFeature>(def, weapon, hero, rarity);
        case FeatureClass::CritDamageFeature: return std::make_shared<CritDamageFeature>(def, weapon, hero, rarity);
        case FeatureClass::DamageBonusFeature: return std::make_shared<DamageBonusFeature>(def, weapon, hero, rarity);
        case FeatureClass::HeadshotFeature: return std::make_shared<HeadshotFeature>(def, weapon, hero, rarity);
        case FeatureClass::PierceFeature: return std::make_shared<PierceFeature>(def, weapon, hero, rarity);
    }
    throw std::invalid_argument("Unknown feature class");
}

std::shared_ptr<IWeaponFeature> MakeWeaponFeatureInstance(const CreatureSkill* weapon, Hero& hero,
                                                          protocol::ResourceRarity rarity) {
    // The null test must stay first, since the last test reads the weapon's definition. A null
    // result means "no feature" and is also what a failed creation returns, so callers have to
    // expect it.
    if (!weapon || static_cast<int>(rarity) < kFirstFeatureRarity || !weapon->Def().weaponFeatureDef) return nullptr;
    // A broken definition costs the weapon its feature but does not stop the caller: the error is
    // logged with the weapon's id and reported.
    try {
        return CreateWeaponFeature(*weapon->Def().weaponFeatureDef, weapon, hero, rarity);
    } catch (const std::exception& error) {
        Console::LogError(
            fmt::format("Exception while creating weapon feature def {}: {}", weapon->Def().id, error.what()));
        DebugUtils::reportBug(error, true, false);
        return nullptr;
    }
}

}  // namespace zarn::battle
