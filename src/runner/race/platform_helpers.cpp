/*
 * Small components that set up, speed up or accompany moving objects. Two of them write to the
 * ActionBasedPlatform on their own object, which must therefore be there; the others play a sound
 * or copy a position.
 */
#include "runner/race/platform_helpers.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "foundation/numbers/floats.h"

namespace zarn::runner {

Routine ActionBasedPlatformSpeedModifier::ChangeSpeed() {
    co_await InitialSpeedUp(initialDelay);
    auto& platform = Node().Get<ActionBasedPlatform>();
    while (iterations > 0) {
        co_await Seconds(period);
        // A period counts even if both actions are disabled and nothing is added.
        --iterations;
        if (platform.movementAction.enabled) platform.movementAction.speed += speedDelta;
        if (platform.rotationAction.enabled) platform.rotationAction.speed += speedDelta;
    }
}

Routine ActionBasedPlatformSpeedModifier::InitialSpeedUp(float delay) {
    if (delay < Floats::Epsilon) co_return;
    auto& platform = Node().Get<ActionBasedPlatform>();
    const double end = Time::PreciseGameTime() + delay;
    // Stops the platform and remembers its speed as equal shares. Speed 6 with a delay of 3 and a
    // period of 1 comes back as 2, 4, 6.
    const float movementDelta = std::exchange(platform.movementAction.speed, 0) * period / delay;
    const float rotationDelta = std::exchange(platform.rotationAction.speed, 0) * period / delay;
    while (Time::PreciseGameTime() < end) {
        co_await Seconds(period);
        platform.movementAction.speed += movementDelta;
        platform.rotationAction.speed += rotationDelta;
    }
}

MovingCylinderAutoSetup::MovingCylinderAutoSetup(const GameObject& rail, const GameObject* target, float speed) {
    // The rail's position is taken as its middle, so twice the way there leads to the far end:
    // from 1 with the rail at 5, the way is 8 and ends at 9.
    const Vector3 way = target ? target->Position() - Node().Position() : 2.f * (rail.Position() - Node().Position());
    auto& platform = Node().Get<ActionBasedPlatform>();
    platform.rotationAction.enabled = false;
    MovementAction& movement = platform.movementAction;
    movement.enabled = true;
    movement.infiniteDuration = false;
    // One cycle covers the way exactly once: 8 units at speed 4 take 2 seconds. The speed must not
    // be 0.
    movement.cycleDuration = Length(way) / speed;
    movement.speed = speed;
    movement.direction = Normalized(way);
}

void PlaySoundOnDestroy::OnDestroyed() {
    constexpr float kVolume = 100;
    Audio::PlayAt(soundKey_, Node().Position(), kVolume);
}

// Copies the position alone, so the object keeps its own rotation. Without a target it stays where
// it was, unless it is told to switch off.
void ObjectFollower::LateUpdate() {
    if (target_) {
        Node().SetPosition(target_->Position());
    } else if (disableIfNoTarget) {
        Node().SetActive(false);
    }
}

}  // namespace zarn::runner
