/*
 * Carries out what each status effect does to a creature: damage in ticks, holds, slowdowns,
 * immunity, pushes and a wave of damage after a dodge. OnPlaced changes the creature's state and
 * OnRemoved takes that change back, so the two calls must stay paired. In between,
 * TemporalEffect::Update moves the effect's clock and calls Trigger for each tick that has fallen
 * due. Merge places nothing a second time, so a speed factor is not applied twice when effects of
 * one name meet.
 */
#include "model/battle/status_effects.h"

#include <limits>
#include <stdexcept>

#include "engine/core/math.h"
#include "model/battle/creature_body.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/hero.h"
#include "model/battle/hero_body.h"
#include "model/skills/weapon_skill.h"

namespace zarn::battle {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kBurnPeriod = 0.3f;
// The 0.01 past seven periods leaves room for the seventh tick, due at 2.1, since Update does
// nothing once the clock has passed the duration.
constexpr float kBurnDuration = 2.11f;
constexpr float kPoisonPeriod = 1;
constexpr float kKnockbackPeriod = 0.015f;
constexpr float kKnockbackDuration = 0.15f;

bool IsBossMonster(const CreatureBody& owner) {
    return owner.GetCreature().IsBoss();
}

}  // namespace

void VisibleEffect::OnPlaced(CreatureBody& owner) {
    if (vfxName_) owner.ShowEffectVfx(vfxName_, true);
}

void VisibleEffect::OnRemoved(CreatureBody& owner) {
    if (vfxName_) owner.ShowEffectVfx(vfxName_, false);
}

// The bonus is split and rounded first, then the modifier scales the sum. Raw damage 10, bonus 20,
// modifier 2 and 7 ticks: 20 / 7 rounds to 3, and (3 + 10) * 2 gives 26 a tick. A tick count of 0
// or less drops the bonus instead of dividing by it.
int DotEffect::DamagePerTick(int rawDamage, int damageBonus, float damageModifier, int tickCount) {
    const int perTickBonus =
        tickCount > 0 ? RoundToInt(static_cast<float>(damageBonus) / static_cast<float>(tickCount)) : 0;
    return RoundToInt(static_cast<double>(perTickBonus + rawDamage) * static_cast<double>(damageModifier));
}

void DotEffect::Trigger(CreatureBody& owner) {
    DamageInstance hit;
    hit.damageType = DamageType::Dot;
    hit.element = element;
    hit.target = &owner.GetCreature();
    hit.value = totalDamage;
    DamageController::CreatureDamage(hit, false);
}

BurnEffect::BurnEffect(int damage, int damageBonus, float damageModifier)
    : BurnEffect(DamagePerTick(damage, damageBonus, damageModifier, GetTickCount())) {}

BurnEffect::BurnEffect(int totalDamage)
    : DotEffect(totalDamage, kBurnPeriod, kBurnDuration, DamageElement::Fire, "FireCont") {}

// 2.11 / 0.3 is about 7.03, which rounds to 7.
int BurnEffect::GetTickCount() {
    return RoundToInt(static_cast<double>(kBurnDuration / kBurnPeriod));
}

PoisonEffect::PoisonEffect(int damage, int damageBonus, float damageModifier)
    : PoisonEffect(DamagePerTick(damage, damageBonus, damageModifier, GetTickCount())) {}

PoisonEffect::PoisonEffect(int totalDamage)
    : DotEffect(totalDamage, kPoisonPeriod, kForever, DamageElement::Poison, "PoisonCont") {}

void FreezeEffect::OnPlaced(CreatureBody& owner) {
    // A boss skips the hold but still takes the slowdown below.
    if (!IsBossMonster(owner)) owner.Freeze();
    owner.GetCreature().speed *= slowFactor;
}

void FreezeEffect::OnRemoved(CreatureBody& owner) {
    Creature& creature = owner.GetCreature();
    // The hold can end before the effect does, so it is broken only while it still stands.
    if (creature.frozen) owner.BreakFreeze(DamageType::System);
    creature.speed /= slowFactor;
}

// The base call moves the end; the speed stays as OnPlaced left it. `period` is the first effect's
// duration: with 3 seconds and a last freeze at 10, a newcomer at 12 only prolongs the slowdown,
// while one at 14 also holds the creature again.
void FreezeEffect::Merge(CreatureBody& owner, const TemporalEffect& other) {
    TemporalEffect::Merge(owner, other);
    if (owner.GameTime() > owner.GetCreature().lastFreezeTime + period && !IsBossMonster(owner)) owner.Freeze();
}

void StunEffect::OnPlaced(CreatureBody& owner) {
    owner.Stun();
    VisibleEffect::OnPlaced(owner);
}

void StunEffect::OnRemoved(CreatureBody& owner) {
    owner.RemoveStun();
    VisibleEffect::OnRemoved(owner);
}

void SlowdownEffect::OnPlaced(CreatureBody& owner) {
    owner.GetCreature().speed *= slowFactor;
}

// Dividing undoes just this factor, so slowdowns and freezes may end in either order: 4 * 0.5 *
// 0.8 is 1.6, and dividing by 0.5 leaves 3.2.
void SlowdownEffect::OnRemoved(CreatureBody& owner) {
    owner.GetCreature().speed /= slowFactor;
}

void ImmunityEffect::OnPlaced(CreatureBody& owner) {
    owner.GetCreature().immune = true;
    VisibleEffect::OnPlaced(owner);
}

void ImmunityEffect::OnRemoved(CreatureBody& owner) {
    owner.GetCreature().immune = false;
    VisibleEffect::OnRemoved(owner);
}

PeriodicImmunityEffect::PeriodicImmunityEffect(float period, float immunityDuration)
    : TemporalEffect(period, kForever), immunityDuration(immunityDuration) {
    // The clock starts ahead by one immunity. With a period of 10 and an immunity of 3, the first
    // shield comes after about 7 seconds, and later ones every 10.
    lifeTime = immunityDuration;
}

void PeriodicImmunityEffect::Trigger(CreatureBody& owner) {
    owner.GetCreature().effects.Add(std::make_shared<ImmunityEffect>(immunityDuration));
}

// 0.015 / 0.15 makes each tick a tenth of the push: a push of 5 goes in steps of about 0.5.
KnockbackEffect::KnockbackEffect(DVector3 push)
    : TemporalEffect(kKnockbackPeriod, kKnockbackDuration),
      direction(push.Scale(static_cast<double>(kKnockbackPeriod / kKnockbackDuration))) {}

EffectPtr KnockbackEffect::Clone() const {
    throw std::logic_error("A knock-back is meant for one creature and has no copy");
}

void KnockbackEffect::Trigger(CreatureBody& owner) {
    owner.Push(ToVector3(direction));
}

void LeapEvasionEffect::OnPlaced(CreatureBody& owner) {
    owner.EnableCollider(false);
}

void LeapEvasionEffect::OnRemoved(CreatureBody& owner) {
    owner.EnableCollider(true);
}

// An infinite period never ticks, so the cooldown is counted in AfterUpdate, which doesn't depend
// on ticks.
ShockWaveOnDodgeEffect::ShockWaveOnDodgeEffect(float wavePeriod)
    : TemporalEffect(kForever, kForever), nextWavePeriod_(wavePeriod) {}

void ShockWaveOnDodgeEffect::OnPlaced(CreatureBody& owner) {
    // On a creature that isn't a Hero the effect subscribes to nothing and sends no waves.
    if (auto* hero = dynamic_cast<Hero*>(&owner.GetCreature()))
        hero->actionsOnDamaged.Subscribe(this, &ShockWaveOnDodgeEffect::OnDamaged);
}

void ShockWaveOnDodgeEffect::OnRemoved(CreatureBody& owner) {
    if (auto* hero = dynamic_cast<Hero*>(&owner.GetCreature())) hero->actionsOnDamaged.Unsubscribe(this);
}

void ShockWaveOnDodgeEffect::AfterUpdate(CreatureBody& /*owner*/, float dt) {
    if (nextWaveTimeout_ > 0) nextWaveTimeout_ -= dt;
}

void ShockWaveOnDodgeEffect::OnDamaged(Hero& hero, const DamageInstance& instance) {
    if (nextWaveTimeout_ > 0 || !hero.behaviour || !hero.active || !instance.missed) return;
    // Set before the damage goes out, so that a dodge reported while it is being dealt finds the
    // cooldown running.
    nextWaveTimeout_ = nextWavePeriod_;
    const float radius = hero.weapon ? hero.weapon->Range() : 0;
    // Half of the total damage, rounded down: 25 gives 12. Without a weapon the radius is 0.
    DamagePatterns::Area(&hero, hero.pos, hero.heroParams.GetTotalDamage() >> 1, radius);
    if (auto* body = dynamic_cast<HeroBody*>(hero.behaviour.Get())) body->AnimateCircleWave();
}

}  // namespace zarn::battle
