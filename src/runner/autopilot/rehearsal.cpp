/*
 * Plays one plan forward through a forecast, in steps of 0.05 seconds, to learn whether the runner
 * falls or gets hit. `Try` repeats `Step`, which moves the runner and then lets `Collide` push it
 * out of things and find its ground again. That ground decides how the next step carries and
 * accelerates it. The things are held by reference, so they must outlive the rehearsal.
 */
#include "runner/autopilot/rehearsal.h"

#include "runner/race/zones.h"

namespace zarn::runner {
namespace {

constexpr float kFrameTime = CourseForecast::kFrameTime;
/// A plan is safe when the runner still stands after this long.
constexpr float kHorizon = 1.15f;
/// Lower than the start by this much is a fall, even if there is ground further down.
constexpr float kFallDepth = 4.5f;
constexpr float kGroundSnap = 0.3f;
constexpr float kHazardMargin = 0.12f;
constexpr float kLeastFloorSlope = 0.85f;

}  // namespace

Rehearsal::Rehearsal(const std::vector<Thing>& things, const CharacterActor& actor, const NormalMovement& movement)
    : things_(things),
      parameters_(movement.parameters),
      radius_(actor.Radius()),
      height_(actor.Height()),
      position_(actor.Node().Position()),
      velocity_(actor.Velocity()),
      boostLeft_(movement.BoostTimeLeft()),
      grounded_(actor.IsStable()) {
    // Finds the ground and pad the runner is on, which the first step needs. A hazard touched
    // already at the start is then forgotten, as it would count against any plan alike.
    if (grounded_) Collide();
    hit_ = false;
}

Rehearsal::Outcome Rehearsal::Try(const Plan& plan) {
    if (plan.jump) TakeOff(parameters_.JumpSpeed());
    float lastFooting = 0;
    // Worked out after the take-off: an upward speed of 10 under a gravity of 20 puts the limit
    // 4.5 + 100 / 40 = 7 below the start.
    float lowest = position_.y - kFallDepth - std::pow(std::max(0.f, velocity_.y), 2.f) / (2 * parameters_.gravity);
    Outcome outcome;
    while (frame_ < CourseForecast::kFrames && position_.y > lowest) {
        const float time = frame_ * kFrameTime;
        if (grounded_) lastFooting = time;
        if (grounded_ && time >= kHorizon) {
            outcome.position = position_;
            return outcome;
        }
        Step(time < plan.seconds || (plan.holdsInFlight && !grounded_) ? plan.stick : Vector2());
        // `hit_` stays set once it is true, so only the first hit gives the time.
        if (hit_ && !outcome.hitAt) {
            outcome.hitAt = time;
            outcome.hitInFlight = !grounded_;
        }
    }
    outcome.position = position_;
    // The fall is dated from the last moment on the ground, not from when the limit was passed.
    // Running out of frames in mid-air counts as a fall too.
    outcome.fallsAt = lastFooting;
    return outcome;
}

void Rehearsal::Step(Vector2 stick) {
    if (pad_ && grounded_) {
        TakeOff(parameters_.JumpSpeed());
        velocity_ += pad_->Boost(
            stick == Vector2() ? Normalized(Flattened(velocity_)) : Normalized(Vector3(stick.x, 0, stick.y)), stick);
        boostLeft_ = parameters_.boostDuration;
    }
    if (ground_) position_ += ground_->Carry(position_, frame_);
    const Vector3 before = velocity_;
    velocity_ = parameters_.Accelerate(velocity_, stick, grounded_, boostLeft_ > 0, kFrameTime);
    // The mean of the old and new velocity is exact for a steady acceleration.
    position_ += (before + velocity_) * (kFrameTime / 2);
    boostLeft_ -= kFrameTime;
    // Advanced before colliding, so that the moved runner meets things where they are by then.
    ++frame_;
    Collide();
}

void Rehearsal::TakeOff(float speed) {
    // The ground's motion becomes the runner's own: 0.1 a frame turns into a speed of 2. Clearing
    // `ground_` below keeps `Step` from adding it twice.
    if (ground_) velocity_ += Flattened(ground_->Carry(position_, frame_)) / kFrameTime;
    velocity_.y = speed;
    ground_ = nullptr;
    grounded_ = false;
}

void Rehearsal::Collide() {
    const bool wasGrounded = grounded_;
    ground_ = nullptr;
    pad_ = nullptr;
    for (const Thing& thing : things_) {
        const CourseForecast::Frame& frame = thing.At(frame_);
        if (frame.present && frame.reach.Contains(position_)) Touch(thing, wasGrounded);
    }
    grounded_ = ground_ != nullptr;
}

void Rehearsal::Touch(const Thing& thing, bool wasGrounded) {
    const Volume::Gap gap = GapTo(thing, radius_);
    if (thing.pad) {
        if (gap.distance < 0) pad_ = thing.pad;
        return;
    }
    if (thing.hurts) {
        // Tests a ball at the feet and one at the head.
        hit_ |= std::min(gap.distance, GapTo(thing, height_ - radius_).distance) < kHazardMargin;
        return;
    }

    const Vector3 normal = thing.At(frame_).pose.rotation * gap.normal;
    // The edge test uses the normal in the thing's own space, so the flat top of a tilted box
    // still counts as floor.
    if (normal.y > kLeastFloorSlope) {
        // The real runner can hang over an edge. Not counting on that leaves room for the model's errors.
        const bool onEdge = std::abs(gap.normal.y) > 0.01f && std::abs(gap.normal.y) < 0.999f;
        // A rising runner is never pulled back down. The snap keeps a walking runner on ground
        // that drops away slightly, while one in flight must really touch it.
        if (onEdge || velocity_.y > 0 || gap.distance > (wasGrounded && !ground_ ? kGroundSnap : 0)) return;
        // Closes the gap straight down: 0.18 along a normal with y 0.9 takes a drop of 0.2.
        position_.y -= gap.distance / normal.y;
        velocity_.y = 0;
        ground_ = &thing;
    } else if (gap.distance < 0) {
        // A slope too steep to stand on pushes sideways only, so it cannot lift the runner.
        const Vector3 wall = normal.y > 0 ? Normalized(Flattened(normal)) : normal;
        position_ -= wall * gap.distance;
        velocity_ -= wall * std::min(0.f, glm::dot(velocity_, wall));
    }
}

/// From a ball of the runner's radius at this height above its feet. The normal is in the thing's own space.
Volume::Gap Rehearsal::GapTo(const Thing& thing, float height) const {
    Volume::Gap gap = thing.volume.GapTo(thing.At(frame_).pose.ToLocal(position_ + kUp * height));
    gap.distance -= radius_;
    return gap;
}

}  // namespace zarn::runner
