/*
 * Defines the concrete effects that a creature can carry, all running on TemporalEffect's clock.
 * Each has its own `kName`, and a newcomer of the same name goes through Merge, which by default
 * moves only the end time, so the first one's damage or factor stays. The constructors choose the
 * timing: equal period and duration for a plain state, a short period for burns and pushes, an
 * infinite duration for what must not run out. Clone, where it is allowed, builds a new object
 * whose clock starts afresh.
 */
#pragma once

#include "model/battle/damage_instance.h"
#include "model/battle/dvector3.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

class Hero;

/// An effect with a pooled visual on its creature for as long as it runs.
class VisibleEffect : public TemporalEffect {
public:
    // A subclass that overrides this or OnRemoved must call the base version too, as StunEffect
    // and ImmunityEffect do, or its visual is not switched.
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;

protected:
    VisibleEffect(float period, float duration, const char* vfxName)
        : TemporalEffect(period, duration), vfxName_(vfxName) {}

private:
    // A bare pointer, so the text must outlive the effect; the classes here pass string literals.
    // Null means no visual.
    const char* vfxName_;
};

/// Damage over time.
class DotEffect : public VisibleEffect {
public:
    /// The bonus is spread over `tickCount` ticks.
    static int DamagePerTick(int rawDamage, int damageBonus, float damageModifier, int tickCount);

    const DamageElement element;
    // Const, so a merge with a stronger effect prolongs this one but leaves its damage as it was.
    const int totalDamage;  ///< Of each tick.

protected:
    DotEffect(int totalDamage, float period, float duration, DamageElement element, const char* vfxName)
        : VisibleEffect(period, duration, vfxName), element(element), totalDamage(totalDamage) {}

private:
    void Trigger(CreatureBody& owner) override;
};

// Ticks every 0.3 seconds for 2.11 seconds. A burn that merges in gives it a full duration again
// from that moment, without resetting the time of the next tick.
class BurnEffect final : public DotEffect {
public:
    static constexpr const char* kName = "Burn";

    // Works out the damage of a tick from its parts, while the form with one argument takes it
    // ready made.
    BurnEffect(int damage, int damageBonus, float damageModifier);
    explicit BurnEffect(int totalDamage);
    static int GetTickCount();

    std::string GetName() const override { return kName; }
    // Hands on the finished tick damage, so that bonus and modifier are not applied a second time.
    EffectPtr Clone() const override { return std::make_shared<BurnEffect>(totalDamage); }
};

/// Lasts until the creature dies.
class PoisonEffect final : public DotEffect {
public:
    static constexpr const char* kName = "Poison";

    // With raw damage 4, bonus 30 and modifier 1 a tick deals 30 / 10 + 4 = 7. Ticks come once a
    // second, and those after the tenth deal the same.
    PoisonEffect(int damage, int damageBonus, float damageModifier);
    explicit PoisonEffect(int totalDamage);
    /// Nominal: it only spreads the bonus.
    static int GetTickCount() { return 10; }

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<PoisonEffect>(totalDamage); }
};

/// Holds a creature until it is next hit, and slows it until the end. A boss is only slowed.
class FreezeEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "Freeze";
    // A speed of 4 drops to 2, and OnRemoved divides by the same factor to bring back 4.
    static constexpr float slowFactor = 0.5f;

    // The period causes no action here, as Trigger isn't overridden; Merge reads it as the time
    // that must pass before another hold.
    explicit FreezeEffect(float duration) : TemporalEffect(duration, duration) {}

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<FreezeEffect>(expireTime); }
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;
    void Merge(CreatureBody& owner, const TemporalEffect& other) override;
};

// Stuns when placed and lifts the stun when removed. A second stun that merges in only moves the
// end.
class StunEffect final : public VisibleEffect {
public:
    static constexpr const char* kName = "Stun";

    explicit StunEffect(float duration) : VisibleEffect(duration, duration, "StunningHit") {}

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<StunEffect>(expireTime); }
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;
};

// Scales the speed while it lasts. The factor is const because OnRemoved must divide by the very
// number that OnPlaced multiplied by.
class SlowdownEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "Slowdown";

    // `slowFactor` must not be 0, since the speed is divided by it at the end.
    SlowdownEffect(float duration, float slowFactor) : TemporalEffect(duration, duration), slowFactor(slowFactor) {}

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<SlowdownEffect>(expireTime, slowFactor); }
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;

    const float slowFactor;
};

// Keeps the creature's `immune` flag set from placing to removal. The flag is a plain bool and not
// a count, so one removal clears it.
class ImmunityEffect final : public VisibleEffect {
public:
    static constexpr const char* kName = "Immunity";

    explicit ImmunityEffect(float duration) : VisibleEffect(duration, duration, "ImmortalShield") {}

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<ImmunityEffect>(expireTime); }
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;
};

// Never expires, and adds an ImmunityEffect at each tick. The flag and the shield visual are left
// to that effect, which ends by its own clock.
class PeriodicImmunityEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "PeriodicImmunity";

    PeriodicImmunityEffect(float period, float immunityDuration);

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<PeriodicImmunityEffect>(period, immunityDuration); }
    // A second one changes nothing: the first keeps its rhythm and its immunity duration.
    void Merge(CreatureBody&, const TemporalEffect&) override {}

    const float immunityDuration;

private:
    void Trigger(CreatureBody& owner) override;
};

/// Slides a creature by `push` over a moment. Add it through `DamageEffects`.
class KnockbackEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "Knockback";

    // `push` is the whole displacement; `direction` keeps only the share of one tick.
    explicit KnockbackEffect(DVector3 push);

    std::string GetName() const override { return kName; }
    /// Throws: a push is meant for one creature.
    EffectPtr Clone() const override;

    const DVector3 direction;  ///< The step of each tick.

private:
    void Trigger(CreatureBody& owner) override;
};

/// Nothing can touch the creature meanwhile.
class LeapEvasionEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "LeapEvasion";

    explicit LeapEvasionEffect(float duration) : TemporalEffect(duration, duration) {}

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<LeapEvasionEffect>(expireTime); }
    // Switches the creature's collider off, so OnRemoved has to follow to switch it on again.
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;
};

/// The hero answers a dodged hit with a wave, at most once in `wavePeriod` seconds.
class ShockWaveOnDodgeEffect final : public TemporalEffect {
public:
    static constexpr const char* kName = "ShockWaveOnDodge";

    explicit ShockWaveOnDodgeEffect(float wavePeriod);

    std::string GetName() const override { return kName; }
    EffectPtr Clone() const override { return std::make_shared<ShockWaveOnDodgeEffect>(nextWavePeriod_); }
    void OnPlaced(CreatureBody& owner) override;
    void OnRemoved(CreatureBody& owner) override;

private:
    void AfterUpdate(CreatureBody& owner, float dt) override;
    // Called through the hero's `actionsOnDamaged`, and acts only on a missed hit while the hero
    // is active and has a behaviour.
    void OnDamaged(Hero& hero, const DamageInstance& instance);

    float nextWavePeriod_;
    // Seconds until another wave may go out. It starts at 0, so the first dodge can be answered at
    // once.
    float nextWaveTimeout_ = 0;
};

}  // namespace zarn::battle
