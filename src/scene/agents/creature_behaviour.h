#pragma once

#include <map>
#include <string>

#include "config/combat/skill_def.h"
#include "engine/physics/contact_listener.h"
#include "model/battle/creature.h"
#include "model/battle/creature_body.h"
#include "scene/agents/agent_behaviour.h"
#include "scene/agents/floating_text.h"

namespace zarn::inline engine {
class Collider;
class NavMeshAgent;
class ParticleSystem;
}  // namespace zarn::inline engine

namespace zarn::battle {

class AbstractAnimationController;
class Navigation;
class CreatureEffects;
class HealthBar;

/// The scene side of a hero, monster or pet: it takes the hits, shows them, and is the only place where one dies.
class CreatureBehaviour : public AgentBehaviour, public CreatureBody {
public:
    void SetAgent(std::shared_ptr<Agent> newAgent) override;
    /// Also false once the creature is dead.
    bool CanUpdate() const override;

    /// Takes a hit that has been resolved. To deal one, call `DamageController`.
    Creature& GetCreature() const override { return *creature; }
    float GameTime() const override;
    std::optional<Vector3> MuzzlePoint() const override;
    void Damage(const DamageInstance& instance) override;
    void Headstrike() override;
    void Heal(int amount) override;
    virtual bool CanBePushed() const { return false; }
    virtual bool IsWeaponActive() const = 0;
    void SetObstacleAvoidance(bool enabled) override { EnableCollider(enabled); }

    void Push(Vector3 offset) override;
    void Freeze() override;
    void BreakFreeze(DamageType type) override;
    void Stun() override;
    void RemoveStun() override;
    void ToggleEffect(config::CreatureEffectType type, bool active) override;
    void ToggleMaterial(config::CreatureEffectType type) override;
    void ShowEffectVfx(std::string_view name, bool shown) override;
    void ShowMiss() override;
    void ShowNoAbilityTarget() override;

    void EnableHealthBar(bool enabled) override;
    void PlayEffect(std::string_view name, Vector3 position, float scale) override;
    void EnableCollider(bool enabled) override;
    void HandleAttackAnimation(int typeId) override;
    void RemoveFromScene();
    FloatingText GetFloatingText() const { return FloatingText(Node()); }

    // Set by the template; both are optional.
    Ref<ParticleSystem> effectOnHit;  ///< Its place is also where effects are hung on the creature.
    Ref<GameObject> barrelPoint;

    Creature* creature = nullptr;  ///< The same object as `agent`.

    // Found by `InitOnStart`; any may be absent.
    /// The component that moves the object; null without one.
    Navigation* GetNavigation() const;
    Ref<AbstractAnimationController> animController;
    Ref<Collider> collider;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<HealthBar> healthBar;
    Ref<CreatureEffects> effects;

protected:
    using AgentBehaviour::AgentBehaviour;

    void InitOnStart() override;
    /// Runs the effects, and disposes of a creature without hit points.
    void UpdateState() override;
    virtual void OnDamaged(const DamageInstance& instance);
    virtual void OnHeal(int amount);
    virtual void PlayTakeDamageSound(const DamageInstance& instance) = 0;
    virtual void OnDisposed();
    /// The object has gone back to its pool.
    virtual void ResetToPreInitialState();

private:
    Ref<Component> navigation_;
    Ref<GameObject> freezeVfx_;
    std::map<std::string, Ref<GameObject>, std::less<>> hungVfx_;  ///< By name, while their effects run.
};

/// Kills any monster that enters it, as a pit would. An immune one is spared.
class CreatureKillZone final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Says which monster an object placed in a level's template is.
class CreatureData final : public Component {
public:
    explicit CreatureData(int id = 0) : id(id) {}

    int id;
};

}  // namespace zarn::battle
