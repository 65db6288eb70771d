/*
 * Runs two kinds of harmful ground and the wandering of a moving zone. A `DamageZone` remembers
 * the hero from trigger contacts and hits it from `Update` at intervals, while a
 * `DelayedDamageZone` waits, strikes once and lingers. Both turn their delays into absolute
 * deadlines when enabled and poll them in `Update`; disabling resets these, so that a reused
 * object starts afresh. Both end through `ReturnObject`. `DamageZoneMovement` knows neither kind
 * and sets its headings through the velocity of the body next to it.
 */
#include "scene/agents/damage_zone.h"

#include "engine/audio/audio.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/sound_group_ex.h"
#include "model/battle/status_effects.h"
#include "scene/agents/hero_contact.h"

namespace zarn::battle {

namespace {

constexpr float kSlowDuration = 0.5f;  ///< Seconds, renewed by every hit.
constexpr float kSlowFactor = 0.5f;
constexpr int kWallLayer = 8;
constexpr int kBorderLayer = 18;
/// Frames of standing still after which a chasing zone tries another way.
constexpr int kStuckFrames = 10;
constexpr float kChaseDistance = 3;

}  // namespace

DVector3 ZoneBehaviour::Position() const {
    return ToDVector3(Node().Position());
}

// Moves only x and z, so the zone keeps its height. A zero or purely vertical direction leaves the
// rotation alone, since it gives no heading to look along.
void ZoneBehaviour::Place(const DVector3& at, const DVector3& forward) {
    GameObject& node = Node();
    node.SetPosition({static_cast<float>(at.x), node.Position().y, static_cast<float>(at.z)});
    const Vector3 look{static_cast<float>(forward.x), 0, static_cast<float>(forward.z)};
    if (LengthSquared(look) > 0) node.LookAt(node.Position() + look);
}

void ZoneBehaviour::ReturnObject() {
    if (auto* pooled = Node().Find<PooledObject>()) {
        pooled->Return();
    } else {
        // Without a pool only the zone goes, so that it stops hurting; its object stays as scenery.
        Destroy();
    }
}

void DamageZone::OnEnabled() {
    const float now = Time::GameTime();
    expireTime_ = duration > 0 ? now + duration : kNever;
    nextDamageTime_ = now + damageDelay;
    shrinking_ = false;
    // Taken only while still zero: on a later enable the scale may be what an interrupted tween
    // left, which must not become the full size.
    if (origScale_ == Vector3(0)) origScale_ = Node().LocalScale();
    if (tweened) {
        Node().SetLocalScale(0);
        Tweens::Scale(Node(), origScale_, TweenDuration);
    }
}

void DamageZone::OnDisabled() {
    Forget();
    nextDamageTime_ = 0;
    expireTime_ = kNever;
    // A tween left running would go on scaling a disabled or reused object, and the end of a
    // shrink would return it once more.
    Tweens::Kill(Owner(&Node()));
    ZoneBehaviour::OnDisabled();
}

void DamageZone::Forget() {
    hero_ = {};
}

void DamageZone::OnTriggerEnter(Collider& other) {
    if (Hero* hero = HeroOf(other)) hero_ = Ref<Hero>(*hero);
}

void DamageZone::OnTriggerExit(Collider& other) {
    if (HeroOf(other) != nullptr) Forget();
}

void DamageZone::Update() {
    const float now = Time::GameTime();
    if (now > expireTime_) return OnExpire();
    // A leaping or evading hero has no volume, and no longer stands in the zone.
    const GameObject* player = GameContext::Current().playerObject.Get();
    const auto* volume = player ? player->Find<Collider>() : nullptr;
    if (hero_ && volume != nullptr && !volume->IsEnabled()) Forget();
    // With a duration of 5 and a `safePeriod` of 1, a zone enabled at 10 expires at 15, and this
    // line holds back hits between 14 and 15. An endless zone has an infinite expiry, so the limit
    // never applies to it.
    if (!hero_ || now > expireTime_ - safePeriod || now < nextDamageTime_) return;
    ApplyDamage(*hero_);
}

void DamageZone::ApplyDamage(Hero& hero) {
    DamageController::CreatureDamage({.damageType = DamageType::Area, .target = &hero, .value = ScaledDamage()}, false);
    // Counts from this hit, not from the planned time, so a slow frame brings no burst of catch-up
    // hits. Leaving the zone keeps the time: after a hit at 10 with a period of 0.7, stepping out
    // and back in brings none before 10.7.
    nextDamageTime_ = Time::GameTime() + damagePeriod;
    PlayDamagedSound(hero);
    if (effectOnDamage_ && hero.active) hero.effects.AddClone(*effectOnDamage_);
}

void DamageZone::PlayDamagedSound(const Hero& hero) const {
    if (sound.empty()) {
        SoundGroupEx::PlaySound(&hero, SoundKey::Damaged, hero);
    } else {
        Audio::PlayAt(sound, Node());
    }
}

void DamageZone::OnExpire() {
    // Cleared before the shrink starts, or `Update` would expire the zone again on every frame of
    // it.
    expireTime_ = kNever;
    if (!tweened) return ReturnObject();
    shrinking_ = true;
    Tweens::Scale(Node(), 0, TweenDuration).OnComplete({this, [this] { ReturnObject(); }});
}

void SlowingDamageZone::ApplyDamage(Hero& hero) {
    DamageZone::ApplyDamage(hero);
    if (hero.active) hero.effects.Add(std::make_shared<SlowdownEffect>(kSlowDuration, kSlowFactor));
}

void DelayedDamageZone::OnEnabled() {
    const float now = Time::GameTime();
    ShowTriggered(false);
    triggered_ = false;
    triggerTime_ = now + triggerDelay;
    // Both times count from enabling: with the default delays of 2 and 1, a zone enabled at 10
    // strikes at 12 and goes back at 13.
    returnTime_ = now + triggerDelay + returnDelay;
}

void DelayedDamageZone::OnDisabled() {
    triggerCallback_ = nullptr;
    triggered_ = false;
    triggerTime_ = returnTime_ = kNever;
    ZoneBehaviour::OnDisabled();
}

void DelayedDamageZone::ShowTriggered(bool triggered) {
    if (preTriggeredGraphics) preTriggeredGraphics->SetActive(!triggered);
    if (triggeredGraphics) triggeredGraphics->SetActive(triggered);
}

void DelayedDamageZone::Update() {
    const float now = Time::GameTime();
    if (!triggered_) {
        if (now < triggerTime_) return;
        ApplyDamage();
        triggered_ = true;
        ShowTriggered(true);
        if (!sound.empty()) Audio::PlayAt(sound, Node());
        // Moved out first: the callback may fire missiles from the zone, or take it back.
        if (auto callback = std::move(triggerCallback_)) callback(*this);
    } else if (now >= returnTime_) {
        ReturnObject();
    }
}

void DelayedDamageZone::ApplyDamage() const {
    // A zone of radius 0 hurts nobody itself, but its graphics, sound and callback still follow in
    // `Update`.
    if (radius == 0) return;
    Hero* source = nullptr;
    int damage = ScaledDamage();
    DamageElement hitElement = DamageElement::Physical;
    if (isHeroZone) {
        // A factor of 2 deals 250 in a monster's zone, from the base of 125, but 160 in the zone
        // of a hero whose total damage is 80. Without a hero there is nothing to scale, so the
        // strike is dropped.
        source = GameContext::Current().playerHero.get();
        if (source == nullptr) return;
        damage = ScaledDamage(source->heroParams.GetTotalDamage());
        hitElement = element;
    }
    const std::vector<Creature*> hit =
        DamagePatterns::Area(source, ToDVector3(Node().Position()), damage, radius, hitElement);
    if (!effectOnDamage_) return;
    for (Creature* creature : hit) {
        if (creature->active && !creature->hidden) creature->effects.AddClone(*effectOnDamage_);
    }
}

void DamageZoneMovement::Update() {
    moveTime_ -= Time::DeltaTime();
    if (moveTime_ <= 0) ChangeDirection();
    // At a `spinSpeed` of 0.5, a frame of 0.02 seconds turns the node by 3.6 degrees. `spinAxis`
    // must not be zero when a speed is set, because normalizing it would give NaN.
    if (spinSpeed != 0)
        Node().SetLocalRotation(
            Node().LocalRotation() *
            glm::angleAxis(glm::radians(Time::DeltaTime() * 360 * spinSpeed), glm::normalize(spinAxis)));
    if (!aimOnPlayer) return;
    const auto* body = Node().Find<Rigidbody>();
    if (body == nullptr) return;
    if (std::abs(body->velocity.x) < 1 && std::abs(body->velocity.z) < 1) {
        // Ten slow frames in a row are let pass and the eleventh picks a new heading; a single
        // faster frame starts the count again.
        if (++stuckFrames_ > kStuckFrames) ChangeDirection();
    } else {
        stuckFrames_ = 0;
    }
}

// Takes a random heading, or the one to the hero when chasing from more than 3 units away. Nearer
// than that a chaser wanders too. The new heading lasts a random time between the two limits.
void DamageZoneMovement::ChangeDirection() {
    Vector3 direction = RandomSource::Shared().InsideUnitSphere();
    if (aimOnPlayer) {
        if (const GameObject* player = GameContext::Current().playerObject.Get()) {
            const Vector3 toPlayer = player->Position() - Node().Position();
            if (glm::length(toPlayer) > kChaseDistance) direction = toPlayer;
        }
    }
    // Too short a vector has no usable direction, and normalizing zero would put NaN into the
    // body's velocity.
    if (glm::length(direction) < 1e-6f) direction = Vector3(1, 0, 0);
    SetVelocity(glm::normalize(direction) * speed);
    moveTime_ = RandomSource::Shared().Range(dirMoveTimeMin, dirMoveTimeMax);
}

void DamageZoneMovement::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (auto* body = Node().Find<Rigidbody>()) body->velocity = velocity;
}

void DamageZoneMovement::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.other.Node().Layer();
    if (layer != kWallLayer && layer != kBorderLayer) return;
    if (aimOnPlayer) return ChangeDirection();
    // Reflects the velocity that was last set, as the body's own may already be changed by the
    // impact. For example, (3, 0, 4) against a normal of (-1, 0, 0) becomes (-3, 0, 4).
    SetVelocity(glm::reflect(velocity_, collision.normal));
    moveTime_ = RandomSource::Shared().Range(dirMoveTimeMin, dirMoveTimeMax);
}

}  // namespace zarn::battle
