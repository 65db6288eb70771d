/*
 * Moves focus_ softly towards the target each frame, then derives the camera's whole pose from
 * focus_, the two angles, the offset and the distance. Without a target the camera stays where it
 * was.
 */
#include "engine/render/orbit_camera.h"

#include <algorithm>

#include "engine/core/time.h"

namespace zarn::inline engine {

void OrbitCamera::SetTarget(GameObject* target) {
    target_ = target;
    if (!target) return;
    focus_ = lastTargetPosition_ = target->Position();
    Place();
}

void OrbitCamera::AddRotationDelta(float x, float y) {
    const Vector2 turn = Vector2(x, y) * turnSpeed * Time::DeltaTime();
    SetAngles(yaw_ + turn.x, pitch_ - turn.y);
}

void OrbitCamera::SetAngles(float yaw, float pitch) {
    yaw_ = Repeat(yaw, 360);
    pitch_ = std::clamp(pitch, minPitch, maxPitch);
    if (target_) Place();
}

void OrbitCamera::LateUpdate() {
    if (!target_) return;
    const Vector3 wanted = target_->Position();
    // Measures the target's own step in a frame, not how far focus_ lags, so a fast run is not
    // taken for a teleport.
    if (Distance(std::exchange(lastTargetPosition_, wanted), wanted) > teleportDistance) focus_ = wanted;
    const float level = DampFactor(followSharpness, Time::DeltaTime());
    focus_ += (wanted - focus_) * Vector3(level, DampFactor(verticalSharpness, Time::DeltaTime()), level);
    Place();
}

void OrbitCamera::Place() {
    const Quaternion rotation = Euler(pitch_, yaw_, 0);
    Node().SetRotation(rotation);
    // With pitch 24 and the default offset and distance, this is about 8.2 behind and 5.5 above
    // the focus.
    Node().SetPosition(focus_ + targetOffset - rotation * kForward * distance);
}

}  // namespace zarn::inline engine
