/*
 * Drives the player's hero through a stage. Each update first settles the target, then ticks the
 * skills, where moving halts an attack that has not struck yet and standing still starts the next
 * one. Hits pass the immunity checks before they reach the base class, and may end in the last
 * chance instead of death. The rest carries out what skills ask of the hero's body: leaps,
 * markers, spheres and effects. SetAgent must come first, and after Clear the hero pointer is
 * null, which is why so many methods test it.
 */
#include "scene/agents/hero_behaviour.h"

#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/numbers/geom_utils.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_controller.h"
#include "model/battle/sound_group_ex.h"
#include "model/battle/status_effects.h"
#include "model/skills/active_skill.h"
#include "model/skills/passive_hero_skill.h"
#include "model/skills/periodic_skill.h"
#include "model/skills/weapon_feature.h"
#include "model/skills/weapon_skill.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/sphere_handlers.h"
#include "scene/agents/vfx.h"
#include "scene/ai/monster_ai.h"
#include "scene/ai/movement_utils.h"
#include "scene/ai/navigation.h"
#include "scene/controls/scanner.h"
#include "scene/controls/target_marker.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "scene/runner/local_level_runner.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

namespace {

constexpr float kReviveImmunity = 2;  // Seconds.

/// Of a target that runs at the hero, the leap aims this far ahead of it, in seconds of its walk.
constexpr float kChaseLeadSeconds = 0.5f;

// Null when the creature has no body in the scene, or one that is not a CreatureBehaviour; callers
// then fall back to the creature's own data or do nothing.
CreatureBehaviour* BehaviourOf(const Creature& creature) {
    return creature.behaviour ? dynamic_cast<CreatureBehaviour*>(creature.behaviour.Get()) : nullptr;
}

// A path of fewer than two corners has no leg to measure along, so it counts as no path even when
// its status is complete. FirstReachOnPath relies on this, as it reads the first corner unchecked.
bool IsWholePath(const NavMeshPath& path) {
    return path.status == PathStatus::Complete && path.corners.size() >= 2;
}

/// Where a chasing monster will be a moment from now, relative to where it is; none for any other target.
std::optional<Vector3> ChaseLead(const Creature& target) {
    const auto* monster = dynamic_cast<const AiCreature*>(&target);
    const CreatureBehaviour* body = BehaviourOf(target);
    // The lead is given only to a monster whose state machine is an FsmChaser and which has a body
    // to ask for a heading.
    if (monster == nullptr || body == nullptr || !dynamic_cast<const FsmChaser*>(monster->fsm.get())) return {};
    const Navigation* navigation = body->GetNavigation();
    const std::optional<Vector3> heading = navigation ? navigation->GetDirection() : std::nullopt;
    if (!heading) return {};
    // Height is dropped, so the lead shifts the aim over the ground only.
    return Vector3(heading->x, 0, heading->z) * kChaseLeadSeconds;
}

/// The first point along the path's legs, each taken as an endless line, that lies `reach` from `aim`: of two on one
/// leg, the one nearer the path's start. `aim` itself when no leg comes that close.
Vector3 FirstReachOnPath(const std::vector<Vector3>& corners, Vector3 aim, float reach) {
    const Vector3 start = corners.front();
    for (size_t i = 0; i < corners.size(); ++i) {
        // The last round runs from the final corner to the aim itself, in case the path ends short
        // of it.
        const Vector3 end = i + 1 < corners.size() ? corners[i + 1] : aim;
        const std::vector<Vector3> meets = GeomUtils::LineSphereIntersections(corners[i], end, aim, reach);
        if (meets.size() == 1) return meets.front();
        if (meets.size() == 2) {
            const Vector3 apart0 = meets[0] - start;
            const Vector3 apart1 = meets[1] - start;
            // Squared distances order the two points just as well as distances. For a path from x
            // = 0 to an aim at x = 10 and a reach of 3, the line meets the sphere at 7 and 13; 49
            // is less than 169, so the hero lands at 7, on the near side.
            return glm::dot(apart0, apart0) < glm::dot(apart1, apart1) ? meets[0] : meets[1];
        }
    }
    return aim;
}

}  // namespace

void HeroBehaviour::SetAgent(std::shared_ptr<Agent> newAgent) {
    CreatureBehaviour::SetAgent(std::move(newAgent));
    // Read from the base's member, since newAgent has been moved from. An agent that is no Hero
    // leaves the pointer null.
    hero = dynamic_cast<Hero*>(agent.get());
    heroEffects = Node().FindInChildren<HeroEffects>(Inactive::Include);
    skillEffects = Node().FindInChildren<HeroSkillEffects>(Inactive::Include);
}

void HeroBehaviour::InitOnStart() {
    CreatureBehaviour::InitOnStart();
    // HeroMaker::InitPlayer adds the scanner only after it has called SetAgent, so a search made
    // there would have found nothing.
    enemyScanner = Node().Find<EnemyScanner>();
    heroAnimController = dynamic_cast<HeroAnimationController*>(animController.Get());
    UpdateAttackRadius();
}

bool HeroBehaviour::IsPassiveSkillActive() const {
    if (hero == nullptr) return false;
    for (const auto& skill : hero->passiveSkills) {
        if (skill->IsActive()) return true;
    }
    return false;
}

// Moving means that the navigation has a heading, not that the position changed. Without
// navigation the hero counts as standing and is free to attack.
bool HeroBehaviour::IsMoving() const {
    const Navigation* navigation = GetNavigation();
    return navigation != nullptr && navigation->GetDirection().has_value();
}

bool HeroBehaviour::IsImmuneAfterHit() const {
    // The end is exclusive: after a hit at lifetime 10.0 the hero is immune up to, but not at,
    // 10.5.
    return hero != nullptr && hero->lifetime < hero->lastHitTime + kGraceAfterHit;
}

bool HeroBehaviour::IsImmuneAfterWinning() const {
    const auto& gm = GameContext::Current().gameMaster;
    return GameSettings::Current().ImmuneAfterWinning && gm && gm->IsGameWon();
}

bool HeroBehaviour::IsWeaponActive() const {
    return hero != nullptr && hero->weapon && hero->weapon->IsActive();
}

void HeroBehaviour::SetObstacleAvoidance(bool enabled) {
    CreatureBehaviour::SetObstacleAvoidance(enabled);
}

void HeroBehaviour::UpdateState() {
    CreatureBehaviour::UpdateState();
    // The methods below use the hero without a null check and rely on this gate.
    if (!CanUpdate()) return;
    UpdateTarget();
    UpdateSkills();
}

void HeroBehaviour::UpdateTarget() {
    // A target that died or went into hiding is dropped before anything else, so that neither the
    // lock below nor the skills hold on to it.
    if (hero->target && (!hero->target->active || hero->target->hidden)) {
        hero->target = nullptr;
        targetObject_ = nullptr;
    }
    const bool striking = hero->weapon && !hero->weapon->HasAttacked();
    // While the hero stands and its weapon has not attacked yet, the target is locked, so a nearer
    // monster cannot draw the blow away halfway. Moving, or having attacked, frees the choice
    // again.
    if (striking && !IsMoving() && hero->target) {
        if (enemyScanner) enemyScanner->targetLocked = true;
        return;
    }
    if (!enemyScanner) return;
    enemyScanner->targetLocked = false;
    const ScanRecord* selected = enemyScanner->GetSelected();
    // With nothing selected the present target stays; only the check at the top takes it away.
    if (selected == nullptr || !selected->bhvr) return;
    CreatureBehaviour& monster = *selected->bhvr;
    Creature* creature = monster.creature;
    if (creature == nullptr || dynamic_cast<AiCreature*>(creature) == nullptr || creature->hidden) return;
    // The same monster selected again changes nothing.
    if (hero->target && hero->target->id == creature->id) return;
    hero->target = creature;
    targetObject_ = &monster;
}

void HeroBehaviour::UpdateSkills() {
    const float dt = Time::DeltaTime();
    if (hero->activeSkill) hero->activeSkill->Update(dt);
    for (const auto& skill : hero->passiveSkills) {
        skill->Update(dt);
        // Passive skills learn about movement before the weapon is considered, because
        // StartAttackOnStop asks whether one of them is active.
        if (auto* passive = dynamic_cast<PassiveHeroSkill*>(skill.get())) passive->UpdateMoving(IsMoving());
    }
    // Halting and starting both come before the weapon's own update, so a halted attack gets no
    // further step that could strike, and one started now advances in this same frame. The
    // visibility check comes last because it reads the weapon's frame flags after that update.
    HaltAttackOnMove();
    StartAttackOnStop();
    if (hero->weapon) hero->weapon->Update(dt);
    if (hero->weaponFeature) hero->weaponFeature->Update(dt);
    UpdateWeaponVisibility();
}

void HeroBehaviour::HaltAttackOnMove() {
    WeaponSkill* weapon = hero->weapon.get();
    // Once the weapon has attacked, the rest of the sequence runs on even while the hero walks.
    if (weapon == nullptr || !weapon->IsActive() || !IsMoving() || weapon->HasAttacked()) return;
    weapon->Halt();
    if (heroAnimController) heroAnimController->ShowWeapon();
}

void HeroBehaviour::StartAttackOnStop() {
    WeaponSkill* weapon = hero->weapon.get();
    // An active passive skill holds back the weapon. The target is not looked at here.
    if (weapon == nullptr || weapon->IsActive() || !weapon->CanStart() || IsPassiveSkillActive() || IsMoving()) return;
    weapon->Start();
    if (heroAnimController) heroAnimController->HandleAttackSeq();
}

void HeroBehaviour::UpdateWeaponVisibility() {
    WeaponSkill* weapon = hero->weapon.get();
    // Only weapons that fire a missile vanish from the hand: hidden on the action frame, back on
    // the deactivation frame. If both hold at once, showing wins.
    if (weapon == nullptr || !weapon->Def().missileDef || !heroAnimController) return;
    if (weapon->IsDeactivationFrame()) {
        heroAnimController->ShowWeapon();
    } else if (weapon->IsActionFrame()) {
        heroAnimController->HideWeapon();
    }
}

void HeroBehaviour::Damage(const DamageInstance& instance) {
    // A hit refused here leaves no trace: it neither renews the grace time, charges the active
    // skill nor reaches the listeners.
    if (hero == nullptr || IsImmuneAfterHit() || IsImmuneAfterWinning()) return;
    // Taken before the base class applies the hit, since the last chance depends on how much the
    // hero had. At 36 hit points a blow of 50 triggers it; at 35 the same blow does not.
    const int hpBefore = hero->hp.value;
    hero->lastHitTime = hero->lifetime;
    CreatureBehaviour::Damage(instance);
    if (hero->hp.value <= 0 && hpBefore > MaxLastChanceHp && !hero->lastChanceUsed) TakeLastChance();
    if (hero->activeSkill) hero->activeSkill->IncreaseCharge();
    hero->actionsOnDamaged.Emit(*hero, instance);
}

void HeroBehaviour::TakeLastChance() {
    const int left = RandomSource::Shared().Range(MinLastChanceHp, MaxLastChanceHp);
    hero->hp.ChangeTo(left, false);
    // The bar takes a difference rather than a new value. After a killing blow has brought it to
    // 0, adding what is left gives the hero's hit points.
    if (healthBar) healthBar->Change(left, false);
    hero->lastChanceUsed = true;
}

void HeroBehaviour::OnDamaged(const DamageInstance& instance) {
    CreatureBehaviour::OnDamaged(instance);
    hero->stats.OnReceivedDamage(instance);
}

void HeroBehaviour::PlayTakeDamageSound(const DamageInstance& instance) {
    const config::SoundGroup* group = instance.sourceSkill ? &instance.sourceSkill->Def() : nullptr;
    // The skill's own hit sound goes first; the hero's general one is played when the damage came
    // from no skill or that skill had no sound to play.
    if (group == nullptr || !SoundGroupEx::PlaySound(group, SoundKey::HitTarget, Node())) {
        SoundGroupEx::PlaySound(hero, SoundKey::Damaged, Node());
    }
}

void HeroBehaviour::Heal(int amount) {
    if (hero == nullptr) return;
    const int before = hero->hp.value;
    hero->hp.Change(amount);
    // What was gained counts, not what was asked for. If 95 of 100 stops at the maximum, a heal of
    // 20 is reported as 5, and a heal at full health shows and records nothing.
    const int healed = hero->hp.value - before;
    if (healed == 0) return;
    OnHeal(healed);
    hero->stats.OnHeal(healed);
}

void HeroBehaviour::CheckCreatureCollision(Collider& other) {
    auto* monsterBehaviour = other.Node().Find<CreatureBehaviour>();
    auto* monster = monsterBehaviour ? dynamic_cast<AiCreature*>(monsterBehaviour->creature) : nullptr;
    // A monster that is being knocked back does no harm by touching the hero.
    if (monster == nullptr || hero == nullptr || monster->effects.HasEffect(KnockbackEffect::kName)) return;
    // The grace time keeps a lasting contact from setting off collision skills over and over. The
    // contact damage below is asked for regardless, as Damage makes its own immunity check.
    if (!IsImmuneAfterHit()) monster->StartCollisionSkills();
    if (monster->def.collisionDamage <= 0) return;
    DamageController::CreatureDamage({.damageType = DamageType::Melee,
                                      .element = DamageElement::Physical,
                                      .source = monster,
                                      .target = hero,
                                      .value = monster->def.collisionDamage});
}

void HeroBehaviour::OnKill(CreatureBehaviour& killed) {
    // Done before the hero is tested, so a killed monster leaves the scanner even when the hero
    // has already been let go.
    if (enemyScanner) enemyScanner->RemoveScanTarget(killed.Node());
    if (hero == nullptr) return;
    if (hero->activeSkill) hero->activeSkill->IncreaseCharge();
    if (killed.creature != nullptr) hero->actionsOnKill.Emit(*hero, *killed.creature);
}

void HeroBehaviour::OnDisposed() {
    CreatureBehaviour::OnDisposed();
    EnableInput(false);
    SoundGroupEx::PlaySound(hero, SoundKey::Death, Node());
}

// Takes back what death did: the hero is active again with its body attached, full hit points and
// controls, and a short immunity so that monsters standing around it cannot strike at once. The
// hit points must be restored before the bar is set up from them.
void HeroBehaviour::Revive() {
    if (hero == nullptr) return;
    hero->active = true;
    hero->behaviour = Ref<CreatureBody>(static_cast<CreatureBody&>(*this), Node().Lease());
    hero->effects.Add(std::make_shared<ImmunityEffect>(kReviveImmunity));
    hero->hp.ChangeTo(hero->hp.maxValue, false);
    if (healthBar) healthBar->Init(hero->hp.maxValue, hero->hp.value);
    if (animController) animController->Revive();
    SetEnabled(true);
    hero->stats.OnRevival();
    EnableInput(true);
}

// The weapon feature is stopped while the hero can still be reached. Then the plain pointers are
// cleared before the shared agent is released, so none of them outlives the hero it points to.
void HeroBehaviour::Clear() {
    if (hero != nullptr && hero->weaponFeature) hero->weaponFeature->Stop();
    hero = nullptr;
    creature = nullptr;
    agent = nullptr;
    targetObject_ = nullptr;
    MovementUtils::StopJump(Node(), false);
    if (heroEffects) heroEffects->Reset();
}

void HeroBehaviour::EnableInput(bool enabled) {
    if (auto* runner = GameContext::Current().levelRunner.Get()) {
        enabled ? runner->ActivateControls() : runner->DeactivateControls();
    }
}

bool HeroBehaviour::CanReach(const DVector3& point) const {
    const Navigation* navigation = GetNavigation();
    // Without navigation there is nothing to rule a point out, so it counts as reachable.
    return navigation == nullptr || navigation->CanReachPoint(ToVector3(point));
}

// Finds where a leap should end so that the hero comes down approachRange short of the target,
// along the walkable path. When no whole path leads there, the target's own position is returned
// and the range is ignored.
DVector3 HeroBehaviour::LeapLandingPoint(const Creature& target, float approachRange) const {
    const CreatureBehaviour* body = BehaviourOf(target);
    const Vector3 at = body ? body->Node().Position() : ToVector3(target.pos);
    NavMeshPath path = NavMesh::CalculatePath(Node().Position(), at);
    if (!IsWholePath(path)) return ToDVector3(at);
    Vector3 aim = at;
    if (const std::optional<Vector3> lead = ChaseLead(target)) {
        NavMeshPath led = NavMesh::CalculatePath(Node().Position(), at + *lead);
        // The lead is taken only when a whole path reaches the shifted point; otherwise the first
        // path and aim stand. For a chaser at x = 10 heading (-1, 0, 0), the aim becomes 9.5, and
        // with a range of 2 a hero coming from 0 lands at 7.5.
        if (IsWholePath(led)) {
            aim = at + *lead;
            path = std::move(led);
        }
    }
    return ToDVector3(FirstReachOnPath(path.corners, aim, approachRange));
}

void HeroBehaviour::Jump(const DVector3& to, float height, float seconds, Callback<void()> landed) {
    // The old walking target goes first, so that navigation does not pull the hero towards it
    // during the leap.
    ClearNavigationTarget();
    MovementUtils::Jump(Node(), ToVector3(to), height, seconds, Ease::Linear, std::move(landed));
}

void HeroBehaviour::ClearNavigationTarget() {
    if (Navigation* navigation = GetNavigation()) navigation->ClearTarget();
}

void HeroBehaviour::ShowTargetMarker(const Creature* target) {
    auto& marker = GameRegister::Get<TargetMarker>();
    // No target, or one without a body in the scene, hides the marker.
    CreatureBehaviour* behaviour = target ? BehaviourOf(*target) : nullptr;
    behaviour ? marker.ShowMarker(behaviour->Node()) : marker.HideMarker();
}

void HeroBehaviour::HandleSpecialAttackAnimation(int typeId) {
    if (heroAnimController) heroAnimController->HandleSpecialAttack(typeId);
}

void HeroBehaviour::AnimateCircleWave() {
    if (heroEffects) heroEffects->PlayCircleWave();
}

void HeroBehaviour::ReInitHealthBar() {
    if (healthBar && hero != nullptr) healthBar->Init(hero->hp.maxValue, hero->hp.value);
}

void HeroBehaviour::UpdateAttackRadius() {
    if (heroEffects && hero != nullptr && hero->weapon) heroEffects->SetAttackRadius(hero->weapon->Range());
}

void HeroBehaviour::ShowShields() {
    if (heroEffects && heroEffects->shields) heroEffects->shields->SetActive(true);
}

void HeroBehaviour::ArmSphere(config::AbilityType sphere, const SphereArms& arms) {
    if (!heroEffects) return;
    const Ref<GameObject>* object = nullptr;
    switch (sphere) {
        case config::AbilityType::EnergySpheres: object = &heroEffects->energySphere; break;
        case config::AbilityType::FireSpheres: object = &heroEffects->fireSphere; break;
        case config::AbilityType::FrostSpheres: object = &heroEffects->iceSphere; break;
        case config::AbilityType::PoisonSpheres: object = &heroEffects->poisonSphere; break;
        default: return;
    }
    // The pointer leads to a member of HeroEffects and is set by now, but the reference in that
    // member may still be empty.
    if (!*object) return;
    // The handlers are armed before the sphere is switched on, so none meets a monster without its
    // damage data. The sphere may still be inactive here, hence the search includes inactive
    // children.
    for (auto* handler : (*object)->FindAllInChildren<EffectOnCollision>(Inactive::Include)) handler->Arm(arms);
    for (auto* handler : (*object)->FindAllInChildren<ShockOnCollision>(Inactive::Include)) handler->Arm(arms);
    (*object)->SetActive(true);
}

void HeroBehaviour::ShowExplosion(const DVector3& at, float radius) {
    if (!skillEffects || skillEffects->explosion.empty()) return;
    Vfx::PlayFromPool(skillEffects->explosion, ToVector3(at), nullptr, radius);
}

void HeroBehaviour::ShowAttackType(const std::string& name) {
    if (auto* trails = Node().FindInChildren<MissileTrailKeeper>(Inactive::Include)) trails->SelectTrail(name);
    if (auto* keeper = Node().FindInChildren<HeroWeaponKeeper>(Inactive::Include)) keeper->SetWeaponMaterial(name);
}

}  // namespace zarn::battle
