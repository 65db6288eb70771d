/*
 * Runs a computer-led creature in the scene, from its start through each frame's state machine and
 * skills to its death and drops. `SetAgent` must come before the start, which finds the hero,
 * makes it the target and keeps the navigation settings that are changed later. Reset forgets
 * these links, so the creature can be given a new agent. The pet variant follows the hero's own
 * target instead, and the collision handler and drop controller work on such creatures from
 * outside.
 */
#include "scene/agents/ai_creature_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "model/battle/hero.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/missile_weapon_skill.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "scene/agents/vfx.h"
#include "scene/ai/fsm.h"
#include "scene/ai/movement_utils.h"
#include "scene/ai/navigation.h"
#include "scene/controls/scanner.h"
#include "scene/runner/game_context.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

namespace {

constexpr int kMaxCoinObjects = 10;

Vector3 Ground(Vector3 point) {
    return {point.x, 0, point.z};
}

}  // namespace

void AiCreatureBehaviour::SetAgent(std::shared_ptr<Agent> newAgent) {
    CreatureBehaviour::SetAgent(std::move(newAgent));
    // The cast follows the base call and gives null for an agent of another kind, which is why the
    // methods here check it.
    aiCreature = dynamic_cast<AiCreature*>(creature);
}

void AiCreatureBehaviour::InitOnStart() {
    CreatureBehaviour::InitOnStart();
    const GameContext& context = GameContext::Current();
    heroBhvr = context.playerObject ? context.playerObject->Find<HeroBehaviour>() : nullptr;
    // Without a hero component in the scene the context's own hero is used, so `hero` may be set
    // while `heroBhvr` is null.
    hero = heroBhvr ? heroBhvr->hero : context.playerHero.get();
    // Without a hero or a creature, the target, skills, idle sound and navigation settings are all
    // left as they were.
    if (hero == nullptr || aiCreature == nullptr) return;
    if (heroBhvr && heroBhvr->enemyScanner) heroBhvr->enemyScanner->AddScanTarget(*this);
    aiCreature->target = hero;
    aiCreature->SelectSkill(0);
    aiCreature->StartPassiveSkills();
    if (animController) animController->TurnAgent(Ground(ToVector3(hero->pos) - Node().Position()), 0);
    if (const std::string idle = aiCreature->def.GetSound(config::SoundKey::Idle); !idle.empty())
        idleSound_ = Audio::PlayFollowing(idle, Node());
    if (navMeshAgent) {
        // Kept before anything here shrinks the radius, as `SetObstacleAvoidance` restores from
        // these two.
        navMeshAgentRadius_ = navMeshAgent->radius;
        defaultObstacleAvoidance_ = navMeshAgent->avoidance;
    }
    for (const SkillPtr& skill : aiCreature->skills) {
        if (skill && skill->Def().cooldownOnStart) skill->SetOnCooldown();
    }
}

void AiCreatureBehaviour::UpdateState() {
    const float dTime = Time::DeltaTime();
    CreatureBehaviour::UpdateState();
    // The base has already run by now, but a frozen or stunned creature gets no further: its
    // machine, skills and cooldowns all wait.
    if (!CanUpdate() || aiCreature == nullptr || aiCreature->frozen || aiCreature->stunned || hero == nullptr) return;
    // A monster whose machine could not be built stands and fights with its passive and collision skills only.
    if (aiCreature->fsm) aiCreature->fsm->Update();
    // Fetched after the machine has run, so a skill it has just selected is updated in the same
    // frame.
    if (CreatureSkill* skill = aiCreature->currentSkill) skill->Update(dTime);
    aiCreature->UpdateSkillsCooldown(dTime);
    aiCreature->UpdatePassiveSkills(dTime);
    aiCreature->UpdateCollisionSkills(dTime);
}

bool AiCreatureBehaviour::IsWeaponActive() const {
    return aiCreature != nullptr && aiCreature->IsCurrentSkillActive();
}

void AiCreatureBehaviour::SelectSkill(int index) {
    if (aiCreature) aiCreature->SelectSkill(index);
}

void AiCreatureBehaviour::StartCurrentSkill() {
    if (aiCreature == nullptr || !aiCreature->active) return;
    CreatureSkill* skill = aiCreature->currentSkill;
    if (skill == nullptr) return Console::LogError("No current skill selected for AiCreature!");
    HandleAttackAnimation(skill->Def().animationTypeId);
    skill->Start();
    if (Navigation* navigation = GetNavigation()) navigation->ClearTarget();
}

void AiCreatureBehaviour::HandleSkillStage(int stage) {
    if (animController) animController->HandleAttackStage(stage);
}

void AiCreatureBehaviour::SetObstacleAvoidance(bool enabled) {
    CreatureBehaviour::SetObstacleAvoidance(enabled);
    if (!navMeshAgent) return;
    // An agent of radius 0.5 shrinks to 0.01 and gets 0.5 back. Avoidance returns only if it was
    // on at the start.
    navMeshAgent->radius = enabled ? navMeshAgentRadius_ : 0.01f;
    navMeshAgent->avoidance = enabled && defaultObstacleAvoidance_;
}

void AiCreatureBehaviour::OnDamaged(const DamageInstance& instance) {
    CreatureBehaviour::OnDamaged(instance);
    // A critical blow shakes the view.
    if (instance.isCrit && !instance.missed) {
        if (Camera* camera = Camera::Main()) {
            GameObject& view = camera->Node();
            // The shake before is brought to its end first, so the new one starts from the view's
            // resting rotation and repeated blows don't leave it tilted.
            Tweens::Complete(view);
            Tweens::Kill(view);
            Tweens::PunchRotation(view, Vector3(0.2f), 0.25f, 20);
        }
    }
}

void AiCreatureBehaviour::PlayTakeDamageSound(const DamageInstance& instance) {
    // Damage that comes from no skill makes no sound here.
    if (instance.sourceSkill == nullptr || aiCreature == nullptr) return;
    std::string name;
    if (const auto* heroSkill = dynamic_cast<const IHeroSkill*>(instance.sourceSkill)) {
        name = heroSkill->HitSfx;
    } else if (const auto* petSkill = dynamic_cast<const IPetSkill*>(instance.sourceSkill)) {
        name = petSkill->HitSfx;
    }
    // The hit sound of a hero's or pet's skill wins, and the creature's own is used when that is
    // empty.
    const std::string sound = name.empty() ? aiCreature->def.GetSound(config::SoundKey::Damaged) : name;
    if (!sound.empty()) Audio::PlayAt(sound, Node());
}

void AiCreatureBehaviour::OnDisposed() {
    // One that dies in the air falls where it is, and its landing never wakes its walking again.
    MovementUtils::StopJump(Node(), false);
    CreatureBehaviour::OnDisposed();
    if (aiCreature == nullptr) return;
    aiCreature->HandleSkillsOnDeath();
    CreatureDropController::CreateDrop(*this);
    if (heroBhvr) {
        // The kill is reported one way or the other, never both: through the hero's component if
        // there is one, else straight to the hero's listeners.
        heroBhvr->OnKill(*this);
    } else if (hero != nullptr) {
        hero->actionsOnKill.Emit(*hero, *aiCreature);
    }
    if (collider) collider->SetEnabled(false);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    EnableHealthBar(false);
    StopIdleSound();
    if (const std::string death = aiCreature->def.GetSound(config::SoundKey::Death); !death.empty())
        Audio::PlayAt(death, Node());
}

void AiCreatureBehaviour::ResetToPreInitialState() {
    drops.clear();
    MovementUtils::StopJump(Node(), false);
    StopIdleSound();
    CreatureBehaviour::ResetToPreInitialState();
    // The next start looks these up again; kept, they would point at the former agent and hero.
    aiCreature = nullptr;
    hero = nullptr;
    heroBhvr = nullptr;
}

void AiCreatureBehaviour::StopIdleSound() {
    idleSound_.Stop();
    // An empty handle makes a second call harmless, as when a reset follows a death.
    idleSound_ = {};
}

void AiCreatureBehaviour::InstantMove(const DVector3& offset) {
    if (Navigation* navigation = GetNavigation()) navigation->InstantMove(ToVector3(offset));
}

void AiCreatureBehaviour::PlaceAt(double x, double z) {
    // The object and the model are both moved, so they agree at once and not just after the next
    // frame's transfer. Height is set to 0.
    Node().SetPosition(Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
    if (creature) creature->Place(x, z);
}

DVector3 AiCreatureBehaviour::ProbeWalkable(const DVector3& from, const DVector3& to) const {
    const NavMeshHit hit = NavMesh::Raycast(ToVector3(from), ToVector3(to));
    // When an edge of the mesh is in the way the result is the point where the ray met it,
    // otherwise the wanted point itself.
    return hit.hit ? ToDVector3(hit.position) : to;
}

void AiCreatureBehaviour::Jump(const DVector3& to, float height, float seconds, const std::string& ease,
                               float jumpDistance, Callback<void()> landed) {
    const std::optional<Ease> curve = ParseEase(ease);
    if (!curve) Console::LogWarning("Unknown ease " + ease + " of a jump, which goes evenly instead");
    Action land{Leased(*this), [this, landed = std::move(landed)] {
                    // The agent gets the landing place first, so `landed` already sees the new
                    // position.
                    TransferPositionToEngine();
                    landed();
                }};
    const Vector3 target = Ground(ToVector3(to));
    // A negative time counts as 0.
    const float duration = std::max(seconds, 0.f);
    if (navMeshAgent) {
        MovementUtils::Jump(*navMeshAgent, target, height, duration, curve.value_or(Ease::Linear), jumpDistance,
                            std::move(land));
    } else {
        MovementUtils::Jump(Node(), target, height, duration, curve.value_or(Ease::Linear), std::move(land));
    }
}

void AiCreatureBehaviour::BounceCreature() {
    if (Node().ChildCount() == 0) return;
    GameObject& model = Node().Child(0);
    // The bounce is measured from the present scale, so one still going must end first, or each
    // new one would start from a stretched model. A depth of 1 goes to 1.2 and back in two loops
    // of 0.05 seconds.
    Tweens::Complete(model);
    Tweens::Scale(model, Tweens::kZ, model.LocalScale().z * 1.2f, 0.05f).SetEase(Ease::OutQuad).SetLoops(2, Loop::Yoyo);
}

void AiCreatureBehaviour::SetModelDepth(float depth) {
    if (Node().ChildCount() == 0) return;
    GameObject& model = Node().Child(0);
    Vector3 local = model.LocalPosition();
    // The depth is absolute: 0.5 puts the model at -0.5 however often it is set, and 0 brings it
    // back to the object's level. The object itself stays in place.
    local.y = -depth;
    model.SetLocalPosition(local);
}

void AiCreatureBehaviour::EnableNavigation(bool enabled) {
    if (navMeshAgent) navMeshAgent->SetEnabled(enabled);
    // The navigation is paused along with the agent, so the two are switched together.
    if (Navigation* navigation = GetNavigation()) navigation->SetPaused(!enabled);
}

void PetCreatureBehaviour::InitOnStart() {
    AiCreatureBehaviour::InitOnStart();
    // Comes after the base start, which has made the hero itself the target.
    CopyHeroTarget();
}

void PetCreatureBehaviour::UpdateState() {
    AiCreatureBehaviour::UpdateState();
    // Copied after the frame's work, so the machine and skills act on the target taken at the end
    // of an earlier update.
    if (CanUpdate()) CopyHeroTarget();
}

bool PetCreatureBehaviour::IsWeaponActive() const {
    return aiCreature != nullptr && aiCreature->IsCurrentSkillActive();
}

void PetCreatureBehaviour::CopyHeroTarget() {
    // The hero having no target clears the pet's as well.
    if (hero != nullptr && aiCreature != nullptr) aiCreature->target = hero->target;
}

void AiCreatureCollisionHandler::OnTriggerEnter(Collider& other) {
    Touch(other.Node());
}

void AiCreatureCollisionHandler::OnCollisionEnter(const Collision& collision) {
    Touch(collision.other.Node());
}

// Triggers and solid collisions both end here. Something that isn't such a creature, or has no
// agent bound, sets off neither effects nor handling.
void AiCreatureCollisionHandler::Touch(GameObject& other) {
    auto* monster = other.Find<AiCreatureBehaviour>();
    if (monster == nullptr || monster->aiCreature == nullptr) return;
    if (!collisionFx.empty()) Vfx::PlayFromPool(collisionFx, other.Position(), other.Parent());
    if (!soundFx.empty()) Audio::PlayAt(soundFx, other);
    HandleCollision(*monster->aiCreature);
}

int CreatureDropController::RollHearts(float chance, float draw) {
    const float whole = std::floor(chance);
    // The whole part is certain and the rest is a chance. For 1.3, a draw of 0.2 gives 2 hearts
    // and a draw of 0.5 gives 1.
    return static_cast<int>(whole) + (chance - whole > draw ? 1 : 0);
}

void CreatureDropController::CreateDrop(AiCreatureBehaviour& monster) {
    GameObjectMaker* maker = GameContext::Current().maker.get();
    // Without a maker in the context nothing is dropped.
    if (maker != nullptr) CreateDrop(monster, maker->Pickups());
}

void CreatureDropController::CreateDrop(AiCreatureBehaviour& monster, PickupMaker& pickups) {
    if (monster.aiCreature == nullptr) return;
    const Vector3 at = monster.Node().Position();
    const config::CreatureDef& def = monster.aiCreature->def;
    pickups.CreateCoins(at, def.coins, kMaxCoinObjects);
    const float bonus = monster.hero ? monster.hero->heroParams.heartChanceBonus : 0;
    // The hero's bonus is added before the roll, so 0.75 and a bonus of 0.5 make 1.25: one heart
    // for certain and a quarter chance of a second.
    const int hearts = RollHearts(def.healDrop + bonus, RandomSource::Shared().Value());
    for (int i = 0; i < hearts; ++i) pickups.CreateHealthGlobe(at);
    for (const protocol::ILootItem& item : monster.drops) pickups.CreateLoot(at, item);
}

}  // namespace zarn::battle
