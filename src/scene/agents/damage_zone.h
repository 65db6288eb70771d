#pragma once

#include <limits>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/game_object.h"
#include "engine/physics/contact_listener.h"
#include "model/battle/damage_instance.h"
#include "model/battle/laid_zone.h"

namespace zarn::battle {

/// A pooled patch of ground that hurts, the part that both kinds of zone share. Times are seconds of the game clock.
class ZoneBehaviour : public Component, public LaidZone {
public:
    /// What a `damageFactor` of 1 deals, unless the zone is the hero's.
    static constexpr int kBaseDamage = 125;

    void SetTriggerCallback(Callback<void(LaidZone&)> /*callback*/) override {}
    void SetSound(std::string name) override { sound = std::move(name); }
    void SetEffectOnDamage(EffectPtr effect) override { effectOnDamage_ = std::move(effect); }
    DVector3 Position() const override;
    void Place(const DVector3& at, const DVector3& forward) override;
    /// A zone without a pool is destroyed.
    void ReturnObject() override;

    float damageFactor = 1;
    std::string sound;

protected:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    void OnDisabled() override { effectOnDamage_.reset(); }
    int ScaledDamage(int base = kBaseDamage) const { return RoundToInt(damageFactor * static_cast<float>(base)); }

    EffectPtr effectOnDamage_;
};

/// Hurts the hero again and again for as long as it stands in the trigger volume.
class DamageZone : public ZoneBehaviour, public ContactListener {
public:
    static constexpr float DefaultPeriod = 0.7f;
    static constexpr float DefaultDuration = 5;
    static constexpr float TweenDuration = 0.4f;

    bool IsDelayed() const final { return false; }

    float damageDelay = 0;
    float damagePeriod = DefaultPeriod;
    float duration = DefaultDuration;  ///< 0 or less for ever.
    float safePeriod = 0;              ///< Harmless for so long before it expires.
    bool tweened = false;              ///< Grows in and shrinks out.

protected:
    virtual void ApplyDamage(Hero& hero);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PlayDamagedSound(const Hero& hero) const;
    void OnExpire();
    void Forget();

    Ref<Hero> hero_;  ///< While it stands inside.
    float expireTime_ = kNever;
    float nextDamageTime_ = 0;
    bool shrinking_ = false;
    Vector3 origScale_;
};

class SlowingDamageZone final : public DamageZone {
private:
    void ApplyDamage(Hero& hero) override;
};

/// Shows a warning, then strikes the other side once within its radius.
class DelayedDamageZone final : public ZoneBehaviour {
public:
    static constexpr float DefaultRadius = 1;
    static constexpr float DefaultTriggerDelay = 2;
    static constexpr float DefaultReturnDelay = 1;

    bool IsDelayed() const override { return true; }
    void SetTriggerCallback(Callback<void(LaidZone&)> callback) override { triggerCallback_ = std::move(callback); }

    Ref<GameObject> preTriggeredGraphics;
    Ref<GameObject> triggeredGraphics;
    float radius = DefaultRadius;
    float triggerDelay = DefaultTriggerDelay;
    float returnDelay = DefaultReturnDelay;  ///< After the strike.
    bool isHeroZone = false;
    DamageElement element = DamageElement::Physical;  ///< Only a hero's zone uses it.

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    void ShowTriggered(bool triggered);
    void ApplyDamage() const;

    float triggerTime_ = kNever;
    float returnTime_ = kNever;
    bool triggered_ = false;
    Callback<void(LaidZone&)> triggerCallback_;
};

/// Makes a zone with a dynamic body wander about or chase the hero.
class DamageZoneMovement final : public Component, public ContactListener {
public:
    float speed = 5;
    float dirMoveTimeMin = 1;  ///< Seconds on one heading.
    float dirMoveTimeMax = 4;
    bool aimOnPlayer = false;
    float spinSpeed = 0;  ///< Turns a second.
    Vector3 spinAxis;

private:
    void OnEnabled() override { moveTime_ = 0; }
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void ChangeDirection();
    void SetVelocity(Vector3 velocity);

    Vector3 velocity_;
    float moveTime_ = 0;
    int stuckFrames_ = 0;
};

}  // namespace zarn::battle
