/*
 * Joins a model creature to its object in the scene: hits, heals, freezes and stuns change the
 * model here and are shown through the health bar, floating text and pooled effects. `SetAgent`
 * has to come before `InitOnStart`, which fills the health bar from the creature's hit points.
 * After that `UpdateState` runs the effects and watches for hit points at zero, whatever took
 * them, and hands a dying creature to `OnDisposed`. When a pooled object goes back,
 * `ResetToPreInitialState` strips it of its agent, navigation and looks, so that it can carry
 * another creature.
 */
#include "scene/agents/creature_behaviour.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/ai_creature.h"
#include "scene/agents/creature_effects.h"
#include "scene/agents/health_bar.h"
#include "scene/agents/vfx.h"
#include "scene/ai/navigation.h"
#include "scene/visuals/animation_controllers.h"

namespace zarn::battle {

namespace {

constexpr const char* kFreezeVfx = "Freeze";

}  // namespace

void CreatureBehaviour::SetAgent(std::shared_ptr<Agent> newAgent) {
    AgentBehaviour::SetAgent(std::move(newAgent));
    // Null when the agent is not a `Creature`; the methods below check for that before they touch
    // the model.
    creature = dynamic_cast<Creature*>(agent.get());
    if (creature == nullptr) return;
    creature->effects.SetOwnerObject(*this);
    // Empty again once the object goes back to its pool.
    creature->behaviour = Ref<CreatureBody>(static_cast<CreatureBody&>(*this), Node().Lease());
}

// `active` goes false at death, so the dying branch of `UpdateState` can't run a second time for
// the same creature.
bool CreatureBehaviour::CanUpdate() const {
    return AgentBehaviour::CanUpdate() && creature != nullptr && creature->active;
}

Navigation* CreatureBehaviour::GetNavigation() const {
    return navigation_ ? dynamic_cast<Navigation*>(navigation_.Get()) : nullptr;
}

float CreatureBehaviour::GameTime() const {
    return Time::GameTime();
}

std::optional<Vector3> CreatureBehaviour::MuzzlePoint() const {
    if (!barrelPoint) return std::nullopt;
    return barrelPoint->Position();
}

void CreatureBehaviour::InitOnStart() {
    AgentBehaviour::InitOnStart();
    GameObject& node = Node();
    // Found once and kept, so a navigation has to be on the object before this runs. It is held as
    // a `Component` for `Destroy`, and `GetNavigation` casts it back.
    navigation_ = dynamic_cast<Component*>(node.Find<Navigation>());
    collider = node.Find<Collider>();
    navMeshAgent = node.Find<NavMeshAgent>();
    effects = node.Find<CreatureEffects>();
    animController = node.Find<AbstractAnimationController>();
    healthBar = node.FindInChildren<HealthBar>(Inactive::Include);
    if (healthBar && creature != nullptr) {
        healthBar->Reset();
        healthBar->Init(creature->hp.maxValue, creature->hp.value);
    }
    // A pool drops its listeners at every return, so each use subscribes anew.
    if (auto* pooled = node.Find<PooledObject>()) {
        pooled->OnReturn.Subscribe(Owner(this), [this](GameObject&) { ResetToPreInitialState(); });
    }
}

void CreatureBehaviour::UpdateState() {
    if (!CanUpdate()) return;
    // Effects run before the check below, so a creature that loses its last hit points to one of
    // them dies in this same call.
    creature->effects.Update(Time::DeltaTime());
    // The one place where a creature dies: everyone else only takes its hit points.
    if (creature->hp.value <= 0) {
        creature->active = false;
        OnDisposed();
        // Cleared only after `OnDisposed`, so the model still has its body while its effects are
        // being removed.
        creature->behaviour = nullptr;
    }
}

// A miss costs no hit points but still goes on to `OnDamaged`, which shows it. A creature already
// at 0 takes nothing more while it waits for `UpdateState` to dispose of it.
void CreatureBehaviour::Damage(const DamageInstance& instance) {
    if (creature == nullptr || creature->immune || creature->hp.value == 0) return;
    if (!instance.missed) creature->hp.Change(-instance.value);
    OnDamaged(instance);
}

// The order sets what each kind of hit does. A miss shows its text and leaves the bar and the
// freeze alone. A `Dot` hit lowers the bar and shows its number, but it neither breaks a freeze
// nor plays the hit effect and sound.
void CreatureBehaviour::OnDamaged(const DamageInstance& instance) {
    const FloatingText text = GetFloatingText();
    if (instance.missed) return text.ShowMiss();
    if (healthBar) healthBar->Change(-instance.value, false);
    text.ShowDamageNumber(instance);
    BreakFreeze(instance.damageType);
    if (instance.damageType == DamageType::Dot) return;
    if (effectOnHit) effectOnHit->Play();
    PlayTakeDamageSound(instance);
}

// Sets the hit points directly instead of going through `Damage`, so `immune` is not asked. The
// death itself follows in the next `UpdateState`.
void CreatureBehaviour::Headstrike() {
    if (creature == nullptr) return;
    creature->hp.ChangeTo(0, true);
    GetFloatingText().ShowHeadstrike();
}

void CreatureBehaviour::Heal(int amount) {
    if (creature == nullptr || creature->hp.value == 0) return;
    // Only the missing part is healed and shown: at 90 of 100, a heal of 25 gives 10. At full
    // health the result is 0 and nothing is shown, and a creature at 0 can't be brought back this
    // way.
    const int healed = std::min(amount, creature->hp.maxValue - creature->hp.value);
    if (healed <= 0) return;
    creature->hp.Change(healed);
    OnHeal(healed);
}

void CreatureBehaviour::OnHeal(int amount) {
    if (healthBar) healthBar->Change(amount, false);
    GetFloatingText().ShowHealNumber(amount);
}

// The base `CanBePushed` says no, so only a subclass that overrides it can be moved by a push.
void CreatureBehaviour::Push(Vector3 offset) {
    if (Navigation* navigation = GetNavigation(); navigation && CanBePushed()) navigation->InstantMove(offset);
}

void CreatureBehaviour::Freeze() {
    // A second freeze changes nothing: `lastFreezeTime` keeps the moment of the first, and no
    // second visual is taken from the pool.
    if (creature == nullptr || creature->frozen) return;
    creature->frozen = true;
    creature->lastFreezeTime = Time::GameTime();
    if (Navigation* navigation = GetNavigation()) navigation->SetPaused(true);
    freezeVfx_ = Leased(Vfx::GetFromPool(kFreezeVfx, Node()));
}

void CreatureBehaviour::BreakFreeze(DamageType type) {
    if (type == DamageType::Dot || creature == nullptr || !creature->frozen) return;
    // The member is emptied as the visual is handed back, so a later freeze starts with a clean
    // reference.
    Vfx::Return(std::exchange(freezeVfx_, {}));
    creature->frozen = false;
    if (Navigation* navigation = GetNavigation()) navigation->SetPaused(false);
}

void CreatureBehaviour::Stun() {
    if (creature == nullptr || creature->stunned) return;
    creature->stunned = true;
    if (Navigation* navigation = GetNavigation()) navigation->SetPaused(true);
    // A stun also cuts off the skill a monster is using, which `Freeze` doesn't do. Other
    // creatures fail the cast and keep theirs.
    if (auto* monster = dynamic_cast<AiCreature*>(creature)) monster->StopCurrentSkill();
}

void CreatureBehaviour::RemoveStun() {
    if (creature == nullptr || !creature->stunned) return;
    creature->stunned = false;
    if (Navigation* navigation = GetNavigation()) navigation->SetPaused(false);
}

void CreatureBehaviour::ToggleEffect(config::CreatureEffectType type, bool active) {
    if (type != config::CreatureEffectType::None && effects) effects->ToggleEffect(type, active);
}

void CreatureBehaviour::ToggleMaterial(config::CreatureEffectType type) {
    // Inactive children count too: `ResetToPreInitialState` calls this after it has switched the
    // whole object off.
    for (const CreatureMaterialByEffect* switcher :
         Node().FindAllInChildren<CreatureMaterialByEffect>(Inactive::Include)) {
        switcher->ToggleMaterial(type);
    }
}

void CreatureBehaviour::ShowEffectVfx(std::string_view name, bool shown) {
    const std::string key(name);
    const auto found = hungVfx_.find(key);
    if (shown) {
        // Showing a name twice keeps the one visual. An entry whose reference has gone empty is
        // filled again. Hiding a name that isn't hung does nothing.
        if (found == hungVfx_.end() || !found->second) hungVfx_[key] = Leased(Vfx::GetFromPool(name, *this));
    } else if (found != hungVfx_.end()) {
        Vfx::Return(found->second);
        hungVfx_.erase(found);
    }
}

void CreatureBehaviour::ShowMiss() {
    GetFloatingText().ShowMiss();
}

void CreatureBehaviour::ShowNoAbilityTarget() {
    GetFloatingText().ShowNoAbilityTarget();
}

void CreatureBehaviour::PlayEffect(std::string_view name, Vector3 position, float scale) {
    Vfx::PlayFromPool(name, position, Node().Parent(), scale);
}

void CreatureBehaviour::EnableHealthBar(bool enabled) {
    if (healthBar) healthBar->Node().SetActive(enabled);
}

void CreatureBehaviour::EnableCollider(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void CreatureBehaviour::HandleAttackAnimation(int typeId) {
    if (animController) animController->HandleAttack(typeId);
}

void CreatureBehaviour::RemoveFromScene() {
    if (auto* pooled = Node().Find<PooledObject>()) {
        pooled->Return();
    } else {
        Node().Destroy();
    }
}

void CreatureBehaviour::OnDisposed() {
    if (creature != nullptr) creature->effects.RemoveAll();
    if (Navigation* navigation = GetNavigation()) {
        navigation->StopDirectedMovement();
        navigation->ClearTarget();
    }
    // The map is emptied before the loop begins, so the loop walks its own copy and `hungVfx_` no
    // longer names visuals that have been returned.
    for (auto& [name, effect] : std::exchange(hungVfx_, {})) Vfx::Return(effect);
    if (effects) effects->HideAll();
    // The death animation, which also takes a monster's body away.
    if (animController) animController->HandleDispose();
    // Stops this component only; the object stays for the death animation. `InitMonster` enables
    // it again at the next use.
    SetEnabled(false);
}

void CreatureBehaviour::ResetToPreInitialState() {
    Node().SetActive(false);
    // Stays off until `InitMonster` turns it on, which it does only for a creature that doesn't
    // fly.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // The next use brings a navigation of its own.
    if (navigation_) std::exchange(navigation_, {})->Destroy();
    SetEnabled(false);
    if (animController) {
        animController->OnReset();
        animController->SetEnabled(false);
    }
    freezeVfx_ = nullptr;
    hungVfx_.clear();
    if (effects) effects->HideAll();
    // A skill may have dressed the body in another look and died before taking it off; the next creature wears its own.
    ToggleMaterial(config::CreatureEffectType::None);
    agent.reset();
    // `creature` doesn't own what it points to, so it has to be cleared along with `agent`, or the
    // null checks would let a stale pointer through.
    creature = nullptr;
}

void CreatureKillZone::OnTriggerEnter(Collider& other) {
    auto* behaviour = other.Node().Find<CreatureBehaviour>();
    // The cast also fails on a null `creature`, so an object without a model is skipped along with
    // those that aren't monsters.
    if (behaviour == nullptr || dynamic_cast<AiCreature*>(behaviour->creature) == nullptr) return;
    if (behaviour->creature->hp.value <= 0) return;
    // The hit equals what is left, so a monster with 37 hit points takes 37. It goes through
    // `Damage` and so is shown like other hits.
    behaviour->Damage({.target = behaviour->creature, .value = behaviour->creature->hp.value});
}

}  // namespace zarn::battle
