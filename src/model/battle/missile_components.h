#pragma once

#include <vector>

#include "model/battle/missile.h"
#include "model/battle/temporal_effect.h"

namespace zarn::battle {

/// Shows lightning from creature to creature. The level's scene effects register one; a battle without a scene shows
/// none.
class ChainVisual {
public:
    virtual ~ChainVisual() = default;
    virtual void ShowChain(const std::vector<Creature*>& chain, const char* vfxName) = 0;
};

/// Flies on after meeting a wall.
class Bounce final : public MissileComponent {
public:
    static constexpr const char* kName = "Bounce";
    /// Seconds within which contacts count as one, so that a corner doesn't cost two bounces.
    static constexpr float CollisionTimeAllowance = 0.1f;

    Bounce(int bounces, float obstacleCollisionDamageFactor)
        : bounces_(bounces), obstacleCollisionDamageFactor_(obstacleCollisionDamageFactor) {}

    void OnObstacleCollision(Missile& missile) override;

private:
    int bounces_;
    float obstacleCollisionDamageFactor_;
    float lastColTime_ = 0;
};

/// Passes through every creature.
class Pierce final : public MissileComponent {
public:
    static constexpr const char* kName = "Pierce";

    void OnCreatureCollision(Missile* missile, Creature& target) override;
};

/// Turns from the monster it has hit to that monster's nearest neighbour.
class Ricochet final : public MissileComponent {
public:
    static constexpr const char* kName = "Ricochet";
    static constexpr float kReach = 10;

    explicit Ricochet(int ricochets) : ricochets_(ricochets) {}

    void OnCreatureCollision(Missile* missile, Creature& target) override;

private:
    int ricochets_;
};

/// Sends lightning on from the monster that was hit.
class ChainBolt final : public MissileComponent {
public:
    static constexpr const char* kName = "ChainBolt";
    static constexpr const char* kBeamVfx = "HitShockConnect";
    static constexpr int kUsualJumps = 3;
    static constexpr float kJumpDistance = 4;

    explicit ChainBolt(int damage, int jumps = kUsualJumps) : damage_(damage), jumps_(jumps) {}

    void OnCreatureCollision(Missile* missile, Creature& target) override;
    /// Hurts the chain's other monsters and shows the beams.
    void Strike(AiCreature& start) const;

private:
    int damage_;
    int jumps_;
};

/// Pushes the first creature that the missile hits.
class Knockback final : public MissileComponent {
public:
    static constexpr const char* kName = "Knockback";

    void OnCreatureCollision(Missile* missile, Creature& target) override;
};

/// Runs a hero's on-hit actions and hands out effects. It looks at the hero only when it hits, so an ability reaches
/// the missiles that are already flying.
class EffectPlacer final : public MissileComponent {
public:
    static constexpr const char* kName = "EffectPlacer";

    /// With `ownEffect`, that is placed instead of the hero's on-hit effects.
    explicit EffectPlacer(Hero& hero, EffectPtr ownEffect = nullptr);

    void OnCreatureCollision(Missile* missile, Creature& target) override;

private:
    Ref<Hero> hero_;
    EffectPtr ownEffect_;
};

}  // namespace zarn::battle
