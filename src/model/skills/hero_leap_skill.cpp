/*
 * Carries the hero through a charged leap at the target. While the charge is full and no use is
 * running, Update keeps a marker on a reachable target. Start then enters leap mode, the body's
 * jump calls OnTargetReached on landing, and that strikes, pushes, stuns and leaves leap mode. The
 * fields isLeaping_, jumping_ and target_ tell Update whether a leap is stuck on the ground
 * without a target and has to be ended.
 */
#include "model/skills/hero_leap_skill.h"

#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/object_locator.h"
#include "model/battle/status_effects.h"
#include "model/skills/hero_weapon_skills.h"

namespace zarn::battle {

namespace {

// The margins are distances taken off the weapon's reach. With a range of 2 and a target radius of
// 0.5 the reach is 2.5: the charge needs more than 2.25 to the target, and the landing aims for
// 1.7 from it.
constexpr float kChargeReachMargin = 0.25f;
constexpr float kApproachMargin = 0.8f;
constexpr float kJumpHeight = 0.5f;
constexpr float kJumpSeconds = 0.5f;
// Applied to a squared distance, so it stretches the reach by 1.2.
constexpr double kStrikeReachFactor = 1.44;
constexpr float kKnockbackReach = 2.4f;
constexpr float kMainTargetPush = 0.75f;
constexpr float kOthersPush = 1.5f;
constexpr int kLeapAnimation = 200;

}  // namespace

// Null when the hero has no body or one of another type, so callers have to test it.
HeroBody* HeroLeapSkill::Body() const {
    return dynamic_cast<HeroBody*>(hero_.behaviour.Get());
}

// Measured to the target's centre, hence its radius is added. Without a weapon the radius alone
// remains.
float HeroLeapSkill::WeaponReach(const Creature& target) const {
    return (hero_.weapon ? hero_.weapon->Range() : 0) + target.radius;
}

// The target must be out of the weapon's reach yet within the skill's own range; both comparisons
// are made on squares.
bool HeroLeapSkill::CanCharge() const {
    const Creature* target = hero_.target.Get();
    if (!target) return false;
    const double d2 = hero_.pos.SqrDistance(target->pos);
    const double melee = static_cast<double>(WeaponReach(*target) - kChargeReachMargin);
    return d2 > melee * melee && d2 < static_cast<double>(SqrRange());
}

Creature* HeroLeapSkill::GetReachableTarget() const {
    Creature* target = hero_.target.Get();
    const HeroBody* body = Body();
    return target && target->active && body && body->CanReach(target->pos) ? target : nullptr;
}

// Update repeats this every frame, so the marker follows a change of target, and a null one takes
// it away.
void HeroLeapSkill::OnCharged() {
    if (HeroBody* body = Body()) body->ShowTargetMarker(GetReachableTarget());
}

void HeroLeapSkill::OnChargeFaded() {
    if (HeroBody* body = Body()) body->ShowTargetMarker(nullptr);
}

void HeroLeapSkill::Start() {
    PeriodicSkill::Start();
    // The base may decline to start, and then there is nothing to halt.
    if (!IsActive()) return;
    Creature* target = hero_.target ? GetReachableTarget() : nullptr;
    if (!target) return Halt();
    EnterLeapMode(*target);
}

void HeroLeapSkill::Update(float dTime) {
    ChargingPassiveHeroSkill::Update(dTime);
    if (IsCharged() && !IsActive()) OnCharged();
    // A leap whose target has gone before it could jump would leave the hero immune and without controls.
    if (isLeaping_ && !jumping_ && !(target_ && target_->active)) ExitLeapMode();
}

// Works on ground distance and ignores height. A hero already within the approach distance jumps
// on the spot instead of being moved back from the target.
DVector3 HeroLeapSkill::GetLandingPoint(const Creature& target) const {
    const double approach = static_cast<double>(WeaponReach(target) - kApproachMargin);
    const double dx = target.pos.x - hero_.pos.x;
    const double dz = target.pos.z - hero_.pos.z;
    if (dx * dx + dz * dz < approach * approach) return hero_.pos;
    const HeroBody* body = Body();
    return body ? body->LeapLandingPoint(target, static_cast<float>(approach)) : target.pos;
}

// What is switched here, namely controls, obstacle avoidance and immunity, is undone by
// ExitLeapMode. A way out of the leap that skipped it would leave the hero immune and without
// controls.
void HeroLeapSkill::EnterLeapMode(Creature& target) {
    HeroBody* body = Body();
    if (!body) return Halt();
    target_ = &target;
    body->EnableControls(false);
    isLeaping_ = true;
    const DVector3 landing = GetLandingPoint(target);
    if (target.active) {
        // From here on the landing callback ends the leap, and Update no longer does so if the
        // target goes.
        jumping_ = true;
        body->Jump(landing, kJumpHeight, kJumpSeconds, {this, [this] { OnTargetReached(); }});
    }
    hero_.direction.Set(landing.x - hero_.pos.x, hero_.direction.y, landing.z - hero_.pos.z);
    if (CreatureBody* creatureBody = hero_.behaviour.Get()) creatureBody->SetObstacleAvoidance(false);
    hero_.immune = true;
    body->HandleSpecialAttackAnimation(kLeapAnimation);
    PlaySound(SoundKey::AttackStart);
}

void HeroLeapSkill::OnTargetReached() {
    jumping_ = false;
    // The target may have gone during the flight; the strike is then left out, but leap mode still
    // has to be left.
    if (Creature* target = target_.Get()) {
        // Damage comes before the push, because the strike checks the distance and a target pushed
        // first could be out of reach.
        DealDamage(*target);
        KnockBackAround(*target);
        // Stuns monsters that are not bosses, and treats a duration near 0 as no stun.
        if (stunDuration_ >= 1e-5f && target->AsMonster() && !target->IsBoss())
            target->effects.Add(std::make_shared<StunEffect>(stunDuration_));
        const bool unarmed = hero_.weapon && config::Cfg::GetBool(hero_.weapon->Def().customParams, "unarmed", false);
        SoundGroupEx::PlaySound(&def_, unarmed ? SoundKey::AttackAlt : SoundKey::Attack, hero_,
                                def_.GetSound(SoundKey::Attack));
    }
    ExitLeapMode();
}

void HeroLeapSkill::DealDamage(Creature& target) {
    const int damage =
        TruncateToInt(static_cast<double>(leapDamageModifier_ * static_cast<float>(hero_.heroParams.GetTotalDamage())));
    if (!shockWave) return HitMainTarget(target, damage);
    const float radius = hero_.weapon ? hero_.weapon->Range() : 0;
    const auto hit = DamagePatterns::Area(&hero_, hero_.pos, damage, radius, DamageElement::Physical, this, true);
    IHeroSkill* weapon = dynamic_cast<IHeroSkill*>(hero_.weapon.get());
    for (Creature* victim : hit) {
        if (weapon) weapon->PlaceOnHitEffects(*victim);
    }
    // The main target gets the single blow only if the wave missed it, so it is not hurt twice.
    if (std::ranges::find(hit, &target) == hit.end()) HitMainTarget(target, damage);
    if (HeroBody* body = Body()) body->AnimateCircleWave();
}

void HeroLeapSkill::HitMainTarget(Creature& target, int damage) {
    const double reach = static_cast<double>(WeaponReach(target));
    // A target that has moved away during the flight is missed: with a reach of 2.5 the blow lands
    // up to 3 units away. A miss raises no hit event and places no effects.
    if (hero_.pos.SqrDistance(target.pos) > reach * reach * kStrikeReachFactor) return;
    const DamageInstance instance{.damageType = DamageType::Melee,
                                  .element = DamageElement::Physical,
                                  .source = &hero_,
                                  .sourceSkill = this,
                                  .target = &target,
                                  .value = damage};
    DamageModifiers dm;
    // Raised before the damage, so that modifiers put in by listeners are there when the damage
    // call receives them.
    hero_.OnHit.Emit(hero_, target, instance, dm);
    DamageController::CreatureDamage(instance, true, dm);
    if (auto* weapon = dynamic_cast<IHeroSkill*>(hero_.weapon.get())) weapon->PlaceOnHitEffects(target);
}

void HeroLeapSkill::KnockBackAround(const Creature& target) const {
    // The circle is around the hero's landing place. The struck target is pushed half as hard as
    // the others, which keeps it closer to the hero.
    for (Creature* near : ObjectLocator::Current().GetAiCreaturesInRadius(hero_.pos, kKnockbackReach))
        DamageEffects::KnockbackFromSource(*near, hero_, near == &target ? kMainTargetPush : kOthersPush);
}

// Runs after a landing and also after a leap that lost its target before jumping, so both give the
// evasion and, when due, the immunity.
void HeroLeapSkill::ExitLeapMode() {
    // An immunity that an effect gives lasts its own time; only the leap's own is taken away.
    hero_.immune = hero_.effects.HasEffect(ImmunityEffect::kName);
    if (CreatureBody* creatureBody = hero_.behaviour.Get()) creatureBody->SetObstacleAvoidance(true);
    HeroBody* body = Body();
    if (body) {
        body->EnableControls(true);
        body->ClearNavigationTarget();
    }
    hero_.Stop();
    hero_.effects.Add(std::make_shared<LeapEvasionEffect>(EvasionDuration));
    const float now = Now();
    // The cooldown holds back only this bonus, not the next leap, and starts when the immunity is
    // given.
    if (immunityDuration_ > 0 && now >= nextImmunityTime_) {
        hero_.effects.Add(std::make_shared<ImmunityEffect>(immunityDuration_));
        nextImmunityTime_ = now + ImmunityCooldown;
    }
    if (body) body->ShowTargetMarker(nullptr);
    isLeaping_ = false;
    jumping_ = false;
    target_ = nullptr;
    // The leap's fields are cleared first, so the skill is no longer marked as leaping when it
    // halts. A use that has already ended is not halted again.
    if (IsActive()) Halt();
}

}  // namespace zarn::battle
