/*
 * Works out how far an action moves or turns a platform in a step, either on and on or back and
 * forth in timed cycles with optional waits.
 */
#include "engine/character/kinematic_platform.h"

#include "engine/character/scene_controller.h"

namespace zarn::inline engine {

KinematicPlatform::KinematicPlatform() {
    SceneController::Enlist(*this);
}

Vector3 ActionCycle::Advance(float dt) {
    if (!enabled) return {};
    if (infiniteDuration) return direction * speed * dt;
    // Grows by `cycleDuration` over a whole cycle, so an eased swing covers the same distance as
    // an even one.
    const auto swing = [this](float at) { return -std::cos(kPi * at / cycleDuration) * cycleDuration / 2; };
    Vector3 way;
    // A step can reach past a turning point: 0.9 into a cycle of 1 second, a `dt` of 0.25 goes 0.1
    // onward and, without a wait, 0.15 back.
    while (dt > 0 && cycleDuration > 0) {
        const float left = std::max(0.f, (isWaiting ? waitDuration : cycleDuration) - time);
        const float spent = std::min(dt, left);
        if (!isWaiting) way += direction * speed * (eased ? swing(time + spent) - swing(time) : spent);
        time += spent;
        dt -= spent;
        if (spent < left) break;
        time = 0;
        if (!isWaiting) direction = -direction;
        isWaiting = !isWaiting && waitAtTheEnd;
    }
    return way;
}

void RotationAction::Tick(float dt, Vector3& position, Quaternion& rotation) {
    const Vector3 degrees = Advance(dt);
    if (Normalized(degrees) == Vector3()) return;
    const Quaternion turn = AngleAxis(Length(degrees), Normalized(degrees));
    // Normalized each time, or rounding errors would add up over many steps.
    rotation = glm::normalize(turn * rotation);
    if (pivot) position = *pivot + turn * (position - *pivot);
}

}  // namespace zarn::inline engine
