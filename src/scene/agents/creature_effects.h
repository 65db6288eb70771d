#pragma once

#include <vector>

#include "config/combat/skill_def.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace zarn::inline engine {
class ModelRenderer;
}

namespace zarn::battle {

using config::CreatureEffectType;

/// The children that show a monster's shields and the like.
class CreatureEffects final : public Component {
public:
    struct Record {
        CreatureEffectType type;
        Ref<GameObject> gameObject;
    };

    void ToggleEffect(CreatureEffectType type, bool active) const;
    /// As the template has them: a monster that has died or gone back to its pool shows none.
    void HideAll() const;

    std::vector<Record> effectsByType;
};

/// The materials that a monster wears under some effects. List `None` too, or it can't change back.
class CreatureMaterialByEffect final : public Component {
public:
    struct Record {
        CreatureEffectType type;
        MaterialPtr material;
    };

    void ToggleMaterial(CreatureEffectType type) const;

    std::vector<Record> materialByType;
    Ref<ModelRenderer> renderer;
};

}  // namespace zarn::battle
