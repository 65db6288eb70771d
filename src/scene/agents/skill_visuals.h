#pragma once

#include <string>

#include "model/skills/active_skill.h"
#include "model/skills/support_skills.h"
#include "model/skills/targeted_weapon_skill.h"

namespace zarn::battle {

/// Draws a monster's aiming line on the floor: the pooled "LaserAim", from the monster along its aim and off the
/// walls as a bouncing shot would go. The line's `LineRenderer` takes the points in the world.
class LaserAimPainter final : public Object, public AimPainter {
public:
    static constexpr const char* kVfx = "LaserAim";
    static constexpr float kReach = 100;  ///< Metres of each ray.

    Ref<GameObject> DrawAim(const Creature& owner, Vector3 origin, Vector3 direction, int bounces,
                            bool ignoresWalls) override;
    void DisposeAim(GameObject& aim) override;
};

/// Ties two monsters with the pooled "GhostDamageLink": a beam that starts at the first, a metre up, and stretches to
/// the second. A damage zone on the beam hurts the hero who crosses it.
class GhostLinks final : public Object, public DamageLinkVisual {
public:
    static constexpr const char* kVfx = "GhostDamageLink";
    static constexpr float kHeight = 1;

    Ref<Object> Link(const Creature& from, const Creature& to, const std::string& zoneSound) override;
    void Drop(Object& link) override;
};

/// What the hero's special attacks show and leave in the level: zones from the level's pools, and visuals from the
/// scene's, placed beside the hero.
class HeroSkillScene final : public Object, public ActiveSkillScene {
public:
    void DropHeroZone(const std::string& name, const DVector3& at, float damageFactor, DamageElement element,
                      float radius, EffectPtr effect) override;
    Ref<Object> ShowVisual(const std::string& name, const DVector3& at) override;
    void HideVisual(Object& visual) override;
    void PlayVisual(const std::string& name, const DVector3& at) override;
    void ShowBeam(const Creature& creature, const DVector3& to) override;
    DVector3 HeroFacing() const override;
};

}  // namespace zarn::battle
