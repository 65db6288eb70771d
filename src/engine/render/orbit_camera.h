#pragma once

#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// Circles its object around a target and trails it softly.
class OrbitCamera : public Component {
public:
    GameObject* Target() const { return target_.Get(); }
    /// Jumps to the new target at once.
    void SetTarget(GameObject* target);

    /// One frame of a stick's deflection: +x turns the view right, +y turns it up.
    void AddRotationDelta(float x, float y);
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    /// Degrees; a positive pitch looks down.
    void SetAngles(float yaw, float pitch);

    float distance = 9;
    Vector3 targetOffset{0, 1.8f, 0};
    Vector2 turnSpeed{170, 80};  ///< Degrees a second at full deflection.
    float minPitch = 5;
    float maxPitch = 70;
    float followSharpness = 14;   ///< Per second; see `DampFactor`.
    float verticalSharpness = 5;  ///< Lower, so that a jump does not shake the view.
    float teleportDistance = 8;   ///< A longer move of the target in one frame is followed at once.

private:
    void LateUpdate() override;
    void Place();

    Ref<GameObject> target_;
    Vector3 focus_;
    Vector3 lastTargetPosition_;
    float yaw_ = 0;
    float pitch_ = 24;
};

}  // namespace zarn::inline engine
