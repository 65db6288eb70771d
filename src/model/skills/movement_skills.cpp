/*
 * Moves monsters by their skills: they charge, blink, teleport, jump, whirl, dive or fade from
 * sight. The running kinds share one path: Start sets up the use, PerformAttack fixes the
 * direction, and OnUpdate shifts the body a little each frame until a distance or time limit calls
 * Halt. The others do their work in PerformAttack, phase by phase, or in Halt. Moves go through
 * MonsterBody, and owner_.pos is read again afterwards for the stop and hit tests.
 */
#include "model/skills/movement_skills.h"

#include <limits>

#include "engine/core/random_source.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/laid_zone.h"
#include "model/battle/level_ground.h"
#include "model/battle/monster_body.h"
#include "model/battle/status_effects.h"

namespace zarn::battle {

namespace {

constexpr int kRandomChargeTries = 10;
constexpr int kRandomJumpTries = 5;
constexpr float kJumpRingMin = 3;
constexpr float kJumpRingMax = 4;
constexpr float kBlinkRingMin = 1.4f;
constexpr float kBlinkRingMax = 2;
constexpr double kChargeAndHitStop = 2;
constexpr double kWhirlwindStep = 2;

float Float(const SkillDef& def, std::string_view key, float value) {
    return config::Cfg::GetFloat(def.customParams, key, value);
}

DVector3 UnitToward(const DVector3& from, const DVector3& to) {
    DVector3 direction = to - from;
    // The height goes before the normalising, so the whole unit lies on the ground: from (0, 5, 0)
    // to (3, 0, 4) gives (0.6, 0, 0.8).
    direction.y = 0;
    direction.SafeNormalize();
    return direction;
}

/// A point on the ground between the two distances from `centre`, in a random direction.
DVector3 RandomAround(const DVector3& centre, float minDistance, float maxDistance) {
    DVector3 point =
        centre + RandomGroundDirection() * static_cast<double>(RandomSource::Shared().Range(minDistance, maxDistance));
    point.y = 0;
    return point;
}

}  // namespace

void MovementSkill::Update(float dTime) {
    // OnUpdate takes no argument, so its overrides read the frame time from dTime_. It has to be
    // stored before the base update, or they would move by the previous frame's length.
    dTime_ = dTime;
    TargetedWeaponSkill::Update(dTime);
}

MonsterBody* MovementSkill::Body() const {
    return dynamic_cast<MonsterBody*>(owner_.behaviour.Get());
}

void MovementSkill::Stage(int stage) const {
    if (MonsterBody* body = Body()) body->HandleSkillStage(stage);
}

bool MovementSkill::IsKnockedBack() const {
    return owner_.effects.HasEffect(KnockbackEffect::kName) && !owner_.IsBoss();
}

void MovementSkill::HitTarget(int damage) {
    Creature* target = owner_.target.Get();
    if (!target || !target->behaviour) return;
    DamageController::CreatureDamage({.damageType = DamageType::Melee,
                                      .element = DamageElement::Physical,
                                      .source = &owner_,
                                      .sourceSkill = this,
                                      .target = target,
                                      .value = damage},
                                     false);
}

void MovementSkill::MoveBy(const DVector3& offset) const {
    if (MonsterBody* body = Body()) body->InstantMove(offset);
}

ChargeSkill::ChargeSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner),
      backSpeed_(Float(def, "backSpeed", 0)),
      chargeSpeed_(Float(def, "chargeSpeed", 9)),
      maxDistance_(Float(def, "maxDistance", 4)) {}

// Until PerformAttack works out the real limit, timeLeft_ is too large for the wind-up to use up.
// A zero backMoveNormalized_ means that no way back has been chosen yet. maxDistance_ counts from
// startPos_, taken before backing off: after 0.5 backwards, a limit of 4 allows a run of 4.5.
void ChargeSkill::Start() {
    MovementSkill::Start();
    startPos_ = owner_.pos;
    backMoveNormalized_ = DVector3::Zero;
    timeLeft_ = std::numeric_limits<float>::max();
    if (const Creature* target = owner_.target.Get()) targetPos_ = target->pos;
}

void ChargeSkill::PerformAttack() {
    DVector3 aim = TargetPos();
    fwdMoveNormalized_ = UnitToward(owner_.pos, aim);
    // The aim is moved one unit past the target so that the run goes through it. From (0, 0, 0)
    // with the target at (3, 0, 4) it becomes (3.6, 0, 4.8), and d2 is 36.
    aim.Add(fwdMoveNormalized_.x * TargetAdjustment, 0, fwdMoveNormalized_.z * TargetAdjustment);
    targetPos_ = aim;
    const float s = attackTimeStamps_.empty() ? 0 : attackTimeStamps_.front();
    const float d2 = static_cast<float>(owner_.pos.SqrDistance(aim));
    // With no backing off the second share is not a number, so the time never runs out: the run ends by distance.
    timeLeft_ = 1 / chargeSpeed_ + s * backSpeed_ / backSpeed_ + s * backSpeed_ / chargeSpeed_ +
                d2 / (chargeSpeed_ * chargeSpeed_);
    PlaySound(SoundKey::Attack);
}

void ChargeSkill::OnUpdate() {
    MovementSkill::OnUpdate();
    if (!IsActive() || IsKnockedBack()) return;
    timeLeft_ -= dTime_;
    if (timeLeft_ <= 0) return Halt();
    const DVector3 aim = TargetPos();
    // Still winding up: the monster backs away from the aim, or stands still when backSpeed_ is
    // practically zero. Unless def_.aimFollowsTarget is set, the direction of the first such frame
    // is kept.
    if (nextAttackIndex_ == 0 && !attackTimeStamps_.empty() && CurTime() < attackTimeStamps_.front()) {
        if (backSpeed_ < 1e-5f) return;
        if (def_.aimFollowsTarget || backMoveNormalized_.SqrLength() < 1e-14)
            backMoveNormalized_ = UnitToward(owner_.pos, aim);
        MoveBy(backMoveNormalized_ * -static_cast<double>(backSpeed_ * dTime_));
        return;
    }
    fwdMove_ = fwdMoveNormalized_ * static_cast<double>(chargeSpeed_ * dTime_);
    MoveBy(fwdMove_);
    const double maxDistance = static_cast<double>(maxDistance_);
    // The run ends within 0.4 of the aim or at maxDistance_ from the start. The second test also
    // catches a step that leaps over the circle round the aim: at speed 9 a frame of 0.1 s covers
    // 0.9, more than its width of 0.8.
    if (owner_.pos.SqrDistance(aim) < SqrStopDistance || owner_.pos.SqrDistance(startPos_) >= maxDistance * maxDistance)
        Halt();
}

RandomChargeSkill::RandomChargeSkill(const SkillDef& def, Creature& owner)
    : ChargeSkill(def, owner), minDistance_(Float(def, "minDistance", 4)) {
    maxDistance_ = Float(def, "maxDistance", maxDistance_);
}

// ChargeSkill::Start aims at the target, so the random point has to be written to targetPos_ after
// it. The first of up to ten points whose way is open for at least 1.2 units is taken; if all
// fail, the last one stays.
void RandomChargeSkill::Start() {
    Stage(1);
    ChargeSkill::Start();
    MonsterBody* body = Body();
    DVector3 point = owner_.pos;
    for (int attempt = 0; attempt < kRandomChargeTries; ++attempt) {
        point = RandomAround(owner_.pos, minDistance_, maxDistance_);
        if (!body || body->ProbeWalkable(owner_.pos, point).SqrDistance(owner_.pos) >= SqrMinReachableDistance) break;
    }
    targetPos_ = point;
}

void RandomChargeSkill::OnUpdate() {
    MonsterBody* body = Body();
    if (!IsActive() || !body) return;
    // fwdMove_ is still the step of the frame before, used as a forecast of the coming one. If the
    // probe does not reach that point, the charge ends before the base class moves the monster.
    const DVector3 ahead = owner_.pos + fwdMove_;
    if (!(body->ProbeWalkable(owner_.pos, ahead) == ahead)) return Halt();
    ChargeSkill::OnUpdate();
}

void RandomChargeSkill::Halt() {
    ChargeSkill::Halt();
    Stage(2);
}

ChargeAndHitSkill::ChargeAndHitSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner),
      chargeSpeed_(Float(def, "chargeSpeed", 9)),
      hitTime_(Float(def, "hitTime", 0.1f)),
      afterHitRestTime_(Float(def, "afterHitRestTime", 0.5f)),
      radius_(Float(def, "radius", 2)),
      damage_(config::Cfg::GetInt(def.customParams, "damage", 150)) {}

void ChargeAndHitSkill::Start() {
    MovementSkill::Start();
    ModifySpeed(BaseSpeed());
    stage_ = 0;
    charging_ = false;
    Stage(0);
    fwdMoveNormalized_ = DVector3::Zero;
}

// stage_ is 0 while waiting, 1 on the run, 2 on arrival and 3 after the blast. The first call
// starts the run, or skips to 2 when the target spot is closer than 2 units. OnUpdate ends the run
// by distance, so a call during it does nothing.
void ChargeAndHitSkill::PerformAttack() {
    switch (stage_) {
        case 0:
            stage_ = 1;
            if (owner_.pos.SqrDistance(TargetPos()) < SqrStopDistance) return Stop();
            charging_ = true;
            Stage(1);
            fwdMoveNormalized_ = UnitToward(owner_.pos, TargetPos());
            return;
        case 2:
            DamagePatterns::Area(nullptr, TargetPos(), damage_, radius_);
            if (CreatureBody* body = owner_.behaviour.Get())
                body->PlayEffect("DeathExplosion", ToVector3(TargetPos()), radius_);
            stage_ = 3;
            PlaySound(SoundKey::Attack);
            return;
        case 3: return Halt();
        default: return;
    }
}

void ChargeAndHitSkill::OnUpdate() {
    MovementSkill::OnUpdate();
    if (!IsActive() || !charging_) return;
    MoveBy(fwdMoveNormalized_ * static_cast<double>(chargeSpeed_ * dTime_));
    if (owner_.pos.SqrDistance(TargetPos()) < kChargeAndHitStop * kChargeAndHitStop) Stop();
}

// The length of the run is not known beforehand, so the last two time stamps are set anew on
// arrival, for the blast and for the end. Both are capped to fall inside the use: with a total of
// 3 s the cap is 2.65, so arriving at 2.5 with the defaults gives 2.6 and 2.65, not 3.1.
void ChargeAndHitSkill::Stop() {
    stage_ = 2;
    charging_ = false;
    Stage(2);
    // With fewer than two stamps the unsigned size() - 2 would wrap round and index outside the
    // list.
    if (attackTimeStamps_.size() < 2) return;
    const float latest = TotalTime() - EndMargin;
    attackTimeStamps_[attackTimeStamps_.size() - 2] = std::min(latest, CurTime() + hitTime_);
    attackTimeStamps_.back() = std::min(latest, CurTime() + hitTime_ + afterHitRestTime_);
}

void ChargeAndHitSkill::Halt() {
    // Goes before the base call: a repeatable skill may start again inside Halt, and the Stage(0)
    // of that Start has to come last.
    Stage(2);
    MovementSkill::Halt();
}

BlinkAndHitSkill::BlinkAndHitSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner),
      minDistance_(Float(def, "minDistance", 2)),
      damage_(config::Cfg::GetInt(def.customParams, "damage", 100)),
      effectName_(config::Cfg::GetString(def.customParams, "effectName")) {}

// The first attack places the monster and the later one strikes, so the hero has the time between
// them to get away. The blow lands only within minDistance_: with the default of 2, a target that
// went from 1.8 to 2.1 units away is missed.
void BlinkAndHitSkill::PerformAttack() {
    MonsterBody* body = Body();
    const Creature* target = owner_.target.Get();
    if (!body) return;
    if (nextAttackIndex_ < 2) {
        if (!target || !target->behaviour) return;
        // A point beyond the room's side would leave the monster where shots cannot reach and flight cannot return.
        const DVector3 place =
            body->ProbeWalkable(target->pos, RandomAround(target->pos, kBlinkRingMin, kBlinkRingMax));
        body->PlaceAt(place.x, place.z);
        const DVector3 facing = UnitToward(owner_.pos, target->pos);
        owner_.direction.Set(facing.x, owner_.direction.y, facing.z);
        if (CreatureBody* creatureBody = owner_.behaviour.Get(); creatureBody && !effectName_.empty())
            creatureBody->PlayEffect(effectName_, ToVector3(owner_.pos), 1);
        return;
    }
    PlaySound(SoundKey::Attack);
    const double reach = static_cast<double>(minDistance_);
    if (target && owner_.pos.SqrDistance(target->pos) <= reach * reach) HitTarget(damage_);
}

RandomTeleportSkill::RandomTeleportSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner), effectName_(config::Cfg::GetString(def.customParams, "effectName")) {}

void RandomTeleportSkill::PerformAttack() {
    DisposeAim();
    if (CreatureBody* body = owner_.behaviour.Get(); body && !effectName_.empty())
        body->PlayEffect(effectName_, ToVector3(owner_.pos), 1);
}

// PerformAttack only shows the effect; the move is made here, so a use that is cut short teleports
// too. Unlike HideSkill, this skill remembers no tile to give back.
void RandomTeleportSkill::Halt() {
    MovementSkill::Halt();
    MonsterBody* body = Body();
    if (!body) return;
    PlaySound(SoundKey::Attack);
    // With every tile taken it stays where it is.
    if (const auto tile = LevelGround::Current().RandomFreeTile()) body->PlaceAt(tile->x, tile->z);
}

JumpSkill::JumpSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner),
      height_(Float(def, "height", 1)),
      duration_(Float(def, "duration", 0.5f)),
      jumpDistance_(Float(def, "jumpDistance", 0)),
      minDistance_(Float(def, "minDistance", 1.5f)),
      ease_(config::Cfg::GetString(def.customParams, "ease", "Linear")) {}

// Closer than minDistance_ it strikes without a jump: at 1.4 units, 1.96 is below the 2.25 of the
// default 1.5. After a jump the callback just plays a sound and deals no damage.
void JumpSkill::PerformAttack() {
    const Creature* target = owner_.target.Get();
    if (!target) return;
    const double reach = static_cast<double>(minDistance_);
    if (owner_.pos.SqrDistance(target->pos) < reach * reach) return HitTarget(def_.damage);
    SoundGroupEx::PlaySound(&def_, SoundKey::JumpStart, owner_, def_.GetSound(SoundKey::Attack));
    if (MonsterBody* body = Body())
        body->Jump(TargetPos(), height_, duration_, ease_, jumpDistance_,
                   {this, [this] { PlaySound(SoundKey::JumpEnd); }});
}

JumpAndShootSkill::JumpAndShootSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      randomJump_(config::Cfg::GetBool(def.customParams, "randomJump", true)),
      height_(Float(def, "height", 1)),
      duration_(Float(def, "duration", 0.5f)),
      minDistance_(Float(def, "minDistance", 2)),
      effectOnLanding_(config::Cfg::GetString(def.customParams, "effectOnLanding")),
      effectScale_(Float(def, "effectScale", 1)),
      ease_(config::Cfg::GetString(def.customParams, "ease", "Linear")) {}

// Goes straight to the check of PeriodicSkill, because a random jump needs no target; a jump at
// the target does.
bool JumpAndShootSkill::CanStart() const {
    return PeriodicSkill::CanStart() && (randomJump_ || owner_.target);
}

// Yields two points: the result is where the monster lands, and lockedTargetPos_ is what Start
// copies to targetPos_. A random point 3 to 4 units away is tried up to five times, until its
// walkable part reaches minDistance_, 2 by default. A way of 3.5 cut to 1.6 is tried again; cut to
// 2.3 it is taken, with the locked point still at 3.5.
DVector3 JumpAndShootSkill::ChooseJumpSpot() {
    if (!randomJump_) {
        const Creature* target = owner_.target.Get();
        lockedTargetPos_ = target ? target->pos : owner_.pos;
        return {lockedTargetPos_.x, 0, lockedTargetPos_.z};
    }
    const auto* body = dynamic_cast<const MonsterBody*>(owner_.behaviour.Get());
    DVector3 spot = owner_.pos;
    for (int attempt = 0; attempt < kRandomJumpTries; ++attempt) {
        lockedTargetPos_ = RandomAround(owner_.pos, kJumpRingMin, kJumpRingMax);
        spot = body ? body->ProbeWalkable(owner_.pos, lockedTargetPos_) : lockedTargetPos_;
        const double reach = static_cast<double>(minDistance_);
        if (spot.SqrDistance(owner_.pos) >= reach * reach) break;
    }
    return spot;
}

void JumpAndShootSkill::Start() {
    MissileWeaponSkill::Start();
    jumpPos_ = ChooseJumpSpot();
    targetPos_ = lockedTargetPos_;
    jumped_ = false;
}

void JumpAndShootSkill::PerformAttack() {
    if (jumped_) {
        MissileWeaponSkill::PerformAttack();
        PlaySound(SoundKey::Attack);
        return;
    }
    // Set before the body is looked at, so without a MonsterBody the jump is skipped but the next
    // call still fires.
    jumped_ = true;
    PlaySound(SoundKey::JumpStart);
    auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get());
    if (!body) return;
    body->Jump(jumpPos_, height_, duration_, ease_, 0,
               {this, [this] {
                    const Creature* target = owner_.target.Get();
                    if (!target || !target->behaviour) return;
                    PlaySound(SoundKey::JumpEnd);
                    if (CreatureBody* creatureBody = owner_.behaviour.Get(); creatureBody && !effectOnLanding_.empty())
                        creatureBody->PlayEffect(effectOnLanding_, ToVector3(owner_.pos), effectScale_);
                }});
}

void JumpAndShootSkill::Halt() {
    MissileWeaponSkill::Halt();
    targetPos_ = lockedTargetPos_;
}

WhirlwindChargeSkill::WhirlwindChargeSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner),
      chargeSpeed_(Float(def, "chargeSpeed", 0.3f)),
      hitRange_(Float(def, "hitRange", 2)),
      stopRange_(Float(def, "stopRange", 2)),
      maxBounces_(config::Cfg::GetInt(def.customParams, "maxBounces", 1)) {}

// Heads for the target, or along x when there is none, and keeps the end of the probe in tPos_.
// fwdMove_ is cleared, so the monster stands still until PerformAttack sets it again.
void WhirlwindChargeSkill::SetDestination() {
    const Creature* target = owner_.target.Get();
    const DVector3 d = target ? UnitToward(owner_.pos, target->pos) : DVector3(1, 0, 0);
    const DVector3 far = d * kProbeLength;
    const auto* body = dynamic_cast<const MonsterBody*>(owner_.behaviour.Get());
    tPos_ = body ? body->ProbeWalkable(owner_.pos, far) : far;
    fwdMove_ = DVector3::Zero;
}

void WhirlwindChargeSkill::Start() {
    MovementSkill::Start();
    Stage(1);
    SetDestination();
    bouncesLeft_ = maxBounces_;
}

// Needs a fresh tPos_ from SetDestination, since each call pushes it two units further on. With
// the default stopRange_ of 2 the push lets the run reach the edge itself: from x = 0 with the
// edge at 10, tPos_ becomes 12 and the run ends just past 10. chargeSpeed_ is a distance per
// update here, not per second.
void WhirlwindChargeSkill::PerformAttack() {
    const DVector3 v = UnitToward(owner_.pos, tPos_);
    tPos_.Add(v.x * kWhirlwindStep, 0, v.z * kWhirlwindStep);
    fwdMove_ = v * static_cast<double>(chargeSpeed_);
    PlaySound(SoundKey::Attack);
}

void WhirlwindChargeSkill::OnUpdate() {
    MovementSkill::OnUpdate();
    if (!IsActive() || IsKnockedBack()) return;
    MoveBy(fwdMove_);
    const double stop = static_cast<double>(stopRange_);
    if (owner_.pos.SqrDistance(tPos_) < stop * stop) {
        // bouncesLeft_ counts the further runs, so the default maxBounces_ of 1 gives two runs in
        // all, while -1 never ends by count.
        if (maxBounces_ != -1 && bouncesLeft_ <= 0) return Halt();
        --bouncesLeft_;
        SetDestination();
        // Called directly because SetDestination has zeroed fwdMove_, which would leave the
        // monster standing.
        PerformAttack();
        // A new goal already in range would bounce again in every update, without end when
        // maxBounces_ is -1, so the use stops.
        if (owner_.pos.SqrDistance(tPos_) < stop * stop) return Halt();
    }
    const Creature* target = owner_.target.Get();
    const double hit = static_cast<double>(hitRange_);
    if (target && target->behaviour && owner_.pos.SqrDistance(target->pos) < hit * hit) HitTarget(kContactDamage);
}

void WhirlwindChargeSkill::Halt() {
    MovementSkill::Halt();
    Stage(2);
}

WhirlwindChaseSkill::WhirlwindChaseSkill(const SkillDef& def, Creature& owner)
    : MovementSkill(def, owner), speed_(Float(def, "speed", 5)), hitRange_(Float(def, "hitRange", 2)) {}

void WhirlwindChaseSkill::Start() {
    MovementSkill::Start();
    Stage(1);
    started_ = false;
}

// The chase tests started_ rather than IsActive, and only Start clears started_. After the first
// attack the monster therefore keeps following, even past Halt, while it is updated and has a
// target. At speed 5 a frame of 0.02 s moves it 0.1.
void WhirlwindChaseSkill::Update(float dTime) {
    MovementSkill::Update(dTime);
    const Creature* target = owner_.target.Get();
    if (!started_ || !target) return;
    PlaySound(SoundKey::Attack);
    const DVector3 d = UnitToward(owner_.pos, target->pos);
    MoveBy({static_cast<double>(speed_) * d.x * dTime, 0, static_cast<double>(speed_) * d.z * dTime});
    const double hit = static_cast<double>(hitRange_);
    if (target->behaviour && owner_.pos.SqrDistance(target->pos) < hit * hit) HitTarget(kContactDamage);
}

void WhirlwindChaseSkill::Halt() {
    MovementSkill::Halt();
    Stage(2);
}

HideSkill::HideSkill(const SkillDef& def, Creature& owner)
    : WeaponSkill(def, owner),
      findNewPos_(config::Cfg::GetBool(def.customParams, "findNewPos", true)),
      appearOnTarget_(config::Cfg::GetBool(def.customParams, "appearOnTarget", false)),
      hideDepth_(Float(def, "hideDepth", 1)),
      damageZoneOnAppear_(config::Cfg::GetString(def.customParams, "damageZoneOnAppear")) {}

DVector3 HideSkill::GetTargetPosition() const {
    const Creature* target = owner_.target.Get();
    return target ? target->pos : owner_.pos;
}

void HideSkill::Start() {
    WeaponSkill::Start();
    if (auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get())) body->HandleSkillStage(1);
}

// Hide and Appear use the MonsterBody without a test of their own, so this check guards them.
// After Appear the monster is in sight but still without collider and navigation, until a later
// attack or Halt calls Restore.
void HideSkill::PerformAttack() {
    if (!dynamic_cast<MonsterBody*>(owner_.behaviour.Get())) return;
    if (nextAttackIndex_ == 1) return Hide();
    if (nextAttackIndex_ == 2) return Appear();
    Restore();
}

void HideSkill::Hide() {
    hidden_ = true;
    auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get());
    CreatureBody* creatureBody = owner_.behaviour.Get();
    body->EnableNavigation(false);
    creatureBody->EnableCollider(false);
    owner_.hidden = true;
    // A tile still held is given back before Appear takes another, which would overwrite the only
    // record of it.
    ReleaseTile();
    body->SetModelDepth(hideDepth_);
    creatureBody->EnableHealthBar(false);
    PlaySound(SoundKey::Hide);
}

void HideSkill::Appear() {
    hidden_ = false;
    auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get());
    CreatureBody* creatureBody = owner_.behaviour.Get();
    body->HandleSkillStage(2);
    creatureBody->EnableHealthBar(true);
    const Creature* target = owner_.target.Get();
    // appearOnTarget_ comes first and takes no tile; without a target it falls back on
    // findNewPos_. The zone and the facing below are worked out from owner_.pos, so the move has
    // to come before them.
    if (appearOnTarget_ && target) {
        body->PlaceAt(target->pos.x, target->pos.z);
    } else if (findNewPos_) {
        occupiedTile_ = LevelGround::Current().TakeFreeTile();
        if (occupiedTile_) body->PlaceAt(occupiedTile_->x, occupiedTile_->z);  // With none it comes up where it was.
    }
    body->SetModelDepth(0);
    if (!damageZoneOnAppear_.empty()) {
        PlaySound(SoundKey::AttackStart);
        if (const Ref<LaidZone> zone = ZoneMaker::Current().CreateZone(damageZoneOnAppear_, owner_.pos))
            zone->SetSound(def_.GetSound(SoundKey::Attack));
    }
    if (target) {
        const DVector3 facing = UnitToward(owner_.pos, target->pos);
        owner_.direction.Set(facing.x, owner_.direction.y, facing.z);
    }
    PlaySound(SoundKey::Appear);
}

void HideSkill::Restore() {
    owner_.hidden = false;
    if (auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get())) body->EnableNavigation(true);
    if (CreatureBody* creatureBody = owner_.behaviour.Get()) creatureBody->EnableCollider(true);
}

void HideSkill::ReleaseTile() {
    // std::exchange empties occupiedTile_ in the same step, so Hide and Halt can both call this
    // and a tile is given back only once.
    if (occupiedTile_) LevelGround::Current().ReleaseTile(*std::exchange(occupiedTile_, std::nullopt));
}

void HideSkill::Halt() {
    PeriodicSkill::Halt();
    // However the use ends, the monster is left as it was before the dive: up, seen and in play.
    if (hidden_) Surface();
    Restore();
    ReleaseTile();
}

void HideSkill::Surface() {
    hidden_ = false;
    auto* body = dynamic_cast<MonsterBody*>(owner_.behaviour.Get());
    if (body == nullptr) return;
    body->SetModelDepth(0);
    // The dead keep their bar hidden.
    if (owner_.hp.value > 0) owner_.behaviour.Get()->EnableHealthBar(true);
}

InvisibilityPassiveSkill::InvisibilityPassiveSkill(const SkillDef& def, Creature& owner)
    : PeriodicSkill(def, owner), effectOnSpawn_(config::Cfg::GetString(def.customParams, "effectOnSpawn")) {}

void InvisibilityPassiveSkill::Update(float dTime) {
    PeriodicSkill::Update(dTime);
    const AiCreature* monster = owner_.AsMonster();
    if (!monster || !owner_.behaviour) return;
    SetInvisible(!monster->IsCurrentSkillActive());
}

// Update calls this every frame, so the test against enabled_ limits the sound, effect and
// material to real changes. With no body enabled_ stays as it is, and the change is made once
// there is one. The effect plays both on fading and on showing up, the sound only on fading.
void InvisibilityPassiveSkill::SetInvisible(bool invisible) {
    CreatureBody* body = owner_.behaviour.Get();
    if (invisible == enabled_ || !body) return;
    if (invisible) PlaySound(SoundKey::Attack);
    enabled_ = invisible;
    owner_.hidden = invisible;
    body->SetObstacleAvoidance(!invisible);
    body->EnableHealthBar(!invisible);
    body->ToggleMaterial(invisible ? config::CreatureEffectType::Incorporeal : config::CreatureEffectType::None);
    if (!effectOnSpawn_.empty()) body->PlayEffect(effectOnSpawn_, ToVector3(owner_.pos), 1);
}

void InvisibilityPassiveSkill::Halt() {
    PeriodicSkill::Halt();
    // A use that just runs out leaves the monster unseen; here it is shown again only when its
    // owner is no longer active.
    if (!owner_.active) SetInvisible(false);
}

}  // namespace zarn::battle
