#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

/// Scenery that the scene controller steps before the characters. It is stepped even while its object is hidden, so
/// that what vanishes can come back.
class KinematicPlatform : public Component {
public:
    /// How far the surface carried what stands on it in this step, on top of the platform's own motion.
    virtual Vector3 SurfaceShift() const { return {}; }
    /// Scales, axis by axis, a rider's offset from the platform after each turn.
    virtual Vector3 RotationAdjustment() const { return Vector3(1); }

protected:
    KinematicPlatform();

    virtual void Tick(float /*dt*/) {}

private:
    friend class SceneController;
};

/// The clock of an action that goes one way for a while, perhaps rests, and turns back.
struct ActionCycle {
    bool enabled = false;
    bool infiniteDuration = false;  ///< Never turns back.
    float cycleDuration = 2;
    bool waitAtTheEnd = true;
    float waitDuration = 1;
    Vector3 direction = kUp;
    float speed = 2;     ///< Units or degrees a second.
    bool eased = false;  ///< Swings like a pendulum, covering the same way.
    float time = 0;
    bool isWaiting = false;

    void ResetTimer() { time = 0; }

protected:
    /// The way covered in `dt`, along `direction` as it was. Exact at the turns, so a platform never drifts.
    Vector3 Advance(float dt);
};

struct MovementAction : ActionCycle {
    void Tick(float dt, Vector3& position) { position += Advance(dt); }
};

/// Turns about the world axis `direction`.
struct RotationAction : ActionCycle {
    void Tick(float dt, Vector3& position, Quaternion& rotation);

    std::optional<Vector3> pivot;  ///< In the world; the object's own position when absent.
};

}  // namespace zarn::inline engine
