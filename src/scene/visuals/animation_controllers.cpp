/*
 * Turns the state of heroes and monsters into animator parameters, model rotation, sounds and
 * particles. Combat code calls in to start an attack, a death or a revival; the hero and monster
 * updates then read speed, target and skill state each frame to set the walk, end a finished
 * attack and turn the model. `startedAttack_` and `disposing_` link the two sides: the first tells
 * the update that an attack is there to be ended, the second stops further updates and attacks
 * once a death plays. A model without an animator is allowed, so the animator and the model are
 * checked before use.
 */
#include "scene/visuals/animation_controllers.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/figure_motions.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero.h"
#include "model/skills/weapon_skill.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/vfx.h"
#include "scene/ai/navigation.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {
namespace {

constexpr const char* kSpeed = "Speed";
constexpr const char* kAttack = "Attack";
constexpr const char* kStopAttack = "StopAttack";
constexpr const char* kAttackType = "AttackType";
constexpr const char* kAttackStage = "AttackStage";
constexpr const char* kDeath = "Death";
constexpr const char* kSpawned = "Spawned";
constexpr const char* kMoveForth = "MoveForth";
constexpr const char* kMoveStrafe = "MoveStrafe";
constexpr const char* kStartAiming = "StartAiming";
constexpr const char* kStopAiming = "StopAiming";
constexpr const char* kDeathEffect = "HitDeath";

constexpr float kHeroTurnRate = 3;
constexpr float kAimingTurnRate = 2;
constexpr float kWalkingTurnRate = 0.5f;
constexpr float kDeathEffectDelay = 1;
constexpr float kMinAimingSpeed = 0.2f;
constexpr float kAimingSpeedShare = 0.8f;
constexpr float kStill = 1e-7f;

}  // namespace

void AbstractAnimationController::Init(GameObject& unit) {
    animator_ = unit.FindInChildren<Animator>();
    unitTransform_ = animator_ ? &animator_->Node() : nullptr;
}

// `direction_` changes only when the navigation has a direction to give. A monster's aim writes
// the same field, so after an attack it keeps facing its target until it walks again.
Vector3 AbstractAnimationController::WalkingDirection() {
    if (navigation_) {
        if (const auto direction = navigation_->GetDirection()) direction_ = Flattened(*direction);
    }
    return direction_;
}

void AbstractAnimationController::TurnAgent(Vector3 lookDirection, float smoothRate) {
    const Vector3 flat = Flattened(lookDirection);
    // A zero vector has no heading to look along, so the model keeps its facing.
    if (LengthSquared(flat) == 0) return;
    TurnAgent(LookRotation(flat), smoothRate);
}

void AbstractAnimationController::TurnAgent(Quaternion rotation, float smoothRate) {
    if (!unitTransform_ || unitTransform_->Rotation() == rotation) return;
    if (smoothRate <= 0) return unitTransform_->SetRotation(rotation);
    // The cap at 1 keeps a long frame from turning the model past its goal.
    const float t = std::min(1.f, turnSmoothing * smoothRate * Time::DeltaTime());
    unitTransform_->SetRotation(Slerp(unitTransform_->Rotation(), rotation, t));
}

void AbstractAnimationController::HandleAttack(int animationId) {
    if (disposing_) return;
    // Set even without an animator, so that `IsAttackStarted` still holds for a creature that has
    // no model.
    startedAttack_ = true;
    if (!animator_) return;
    animator_->SetInt(kAttackType, animationId);
    animator_->SetTrigger(kAttack);
    // A stop left pending, such as the one the hero's own `HandleAttack` raises just before this,
    // would otherwise end the new attack at once.
    animator_->ResetTrigger(kStopAttack);
    animator_->speed = GetAttackSpeed();
    if (auto* particles = animator_->Node().FindInChildren<ParticleSystem>()) particles->Play();
}

void AbstractAnimationController::HandleAttackStage(int stageId) {
    if (animator_) animator_->SetInt(kAttackStage, stageId);
}

void AbstractAnimationController::StopAttack() {
    startedAttack_ = false;
    if (!animator_) return;
    animator_->SetTrigger(kStopAttack);
    animator_->speed = origAttackAnimationSpeed;
}

// The death trigger and `disposing_` go together, and only for an object active in the scene.
// Pending attack triggers are cleared first so that they cannot compete with the death.
void AbstractAnimationController::HandleDispose() {
    if (animator_) {
        animator_->ResetTrigger(kAttack);
        animator_->ResetTrigger(kStopAttack);
        if (Node().IsActiveInHierarchy()) {
            animator_->SetTrigger(kDeath);
            disposing_ = true;
        }
    }
    SetEnabled(false);
}

void AbstractAnimationController::Revive() {
    // True only if a death was really triggered, so a figure that was merely switched off is not
    // restarted.
    const bool died = std::exchange(disposing_, false);
    SetEnabled(true);
    if (!animator_) return;
    for (const char* trigger : {kDeath, kAttack, kStopAttack}) animator_->ResetTrigger(trigger);
    // The death pose is held until the figure starts over.
    if (died) animator_->Restart();
}

void AbstractAnimationController::ToggleAiming(bool aiming, Vector3 targetDirection) {
    if (aiming) return UpdateAiming(targetDirection, GetDirection(), GetSpeed());
    // A creature that stands still keeps its aiming pose; only movement ends it.
    if (GetSpeed() > 0) StopAiming();
}

void AbstractAnimationController::UpdateAiming(Vector3 targetDirection, Vector3 moveDirection, float speed) {
    // Movement is rotated into the target's frame, where z is towards the target and x is
    // sideways. Walking straight at the target gives forth = share and strafe = 0, whatever the
    // compass direction.
    const Quaternion toForward = glm::inverse(LookRotation(Flattened(targetDirection)));
    const Vector3 turned = toForward * Normalized(moveDirection);
    if (!isAiming_) {
        if (animator_) animator_->SetTrigger(kStartAiming);
        isAiming_ = true;
    }
    // The floor keeps some motion in the blend at low speed: a speed of 0.1 counts as 0.2 and
    // gives 0.16, while a speed of 1 gives 0.8.
    const float share = std::max(speed, kMinAimingSpeed) * kAimingSpeedShare;
    UpdateStrafeParams(turned.z * share, -turned.x * share, speedDampTime);
}

void AbstractAnimationController::StopAiming() {
    if (!isAiming_) return;
    if (animator_) animator_->SetTrigger(kStopAiming);
    isAiming_ = false;
}

void AbstractAnimationController::UpdateStrafeParams(float forth, float strafe, float damping) {
    if (!animator_) return;
    animator_->SetFloat(kMoveForth, forth, damping, Time::DeltaTime());
    animator_->SetFloat(kMoveStrafe, strafe, damping, Time::DeltaTime());
}

void HeroAnimationController::Init(GameObject& unit, HeroBehaviour& behaviour) {
    // This must come first, because the check for an animator below depends on it. Without an
    // `AnimatorSetup` that names other motions, the figure keeps its own.
    AbstractAnimationController::Init(unit);
    bhvr_ = behaviour;
    effectController_ = behaviour.Node().FindInChildren<HeroEffectController>();
    const AnimatorSetup* setup = Node().Find<AnimatorSetup>();
    if (setup == nullptr || setup->animatorResourceName.empty() || !GetAnimator()) return;
    if (AnimatorControllerPtr motions = AnimatorSetup::Find(setup->animatorResourceName)) {
        GetAnimator()->SetController(std::move(motions));
    } else {
        Console::LogError("No motions named " + setup->animatorResourceName + " for the hero's model");
    }
}

AnimatorControllerPtr AnimatorSetup::Find(std::string_view name) {
    static constexpr std::pair<std::string_view, Gait> kGaits[] = {
        {"Walk", Gait::Walk}, {"Trot", Gait::Trot},   {"Hop", Gait::Hop},
        {"Fly", Gait::Fly},   {"Float", Gait::Float}, {"Rooted", Gait::Rooted},
    };
    for (const auto& [known, gait] : kGaits)
        if (known == name) return FigureMotions(gait);
    return {};
}

// Until this has run, `navigation_` is null and `GetSpeed` gives 0.
void HeroAnimationController::OnStarted() {
    navigation_ = Node().Find<AbstractNavigation>();
    weaponKeeper_ = Node().Find<HeroWeaponKeeper>();
}

Hero* HeroAnimationController::GetHero() const {
    return bhvr_ ? bhvr_->hero : nullptr;
}

// This is the hero's full speed or nothing: it depends on whether the navigation has a direction,
// not on the distance covered.
float HeroAnimationController::GetSpeed() const {
    const Hero* hero = GetHero();
    return hero && navigation_ && navigation_->GetDirection() ? hero->speed : 0;
}

float HeroAnimationController::GetAttackSpeed() const {
    const Hero* hero = GetHero();
    return hero ? hero->heroParams.GetAttackSpeed() : 1;
}

Vector3 HeroAnimationController::GetDirection() {
    return WalkingDirection();
}

// The target fixed when the attack began comes before the hero's present one, so a change of
// target does not swing the model around in mid-attack. Once that target is inactive, the last
// direction to it is kept.
Vector3 HeroAnimationController::GetDirectionToTarget() {
    const Hero* hero = GetHero();
    if (!hero) return dirToTarget_;
    const Creature* target = curTarget_ ? curTarget_.Get() : hero->target.Get();
    if (!target) return ToVector3(hero->direction);
    if (target->active) dirToTarget_ = ToVector3(target->pos - hero->pos);
    return dirToTarget_;
}

void HeroAnimationController::HandleAttack(int animationId) {
    if (startedAttack_) StopAttack();
    AbstractAnimationController::HandleAttack(animationId);
    const Hero* hero = GetHero();
    // Set last, because `StopAttack` above clears it.
    curTarget_ = hero ? hero->target : nullptr;
}

void HeroAnimationController::HandleSpecialAttack(int animationId) {
    if (startedAttack_) StopAttack();
    // The base version is called directly, so no target is fixed for this attack. It also sets the
    // speed from the hero's attack speed, which is why the speed is put back to 1 afterwards.
    AbstractAnimationController::HandleAttack(animationId);
    if (animator_) animator_->speed = 1;
}

void HeroAnimationController::StopAttack() {
    AbstractAnimationController::StopAttack();
    curTarget_ = nullptr;
}

void HeroAnimationController::Revive() {
    AbstractAnimationController::Revive();
    if (effectController_) effectController_->OnRevive();
}

void HeroAnimationController::HideWeapon() {
    if (weaponKeeper_) weaponKeeper_->HideWeapon();
}

void HeroAnimationController::ShowWeapon() {
    if (weaponKeeper_) weaponKeeper_->ShowWeapon();
}

// The stored id is handed out and its successor drawn at the same time, so the first attack has id
// 1.
int HeroAnimationController::GetNextAttackAnimationType() {
    const int now = attackAnimationType_;
    attackAnimationType_ = RandomSource::Shared().Range(1, AttackAnimationCount + 1);
    return now;
}

bool HeroAnimationController::IsWeaponBusy() const {
    return bhvr_ && (bhvr_->IsWeaponActive() || bhvr_->IsPassiveSkillActive());
}

void HeroAnimationController::Update() {
    const Hero* hero = GetHero();
    if (disposing_ || !hero) return;
    const float speed = GetSpeed();
    if (isAiming_ && speed > 0) {
        isAiming_ = false;
        // An attack still waiting to start is dropped, or it would play while the hero walks.
        if (animator_) animator_->ResetTrigger(kAttack);
    } else if (!isAiming_ && speed < kStill && hero->target) {
        isAiming_ = true;  // Only the facing: there is no aiming animation.
    }
    const Vector3 look = isAiming_ ? GetDirectionToTarget() : GetDirection();

    const bool busy = IsWeaponBusy();
    // Once the weapon has struck, the rest of the attack may be cut short by walking. Before that
    // the hero is shown standing, with speed 0, even if it has a direction. A hero that stands
    // after the blow lets the animation run until the weapon is no longer busy.
    const bool struck = busy && hero->weapon && hero->weapon->HasAttacked();
    const bool moving = (!busy || struck) && speed > 0;
    const bool running = !busy || struck;
    if (startedAttack_ && (moving || !busy)) StopAttack();
    if (animator_) animator_->SetFloat(kSpeed, running ? speed : 0);
    TurnAgent(look, kHeroTurnRate);
}

void HeroAnimationController::OnDestroyed() {
    if (animator_) animator_->SetFloat(kSpeed, 0);
}

void AiCreatureAnimationController::Init(GameObject& unit) {
    AbstractAnimationController::Init(unit);
    // Called here as well, so that the navigation and behaviour are found as soon as the model is
    // set up. A second run only repeats the lookups.
    OnStarted();
}

void AiCreatureAnimationController::OnStarted() {
    navigation_ = Node().Find<AbstractNavigation>();
    bhvr_ = Node().Find<CreatureBehaviour>();
}

AiCreature* AiCreatureAnimationController::Monster() const {
    return bhvr_ && bhvr_->creature ? bhvr_->creature->AsMonster() : nullptr;
}

float AiCreatureAnimationController::GetSpeed() const {
    return navigation_ ? navigation_->GetCurrentSpeedValue() : 0;
}

float AiCreatureAnimationController::GetAttackSpeed() const {
    const AiCreature* monster = Monster();
    return monster ? monster->combatParams.GetAttackSpeed() : 1;
}

Vector3 AiCreatureAnimationController::GetDirection() {
    return WalkingDirection();
}

// The result goes into `direction_`, so it is still there when the skill ends or is not a weapon.
Vector3 AiCreatureAnimationController::GetDirectionToTarget() {
    const AiCreature* monster = Monster();
    if (!monster) return direction_;
    if (const auto* weapon = dynamic_cast<const WeaponSkill*>(monster->currentSkill)) {
        const DVector3 target = weapon->GetTargetPosition();
        direction_ = {static_cast<float>(target.x - monster->pos.x), 0, static_cast<float>(target.z - monster->pos.z)};
    }
    return direction_;
}

void AiCreatureAnimationController::Update() {
    AiCreature* monster = Monster();
    if (disposing_ || !monster) return;
    // Done here rather than in `Init` because the monster's definition is needed. `raised_` makes
    // it happen once per life; death and the return to the pool both clear it.
    if (!raised_ && monster->def.flying && unitTransform_) {
        unitTransform_->SetLocalPosition(unitTransform_->LocalPosition() + Vector3(0, kFlightHeight, 0));
        raised_ = true;
    }
    if (animator_) {
        // Frozen wins over attacking, so a monster caught in mid-swing holds its pose. The return
        // that follows also keeps it from turning and leaves its attack started, to go on after
        // the thaw.
        animator_->speed = monster->frozen ? 0 : startedAttack_ ? GetAttackSpeed() : 1;
        if (monster->frozen) return;
        animator_->SetFloat(kSpeed, GetSpeed(), speedDampTime, Time::DeltaTime());
    } else if (monster->frozen) {
        return;
    }
    const bool skillActive = monster->IsCurrentSkillActive();
    const auto* weapon = dynamic_cast<const WeaponSkill*>(monster->currentSkill);
    // It tracks the target only until the blow has fallen, then turns back to its walking
    // direction at a quarter of the rate.
    const bool faceTarget = skillActive && weapon && !weapon->HasAttacked();
    if (startedAttack_ && !skillActive) StopAttack();
    if (faceTarget) {
        TurnAgent(GetDirectionToTarget(), kAimingTurnRate);
    } else if (!monster->IsImmobile()) {
        TurnAgent(GetDirection(), kWalkingTurnRate);
    }
}

void AiCreatureAnimationController::HandleDispose() {
    AbstractAnimationController::HandleDispose();
    // A monster that dies frozen has speed 0 and its update no longer runs, so without this its
    // death would not play.
    if (animator_) animator_->speed = 1;
    if (raised_ && unitTransform_) {
        // The flight height must come off before the sinking depth is worked out below: a flyer at
        // 1 drops to 0 and then sinks to -0.8, not just to 0.2.
        unitTransform_->SetLocalPosition(unitTransform_->LocalPosition() - Vector3(0, kFlightHeight, 0));
        raised_ = false;
    }
    Tweens::Kill(Node());
    // The callback runs seconds later, so it holds its own reference and checks that the behaviour
    // still exists.
    Ref<CreatureBehaviour> behaviour = bhvr_;
    const auto remove = [behaviour] {
        if (behaviour) behaviour->RemoveFromScene();
    };
    // A body without a model has nothing to sink, but it must still go.
    GameObject& body = unitTransform_ ? *unitTransform_ : Node();
    // Older tweens are cleared before the new ones are made; afterwards this would cancel the
    // sinking too.
    Tweens::Kill(body);
    if (unitTransform_) {
        Tweens::LocalMove(body, Tweens::kY, body.LocalPosition().y - kSinkDepth, kSinkTime)
            .SetDelay(kSinkDelay)
            .OnComplete({body, remove});
    } else {
        // The wait is 1.5 + 2 = 3.5 seconds, the same as for a body that sinks.
        Tweens::Delay(body, kSinkDelay + kSinkTime).OnComplete({body, remove});
    }
    Ref<GameObject> self = Node();
    // The effect is tied to the body as well, so `OnReset` cancels it along with the sinking when
    // the model goes back to the pool early.
    Tweens::Delay(body, kDeathEffectDelay).OnComplete({body, [self] {
                                                           if (self)
                                                               Vfx::PlayFromPool(kDeathEffect, self->Position(),
                                                                                 self->Parent());
                                                       }});
}

void AiCreatureAnimationController::OnReset() {
    if (!unitTransform_) return;
    const Vector3 at = unitTransform_->LocalPosition();
    // Height 0 undoes both the sinking and the flight height, so `raised_` is simply cleared below
    // with nothing to subtract.
    unitTransform_->SetLocalPosition({at.x, 0, at.z});
    Tweens::Kill(Node());
    Tweens::Kill(*unitTransform_);
    raised_ = false;
}

void NeutralAnimationController::OnStarted() {
    if (!spawnSound.empty()) Audio::PlayAt(spawnSound, Node().Position());
}

void NeutralAnimationController::Spawned() {
    if (animator_) animator_->SetTrigger(kSpawned);
}

// Only starts the animation and the sound; the object itself stays for the caller to remove.
void NeutralAnimationController::Dispose() {
    if (animator_) animator_->SetTrigger(kDeath);
    if (!disappearSound.empty()) Audio::PlayAt(disappearSound, Node().Position());
}

void HeroEffectController::OnStarted() {
    // The pairs are copied once, at the start, so those added to the list later have no effect.
    for (const auto& [ability, effect] : abilityTakenEffects) abilityEffectsMap_[ability] = effect;
}

// The time also runs while the hero stands. After half a second of rest the first step raises dust
// at once, and steady walking repeats it about every half second.
void HeroEffectController::Update() {
    dustTime_ += Time::DeltaTime();
    if (dustTime_ < DustPeriod || !Node().Parent()) return;
    const auto* navigation = Node().Parent()->Find<AbstractNavigation>();
    if (!navigation || navigation->GetCurrentSpeedValue() < kStill) return;
    if (dust) dust->Play();
    dustTime_ = 0;
}

void HeroEffectController::OnAbilityTaken(config::AbilityType ability) {
    // An ability without an effect is passed over in silence.
    const auto found = abilityEffectsMap_.find(ability);
    if (found != abilityEffectsMap_.end() && found->second) found->second->Play();
}

void HeroEffectController::OnRevive() {
    if (revive) revive->Play();
}

void AudioFollower::Update() {
    // With no player the listener stays where it last was.
    if (const GameObject* player = GameContext::Current().playerObject.Get()) Node().SetPosition(player->Position());
}

}  // namespace zarn::battle
