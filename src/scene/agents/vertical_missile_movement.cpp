/*
 * Works out the height of a missile's model, one `Update` at a time. A missile that starts above
 * its ceiling first descends to it, unless its height is unlimited. After that it flies level, or
 * on an arc under gravity if it ignores walls.
 */
#include "scene/agents/vertical_missile_movement.h"

#include <algorithm>

#include "model/battle/missile.h"

namespace zarn::battle {

namespace {

/// Seconds in which a missile fired from above comes down to its ceiling.
constexpr float kDescentTime = 0.3f;

}  // namespace

VerticalMissileMovement::VerticalMissileMovement(const Missile& missile, float startHeight)
    : y_(startHeight),
      g_(missile.def.gravity),
      maxY_(missile.ignoresWalls ? kHighCeiling : kLowCeiling),
      lifetimeLeft_(missile.maxLifetime),
      unlimitedHeight_(missile.def.unlimitedHeight),
      missileIgnoresWalls_(missile.ignoresWalls) {
    if (!unlimitedHeight_ && y_ > maxY_) {
        phase_ = Phase::Descent;
        dy_ = (maxY_ - y_) / kDescentTime;
    } else if (missileIgnoresWalls_) {
        phase_ = Phase::Arc;
        UpdateLifetime(missile.maxLifetime);
    } else {
        phase_ = Phase::Level;
    }
}

void VerticalMissileMovement::UpdateLifetime(float seconds) {
    lifetimeLeft_ = seconds;
    // Solves y + dy * t - g / 2 * t * t = 0 for dy. From height 1, with gravity 10 and 2 seconds,
    // dy is 10 - 0.5 = 9.5, and 1 + 19 - 20 lands at 0.
    if (seconds > 0) dy_ = g_ / 2 * seconds - y_ / seconds;
}

void VerticalMissileMovement::Update(float dt) {
    lifetimeLeft_ -= dt;
    if (phase_ == Phase::Level) return;
    y_ += dy_ * dt;
    dy_ -= g_ * dt;
    if (phase_ == Phase::Descent && y_ <= maxY_) {
        y_ = maxY_;
        Cruise();
    }
}

void VerticalMissileMovement::Cruise() {
    if (missileIgnoresWalls_ && lifetimeLeft_ > 0) {
        phase_ = Phase::Arc;
        dy_ = g_ / 2 * lifetimeLeft_ - maxY_ / lifetimeLeft_;
    } else {
        phase_ = Phase::Level;
    }
}

float VerticalMissileMovement::Height() const {
    // A descent starts above the ceiling, so clamping it would make the model jump down at once.
    if (unlimitedHeight_ || phase_ == Phase::Descent) return y_;
    return std::clamp(y_, 0.0f, maxY_);
}

}  // namespace zarn::battle
