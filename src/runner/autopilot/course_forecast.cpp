/*
 * Predicts where nearby scenery and missiles will be over the next 40 steps of 0.05 seconds. The
 * constructor lists the scene's fixtures once, with the stretch of z that each may cover, so that
 * `Around` can drop the distant ones cheaply. The near ones are then played forward from their
 * present state, while missiles are looked up afresh under the cannons' barrels. What can change
 * gets 41 frames, with frame 0 being now.
 */
#include "runner/autopilot/course_forecast.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "runner/race/action_based_platform.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/missile_spawner.h"
#include "runner/race/zones.h"

namespace zarn::runner {
namespace {

constexpr float kSightAhead = 16;
constexpr float kSightBehind = 7;
// Feet may be this far below a thing's underside while the body still touches it. The reach above
// must stay larger than the rehearsal's ground snap of 0.3, or floors would be dropped before they
// can be snapped to.
constexpr Vector3 kReachBelow{0.7f, 1.8f, 0.7f};
constexpr Vector3 kReachAbove{0.7f, 0.4f, 0.7f};

CourseForecast::Frame FrameOf(const Volume& volume, const RigidPose& pose, bool present = true) {
    const Bounds box = volume.BoundsAt(pose);
    return {pose, {box.min - kReachBelow, box.max + kReachAbove}, present};
}

/// `part` moved along with something that went from one pose to another.
RigidPose Carried(const RigidPose& part, const RigidPose& from, const RigidPose& to) {
    const Quaternion turn = to.rotation * glm::conjugate(from.rotation);
    return {to.position + turn * (part.position - from.position), turn * part.rotation};
}

}  // namespace

// Looks one frame ahead, so with 41 frames `frame` may be at most 39. A thing with a single frame
// stands still, and then only its belt moves the point.
Vector3 CourseForecast::Thing::Carry(Vector3 point, int frame) const {
    const Vector3 carried = frames.size() == 1 ? point : Carried({point}, At(frame).pose, At(frame + 1).pose).position;
    return carried - point + beltVelocity * kFrameTime;
}

CourseForecast::CourseForecast() {
    for (MissileSpawner* cannon : Scene::FindAllComponents<MissileSpawner>()) cannons_.emplace_back(cannon);
    for (Collider* collider : Scene::FindAllComponents<Collider>(Inactive::Include)) {
        // Things with a rigid body are left out here; missiles are followed by `AddMissiles`.
        // Inactive colliders are kept, since a platform that is hidden now may appear within the
        // forecast.
        const GameObject& node = collider->Node();
        auto* pad = node.Find<JumpPad>();
        if (collider->Body() || (collider->IsTrigger() && !pad)) continue;

        auto* platform = node.FindInParents<ActionBasedPlatform>();
        const Bounds box = collider->WorldBounds();
        float travel = 0;
        if (platform && platform->movementAction.enabled) {
            const MovementAction& movement = platform->movementAction;
            // The bounds are widened by the most it can move along z: a direction of 1 at speed 2
            // for a cycle of 3 seconds adds 6 at both ends.
            travel += std::abs(movement.direction.z) * movement.speed * movement.cycleDuration;
        }
        if (platform && platform->rotationAction.enabled) travel += Length(box.Size()) / 2;
        fixtures_.push_back(
            {collider, platform, pad, box.min.z - travel, box.max.z + travel, collider->bounciness > 0});
    }
}

std::vector<CourseForecast::Thing> CourseForecast::Around(Vector3 position, bool foresight) const {
    std::vector<Thing> things;
    for (const Fixture& fixture : fixtures_) {
        // For a runner at z 100, this keeps what reaches above 93 and starts below 116.
        const bool near = fixture.highZ > position.z - kSightBehind && fixture.lowZ < position.z + kSightAhead;
        if (near && fixture.collider && (foresight || !fixture.hurts)) things.push_back(Follow(fixture, foresight));
    }
    if (foresight) AddMissiles(position, things);
    return things;
}

CourseForecast::Thing CourseForecast::Follow(const Fixture& fixture, bool foresight) {
    const Collider& collider = *fixture.collider;
    const RigidPose now = collider.WorldPose();
    Thing thing{.volume = collider.WorldVolume(), .pad = fixture.pad.Get(), .hurts = fixture.hurts};
    Frame frame = FrameOf(thing.volume, now, collider.IsActiveAndEnabled());
    thing.frames = {frame};
    if (!fixture.platform) return thing;

    const ActionBasedPlatform& platform = *fixture.platform;
    thing.beltVelocity = platform.SurfaceShift() / Time::kPhysicsStep;
    // Copies, so that playing the actions forward leaves the real platform as it is.
    MovementAction movement = platform.movementAction;
    RotationAction rotation = platform.rotationAction;
    VisibilityAction visibility = platform.visibilityAction;
    const bool moves = movement.enabled || rotation.enabled;
    if (!moves && !visibility.enabled) return thing;

    // The collider may sit on a child of the platform, so the platform's pose is advanced and the
    // collider's is carried along with it.
    const RigidPose start{platform.Node().Position(), platform.Node().Rotation()};
    RigidPose later = start;
    while (thing.frames.size() <= kFrames) {
        if (moves) {
            later = Act(later, movement, rotation, kFrameTime);
            frame = FrameOf(thing.volume, Carried(now, start, later), frame.present);
        }
        // Without foresight the action is not advanced, so the platform keeps its present
        // visibility throughout.
        if (foresight && visibility.Tick(kFrameTime)) frame.present = visibility.IsVisible();
        thing.frames.push_back(frame);
    }
    return thing;
}

void CourseForecast::AddMissiles(Vector3 position, std::vector<Thing>& things) const {
    for (const auto& cannon : cannons_) {
        for (const GameObject* missile : cannon->BarrelPoint().Children()) {
            const auto* collider = missile->Find<Collider>();
            if (!collider || Distance(missile->Position(), position) > kSightAhead) continue;
            Thing& thing = things.emplace_back(Thing{.volume = collider->WorldVolume(), .hurts = true});
            // Missiles are taken to fly straight on at their present velocity: at a speed of 10,
            // half a unit a frame.
            const Vector3 stride = collider->Body()->velocity * kFrameTime;
            for (RigidPose at = collider->WorldPose(); thing.frames.size() <= kFrames; at.position += stride)
                thing.frames.push_back(FrameOf(thing.volume, at));
        }
    }
}

}  // namespace zarn::runner
