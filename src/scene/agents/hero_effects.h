#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace zarn::inline engine {
class ParticleSystem;
}

namespace zarn::battle {

/// What abilities switch on around the hero. It sits on a child of the hero's object.
class HeroEffects final : public Component {
public:
    void Reset();
    void SetAttackRadius(float radius);
    void PlayCircleWave();

    Ref<GameObject> shields;
    Ref<GameObject> energySphere;
    Ref<GameObject> fireSphere;
    Ref<GameObject> iceSphere;
    Ref<GameObject> poisonSphere;
    Ref<GameObject> attackRadius;  ///< A ring of radius 1 in its own xy plane.
    Ref<ParticleSystem> circleAttackEffect;
};

class HeroSkillEffects final : public Component {
public:
    explicit HeroSkillEffects(std::string explosion = {}) : explosion(std::move(explosion)) {}

    void Explosion(GameObject& at, float radius) const;

    std::string explosion;  ///< A pooled effect of radius 1.
};

}  // namespace zarn::battle
