/*
 * Carries a missile from launch to its end. Each update advances its height, start delay, flight
 * and rotation, while contacts go through `HandleCollision`, which settles whether it flies on,
 * turns back or ends. `missile->active` holds that verdict: the handlers clear it, a component may
 * set it again, and if it stays false the missile is destroyed. A null `missile` means the flight
 * is over; components and listeners can bring that about, so it is checked again after they run.
 * `ReInitMissile` records the template's state, and `Reset` restores it when the object returns to
 * its pool.
 */
#include "scene/agents/missile_behaviour.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/hero.h"
#include "model/battle/sound_group_ex.h"
#include "model/skills/weapon_feature.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_movement.h"
#include "scene/agents/vfx.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

namespace {

constexpr const char* kBorderTag = "Border";
/// Seconds past its lifetime before a missile ends in mid-air.
constexpr float kLifetimeGrace = 0.1f;
constexpr float kSqrReturnDistance = 2.25f;  // 1.5 units.
/// Just above the ground, so that a blast or a zone is drawn over the floor.
constexpr float kGroundHeight = 0.00001f;

/// An effect that the scene lacks is reported, and the missile still ends.
void PlayEffect(std::string_view name, Vector3 at, GameObject* parent, float scale = 0) {
    try {
        Vfx::PlayFromPool(name, at, parent, scale);
    } catch (const std::exception& e) {
        DebugUtils::reportBug(e);
    }
}

}  // namespace

void MissileBehaviour::SetAgent(std::shared_ptr<Agent> newAgent) {
    AgentBehaviour::SetAgent(std::move(newAgent));
    // An agent of another kind leaves this null, and the launch and update methods then do
    // nothing.
    missile = dynamic_cast<Missile*>(agent.get());
}

void MissileBehaviour::Launch() {
    if (missile == nullptr) return;
    missile->movement = MissileMovementFactory::MakeMovement(*this);
    ReInitMissile();
}

void MissileBehaviour::ReInitMissile() {
    if (missile == nullptr) return;
    GameObject& model = missileTransform ? *missileTransform : Node();
    originalMissilePos_ = model.LocalPosition();
    // Its height starts where its first frame finds it, since a skill may still place it after launching it.
    vertMovement_.reset();
    rig_ = Node().Find<Rigidbody>();
    collider_ = Node().Find<Collider>();
    // Recorded before the flight can change them: `ReturnToPlayer` makes the body kinematic and
    // the collider a trigger, and `Reset` needs the earlier values.
    originalKinematic_ = rig_ && rig_->kinematic;
    originalTrigger_ = collider_ && collider_->IsTrigger();
    if (auto* pooled = Node().Find<PooledObject>()) {
        pooled->OnReturn.Subscribe(Owner(this), [this](GameObject&) { Reset(); });
    }
    moveStarted_ = false;
    timeToMoveStart_ = missile->def.moveStartDelay;
}

void MissileBehaviour::UpdateMaxLifetime(float seconds) {
    if (missile == nullptr) return;
    missile->maxLifetime = seconds;
    // Before the first `Fly` there is no vertical movement to tell; it is built from the missile
    // later.
    if (vertMovement_) vertMovement_->UpdateLifetime(seconds);
}

void MissileBehaviour::MoveTo(Vector3 position) {
    Node().SetPosition(position);
    TransferPositionToEngine();
}

void MissileBehaviour::UpdateState() {
    if (missile == nullptr) return;
    // With a lifetime of 2 seconds the missile ends in the first update that finds it past 2.1.
    // The sound is played here because `DestroyMissile` plays none itself.
    if (missile->lifetime > missile->maxLifetime + kLifetimeGrace) {
        SoundGroupEx::PlaySound(missile->OwnerSkillDef(), SoundKey::Exploded, Model());
        return DestroyMissile();
    }
    if (returning_ && IsCloseToTarget()) return DestroyMissile();
    Fly(Time::DeltaTime());
    UpdateRotation(Time::DeltaTime());
    if (missile == nullptr) return;
    // A component may end the missile, which releases `agent`; this copy keeps the missile and its
    // component list alive until the loop is left.
    const std::shared_ptr<Agent> keep = agent;
    for (const auto& component : missile->components.GetAll()) {
        component->OnUpdate(*missile);
        if (missile == nullptr) return;
    }
}

GameObject& MissileBehaviour::Model() const {
    return missileTransform ? *missileTransform : Node();
}

void MissileBehaviour::Fly(float dTime) {
    GameObject& model = Model();
    // Made in the first frame, from the height the model has by then. It also runs during the
    // start delay, so a waiting missile can already rise or fall.
    if (!vertMovement_) vertMovement_.emplace(*missile, model.Position().y);
    vertMovement_->Update(dTime);
    const Vector3 at = model.Position();
    model.SetPosition({at.x, vertMovement_->Height(), at.z});
    // The frame that uses up the delay still only waits. A delay of 0.05 at 0.02 seconds a frame
    // leaves 0.03, 0.01 and then -0.01, so the movement starts in the fourth frame.
    if (timeToMoveStart_ > 0) {
        timeToMoveStart_ -= dTime;
        return;
    }
    if (!missile->movement) return;
    if (!moveStarted_) {
        moveStarted_ = true;
        if (missile->waitingSpin != 0) Node().SetRotation(Quaternion(1, 0, 0, 0));
        ShowTrail();
        OnStartMove.Emit(*this);
        missile->OnStartMove.Emit(*missile);
        // Either event may have ended the missile or taken its movement away.
        if (missile == nullptr || !missile->movement) return;
        missile->movement->UpdateVelocity();
    }
    missile->movement->Update(dTime);
}

void MissileBehaviour::UpdateRotation(float dTime) {
    if (missile == nullptr) return;
    // A movement that turns the object itself must not have its rotation overwritten here.
    if (moveStarted_ && missile->movement && missile->movement->IsUpdatingRotation()) return;
    if (!moveStarted_ && missile->waitingSpin != 0) {
        // The spin is in turns a second: 0.5 over a frame of 0.02 seconds gives 3.6 degrees.
        // Multiplying from the left turns it about the world's up axis, whatever the object's
        // rotation.
        Node().SetRotation(glm::angleAxis(glm::radians(dTime * 360 * missile->waitingSpin), kUp) * Node().Rotation());
        return;
    }
    const Vector3 heading(static_cast<float>(missile->direction.x), 0, static_cast<float>(missile->direction.z));
    // A missile without horizontal direction, such as one going straight up, has no heading to
    // face and keeps its last rotation.
    if (glm::length(heading) > 1e-6f) Node().SetForward(heading);
    // Only the model spins, about its own axis, so the object's forward stays on the heading.
    if (spinSpeed != 0 && missileTransform) {
        missileTransform->SetLocalRotation(
            missileTransform->LocalRotation() *
            glm::angleAxis(glm::radians(dTime * 360 * spinSpeed), glm::normalize(spinAxis)));
    }
}

bool MissileBehaviour::IsCloseToTarget() const {
    const Creature* target = missile->target.Get();
    const auto* body = target ? dynamic_cast<const CreatureBehaviour*>(target->behaviour.Get()) : nullptr;
    if (body == nullptr) return true;
    const Vector3 apart = body->Node().Position() - Node().Position();
    return glm::dot(apart, apart) < kSqrReturnDistance;
}

void MissileBehaviour::OnTriggerEnter(Collider& other) {
    if (missile != nullptr && missile->active) HandleCollision(other.Node(), nullptr);
}

void MissileBehaviour::OnCollisionEnter(const Collision& collision) {
    if (missile != nullptr && missile->active) HandleCollision(collision.other.Node(), &collision);
}

void MissileBehaviour::HandleCollision(GameObject& other, const Collision* collision) {
    const std::shared_ptr<Agent> keep = agent;  // A component may end the missile.
    if (auto* victim = other.FindInParents<CreatureBehaviour>()) {
        HandleCreatureCollision(*victim);
    } else {
        HandleObstacleCollision(other, collision);
    }
    // Still active means that the contact was ignored or that a component let the missile fly on.
    if (missile == nullptr || missile->active) return;
    // Turning back sets the target to the hero, so a missile that is already returning does not
    // turn back again. Trigger contacts carry no collision and thus no point to move to; otherwise
    // the missile keeps its own height at that point.
    if (missile->def.returning && !missile->target) {
        if (collision != nullptr) Node().SetPosition({collision->point.x, Node().Position().y, collision->point.z});
        ReturnToPlayer();
    }
    // Also reached when `ReturnToPlayer` declined and left the missile inactive.
    if (missile != nullptr && !missile->active) DestroyMissile();
}

void MissileBehaviour::HandleCreatureCollision(CreatureBehaviour& victim) {
    Creature* creature = victim.creature;
    if (creature == nullptr) return;
    // Back at the creature that threw it: it ends without damage or a hit effect.
    if (creature == missile->target.Get() && creature == missile->owner.Get()) {
        missile->active = false;
        return;
    }
    if (!CanCollideWithAgent(*creature)) return;
    // Nothing hits a creature through its shields, whichever the shot touches first, and however fast it flies.
    if (victim.Node().FindInChildren<MissileShield>()) return DestroyMissile();
    DamageCreature(*creature);
    ++missile->hitCount;
    // Cleared before the components run, so that the missile stops here unless one of them sets it
    // again.
    missile->active = false;
    for (const auto& component : missile->components.GetAll()) {
        component->OnCreatureCollision(missile, *creature);
        if (missile == nullptr) return;
    }
    if (missile->active) {
        if (moveStarted_ && missile->movement) missile->movement->UpdateVelocity();
        // Applies to later hits, since this one has been dealt. With a factor of 1 and damage of
        // 100, creatures passed in turn take 100, 70 and 49.
        missile->damageFactor *= CreatureCollisionDamageFactor;
    } else {
        PlayHitVfx({});
    }
}

// A hero's missile hits AI creatures other than pets; any other missile hits heroes alone, so
// monsters do not shoot one another.
bool MissileBehaviour::CanCollideWithAgent(const Creature& creature) const {
    if (missile->def.ignoresCreatures) return false;
    if (missile->ownerIsHero)
        return dynamic_cast<const AiCreature*>(&creature) != nullptr && !dynamic_cast<const PetCreature*>(&creature);
    return dynamic_cast<const Hero*>(&creature) != nullptr;
}

void MissileBehaviour::DamageCreature(Creature& victim) const {
    DamageInstance instance{.damageType = DamageType::Ranged,
                            .element = missile->element,
                            .source = missile->OwnerCreature(),
                            .sourceSkill = missile->OwnerSkill(),
                            .target = &victim,
                            .value = RoundToInt(missile->damageFactor * static_cast<float>(missile->damage))};
    DamageModifiers modifiers;
    // The hero's listeners get the instance and the modifiers before the damage is dealt. A source
    // that is null or no hero skips this.
    if (auto* hero = dynamic_cast<Hero*>(instance.source)) hero->OnHit.Emit(*hero, victim, instance, modifiers);
    DamageController::CreatureDamage(instance, true, modifiers);
}

void MissileBehaviour::HandleObstacleCollision(const GameObject& obstacle, const Collision* collision) {
    const MissileDef& def = missile->def;
    // A missile that ignores walls is still stopped by objects tagged as borders, unless its
    // definition ignores those too.
    if (missile->ignoresWalls && (obstacle.Tag() != kBorderTag || def.ignoresBorders)) return;
    if (rig_ && rig_->kinematic && missile->lifetime < CollisionIgnoreDelay) return;
    missile->active = false;
    for (const auto& component : missile->components.GetAll()) {
        component->OnObstacleCollision(*missile);
        if (missile == nullptr) return;
    }
    // A component kept it going and physics moves it, so its direction is taken from the body's
    // velocity and the missile faces the way it bounced. At almost no speed the old direction
    // stays, as a zero vector cannot be normalized.
    if (missile->active && rig_ && !rig_->kinematic) {
        const Vector3 velocity = rig_->velocity;
        if (glm::length(velocity) > 1e-6f) {
            const Vector3 heading = glm::normalize(velocity);
            missile->direction.Set(heading.x, heading.y, heading.z);
        }
        return;
    }
    if (!missile->active) PlayHitVfx(collision ? std::optional(collision->point) : std::nullopt);
}

void MissileBehaviour::PlayHitVfx(std::optional<Vector3> point) const {
    // The missile's own effect comes first, then the one given to `SetHitVfx`, then the
    // template's. If all are empty only the sound is played.
    const std::string& name = !missile->hitVfx.empty() ? missile->hitVfx : !hitVfx_.empty() ? hitVfx_ : collisionFx;
    if (!name.empty()) PlayEffect(name, point.value_or(Model().Position()), Node().Parent());
    SoundGroupEx::PlaySound(missile->OwnerSkillDef(), SoundKey::Exploded, Model());
}

void MissileBehaviour::ReturnToPlayer() {
    Hero* hero = GameContext::Current().playerHero.get();
    // Set before the distance check, which measures against the target.
    missile->target = hero;
    const auto* body = hero ? dynamic_cast<const CreatureBehaviour*>(hero->behaviour.Get()) : nullptr;
    // `active` is still false here, so the caller ends the missile. That happens without a hero to
    // return to, or within 1.5 units of him.
    if (body == nullptr || IsCloseToTarget()) return;
    returning_ = true;
    missile->active = true;
    if (rig_) {
        // From here `HomingMovement` steers it instead of physics, and contacts arrive as
        // triggers. `Reset` undoes these settings before the object is used again.
        rig_->continuous = true;
        rig_->kinematic = true;
    }
    if (collider_) collider_->SetTrigger(true);
    auto homing = std::make_shared<HomingMovement>(*this, HomingMovement::Flight::Returning);
    missile->movement = homing;
    homing->FullTurnToTarget(Time::DeltaTime() * 2);
    if (hero->weaponFeature) missile->damageFactor *= hero->weaponFeature->GetDamageFactorOnReturn();
}

void MissileBehaviour::DestroyMissile() {
    if (missile == nullptr) return;
    // Whatever runs from here on may fire more missiles; this one is let go of once it has gone.
    const std::shared_ptr<Agent> keep = agent;
    Missile& ended = *missile;
    // Cleared first, so that a contact or a second call caused by the steps below finds nothing to
    // end. From here on only `ended` may be used, which `keep` holds alive.
    missile = nullptr;
    for (const SkillPtr& skill : ended.skillsOnDestroy) {
        if (skill) skill->Start();
    }
    // NaN stands for a missile that does not explode.
    if (!std::isnan(ended.def.damageRadius)) Explode(ended);
    if (!ended.def.prefabOnDestroy.empty()) LeaveZone(ended);
    ended.active = false;
    agent.reset();
    // Comes last because the return runs `Reset`, which puts the model back, and the blast and the
    // zone still need to know where the missile ended.
    if (auto* pooled = Node().Find<PooledObject>()) {
        pooled->Return();
    } else {
        Node().Destroy();
    }
}

void MissileBehaviour::Explode(const Missile& ended) const {
    const Vector3 at = Model().Position();
    DamagePatterns::Area(ended.OwnerCreature(), ToDVector3(at), ended.damage, ended.def.damageRadius, ended.element);
    const std::string& name = explosionFx.empty() ? std::string(DefaultExplosionVfx) : explosionFx;
    // The damage is centred on the model at its true height, while the effect lies on the ground.
    // Its scale is the damage radius, so a radius of 3 draws an effect of radius 1 three times as
    // large.
    PlayEffect(name, {at.x, kGroundHeight, at.z}, Node().Parent(), ended.def.damageRadius);
}

void MissileBehaviour::LeaveZone(const Missile& ended) const {
    ObjectPoolContainer* pools = SceneObjects::Current().objectPoolContainer.Get();
    GameObject* object = pools ? pools->GetObject(ended.def.prefabOnDestroy) : nullptr;
    auto* zone = object ? object->Find<ZoneBehaviour>() : nullptr;
    // Without pools, an object or a zone on it, the missile simply leaves nothing behind.
    if (zone == nullptr) return;
    const Vector3 at = Node().Position();
    object->SetPosition({at.x, object->Position().y + kGroundHeight, at.z});
    // A sound that cannot be looked up is reported, and the zone stays without it.
    try {
        if (const SkillDef* skill = ended.OwnerSkillDef()) {
            if (const std::string sound = skill->GetSound(SoundKey::ZoneHit); !sound.empty()) zone->SetSound(sound);
        }
    } catch (const std::exception& e) {
        DebugUtils::reportBug(e);
    }
}

// Called through the pool's return event, which `ReInitMissile` subscribes to, so the original
// values have been recorded by then.
void MissileBehaviour::Reset() {
    hitVfx_.clear();
    returning_ = false;
    GameObject& model = Model();
    // A tween still running would move the model away again after it is put back.
    Tweens::Kill(Owner(&model));
    model.SetLocalPosition(originalMissilePos_);
    if (rig_) {
        rig_->velocity = Vector3(0);
        rig_->angularVelocity = Vector3(0);
        rig_->kinematic = originalKinematic_;
        // Derived, not recorded: a dynamic body gets continuous detection and a kinematic one does
        // not.
        rig_->continuous = !originalKinematic_;
    }
    Node().SetRotation(Quaternion(1, 0, 0, 0));
    if (collider_) collider_->SetTrigger(originalTrigger_);
    missile = nullptr;
    agent.reset();
    vertMovement_.reset();
    // Otherwise listeners of this flight would also hear the start of the next missile that uses
    // the object.
    OnStartMove.Clear();
    if (auto* trails = Node().Find<MissileTrailKeeper>()) trails->Reset();
}

void MissileBehaviour::ShowTrail() const {
    auto* trails = Node().Find<MissileTrailKeeper>();
    if (trails == nullptr || missile == nullptr) return;
    missile->trailName.empty() ? trails->SelectDefaultTrail() : trails->SelectTrail(missile->trailName);
}

void MissileShield::OnTriggerEnter(Collider& other) {
    GameObject& object = other.Node();
    auto* missile = object.Find<MissileBehaviour>();
    // The collider may sit on a child such as the model, so the direct parent is tried too, but
    // nothing higher.
    if (missile == nullptr && object.Parent() != nullptr) missile = object.Parent()->Find<MissileBehaviour>();
    // Ends it as a finished flight would, so its blast, zone and skills on destruction still
    // happen at the shield.
    if (missile != nullptr) return missile->DestroyMissile();
    Console::LogWarning("MissileShield couldn't find MissileBehaviour on " + object.Name() + " or on its parent " +
                        (object.Parent() ? object.Parent()->Name() : std::string()) + "!");
}

}  // namespace zarn::battle
