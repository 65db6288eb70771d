/*
 * Switches the visual parts of creatures on and off and swaps their materials, by looking up an
 * effect type in lists kept on the components. For a hero it also resizes the ring that shows the
 * attack radius and plays the wave and explosion effects.
 */
#include "scene/agents/creature_effects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/vfx.h"

namespace zarn::battle {

namespace {

/// The ring's own rim, so that its outer edge marks the reach.
constexpr float kRingWidth = 0.12f;

}  // namespace

void CreatureEffects::ToggleEffect(CreatureEffectType type, bool active) const {
    for (const Record& record : effectsByType) {
        // Only the first record of a type counts; a second one with the same type is never reached
        // here, though `HideAll` covers it.
        if (record.type != type) continue;
        if (record.gameObject) record.gameObject->SetActive(active);
        return;
    }
}

void CreatureEffects::HideAll() const {
    for (const Record& record : effectsByType) {
        if (record.gameObject) record.gameObject->SetActive(false);
    }
}

void CreatureMaterialByEffect::ToggleMaterial(CreatureEffectType type) const {
    if (!renderer) return;
    for (const Record& record : materialByType) {
        // A type without a record leaves the present material on.
        if (record.type != type) continue;
        renderer->SetSharedMaterial(record.material);
        return;
    }
}

void HeroEffects::Reset() {
    for (const Ref<GameObject>& part : {shields, energySphere, fireSphere, iceSphere, poisonSphere}) {
        if (part) part->SetActive(false);
    }
    SetAttackRadius(1);
}

void HeroEffects::SetAttackRadius(float radius) {
    if (!attackRadius) return;
    const GameObject* parent = Node().Parent();
    const Vector3 parentScale = parent ? parent->LocalScale() : Vector3(1);
    // Dividing by the parent's scale keeps the ring's size independent of it. A radius of 3 under
    // a parent scaled by 2 gives 2.88 / 2 = 1.44.
    const float ring = radius - kRingWidth;
    attackRadius->SetLocalScale({ring / parentScale.x, ring / parentScale.y, 1});
}

void HeroEffects::PlayCircleWave() {
    if (circleAttackEffect) circleAttackEffect->Play();
}

void HeroSkillEffects::Explosion(GameObject& at, float radius) const {
    Vfx::PlayFromPool(explosion, at, radius);
}

}  // namespace zarn::battle
