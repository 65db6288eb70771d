#include "scene/agents/vfx.h"

#include <stdexcept>

#include "engine/render/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "scene/agents/creature_behaviour.h"
#include "scene/agents/effect_callback.h"
#include "scene/runner/game_context.h"
#include "scene/runner/world_scene.h"

namespace zarn::battle {

namespace {

/// Below this a requested scale counts as none.
constexpr float kNoScale = 1e-5f;

/// A handle, not a pointer: the pools live in the chapter's scene, which may have gone.
Ref<IObjectPoolContainer> poolContainer;

}  // namespace

void Vfx::SetPoolContainer(Ref<IObjectPoolContainer> container) {
    poolContainer = std::move(container);
}

GameObject& Vfx::GetFromPool(std::string_view name, Vector3 position, GameObject* parent, float scale) {
    IObjectPoolContainer* container = poolContainer.Get();
    GameObject* effect = container ? container->GetObject(name) : nullptr;
    if (effect == nullptr) throw std::runtime_error("There is no effect " + std::string(name));
    // The template's own height is kept, so that an effect meant to float does.
    position.y += effect->Position().y;
    effect->SetParent(parent);
    effect->SetPosition(position);
    if (scale > kNoScale) effect->SetLocalScale(scale);
    // Nothing to stop on its return: going back to its pool deactivates the effect, which stops and clears its
    // particles, so that no listener is needed on every reuse.
    return *effect;
}

GameObject& Vfx::GetFromPool(std::string_view name, GameObject& node) {
    return GetFromPool(name, node.Position(), &node);
}

GameObject& Vfx::GetFromPool(std::string_view name, CreatureBehaviour& creature) {
    const GameObject& at = creature.effectOnHit ? creature.effectOnHit->Node() : creature.Node();
    return GetFromPool(name, at.Position(), &creature.Node());
}

void Vfx::Return(const Ref<GameObject>& effect) {
    if (!effect || !effect->IsActive()) return;
    if (auto* pooled = effect->Find<PooledObject>()) {
        pooled->Return();
    } else {
        effect->Destroy();
    }
}

GameObject& Vfx::PlayFromPool(std::string_view name, Vector3 position, GameObject* parent, float scale) {
    GameObject& effect = GetFromPool(name, position, parent, scale);
    if (auto* particles = effect.Find<ParticleSystem>()) {
        particles->Play();
        if (auto* pooled = effect.Find<PooledObject>()) pooled->ReturnAfter(particles->Duration());
    }
    return effect;
}

GameObject& Vfx::PlayFromPool(std::string_view name, GameObject& node, float scale) {
    return PlayFromPool(name, node.Position(), &node, scale);
}

void Vfx::PlayChainVfx(std::string_view name, const std::vector<GameObject*>& targets) {
    for (size_t i = 0; i + 1 < targets.size(); ++i) {
        GameObject& beam = GetFromPool(name, *targets[i]);
        beam.Get<LinkEffect>().other = Leased(*targets[i + 1]);
        auto& timer = beam.Get<EffectCallback>();
        timer.Play(timer.duration);
    }
}

void Vfx::ResetParticleSystem(GameObject& effect) {
    if (auto* particles = effect.Find<ParticleSystem>()) particles->Stop();
}

void ChainLightning::ShowChain(const std::vector<Creature*>& chain, const char* vfxName) {
    const std::shared_ptr<WorldScene>& world = GameContext::Current().worldScene;
    if (!world) return;
    std::vector<GameObject*> links;
    for (const Creature* creature : chain) {
        if (auto* behaviour = creature ? world->GetBehaviour<CreatureBehaviour>(*creature) : nullptr)
            links.push_back(&behaviour->Node());
    }
    Vfx::PlayChainVfx(vfxName, links);
}

}  // namespace zarn::battle
