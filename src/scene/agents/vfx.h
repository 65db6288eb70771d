#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/pools/object_pool_container.h"
#include "model/battle/missile_components.h"

namespace zarn::battle {

class CreatureBehaviour;

/// Lends out the scene's pooled visual effects. An unknown name throws. To keep one, hold `Leased(effect)`.
class Vfx {
public:
    /// The chapter's pools of effects; set at each chapter start, and gone with the chapter's scene.
    static void SetPoolContainer(Ref<IObjectPoolContainer> container);

    /// The template's own height is added to `position`; a scale of 0 keeps the template's.
    static GameObject& GetFromPool(std::string_view name, Vector3 position, GameObject* parent, float scale = 0);
    /// At the object, and moving with it.
    static GameObject& GetFromPool(std::string_view name, GameObject& node);
    /// At the point where the creature is hit, and moving with it.
    static GameObject& GetFromPool(std::string_view name, CreatureBehaviour& creature);
    /// Does nothing for an effect that has gone back already.
    static void Return(const Ref<GameObject>& effect);

    // These go back by themselves after the duration of the particles on their root.
    static GameObject& PlayFromPool(std::string_view name, Vector3 position, GameObject* parent, float scale = 0);
    static GameObject& PlayFromPool(std::string_view name, GameObject& node, float scale = 0);

    /// A beam from each object to the next. The template needs a `LinkEffect` and an `EffectCallback`.
    static void PlayChainVfx(std::string_view name, const std::vector<GameObject*>& targets);
    /// Stops the effect's particles, if it has any.
    static void ResetParticleSystem(GameObject& effect);
};

/// Draws the beams of the level's chain lightning between the creatures that it struck, in the order struck.
class ChainLightning final : public Object, public ChainVisual {
public:
    void ShowChain(const std::vector<Creature*>& chain, const char* vfxName) override;
};

}  // namespace zarn::battle
