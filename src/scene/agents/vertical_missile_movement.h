#pragma once

namespace zarn::battle {

class Missile;

/// The height of a missile's model: level, or for one that ignores walls an arc that lands as its lifetime ends.
class VerticalMissileMovement {
public:
    static constexpr float kLowCeiling = 0.8f;
    static constexpr float kHighCeiling = 1.8f;  ///< Above the walls.

    VerticalMissileMovement(const Missile& missile, float startHeight);

    void Update(float dt);
    /// Bends the arc to land in `seconds`.
    void UpdateLifetime(float seconds);
    float Height() const;

private:
    enum class Phase { Descent, Arc, Level };

    void Cruise();

    Phase phase_ = Phase::Descent;
    float y_;
    float dy_ = 0;
    float g_;
    float maxY_;
    float lifetimeLeft_;
    bool unlimitedHeight_;
    bool missileIgnoresWalls_;
};

}  // namespace zarn::battle
