/*
 * Moves a missile's object over the ground in the manner its definition names. The factory picks
 * the movement; UpdateVelocity then prepares the state that Update steps from, so straight, wave
 * and circling flight need it before their first Update. The Missile holds direction and target
 * while the scene node holds the position, and homing writes its new heading back to the Missile.
 * With a free rigid body only the velocity is set and physics does the stepping.
 */
#include "scene/agents/missile_movement.h"

#include <cmath>
#include <stdexcept>

#include "config/cfg.h"
#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "model/battle/creature.h"
#include "model/battle/missile.h"
#include "scene/agents/missile_behaviour.h"

namespace zarn::battle {

namespace {

/// Nearer than this, a homing missile turns three times as fast, so that it cannot circle its target.
constexpr float kSqrCloseRange = 5.76f;
// At 60 frames a second this allows 360 degrees a frame, so a missile with this rate faces its
// target at once.
constexpr float kDefaultTurnSpeed = 21600;  // Degrees a second.
constexpr float kCircleHeight = 1;

const config::CfgRecord& Params(const Missile& missile) {
    return missile.def.movementParams;
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

MissileMovement::MissileMovement(MissileBehaviour& behaviour) : bhvr_(behaviour), missile_(*behaviour.missile) {}

Vector3 MissileMovement::GroundVelocity() const {
    return Vector3(static_cast<float>(missile_.direction.x), 0, static_cast<float>(missile_.direction.z)) *
           missile_.speed;
}

void SimpleMissileMovement::MakeStep(float dTime) const {
    GameObject& node = bhvr_.Node();
    node.SetPosition(node.Position() + velocity_ * dTime);
}

// With no parameters a homing missile gets a turn speed of 0 and keeps its heading, while a
// returning one gets the default and can turn back. Once the definition has any parameter, its
// turnSpeed counts for both.
HomingMovement::HomingMovement(MissileBehaviour& behaviour, Flight flight)
    : SimpleMissileMovement(behaviour),
      turnSpeed_(Params(missile_).Keys().empty()
                     ? (flight == Flight::Returning ? kDefaultTurnSpeed : 0)
                     : config::Cfg::GetFloat(Params(missile_), "turnSpeed", kDefaultTurnSpeed)) {}

bool HomingMovement::HasTarget() const {
    return missile_.target && missile_.target->active;
}

Vector3 HomingMovement::ToTarget() const {
    return Flat(ToVector3(missile_.target->pos) - bhvr_.Node().Position());
}

// Turns the heading by at most this frame's share of the turn speed, then moves along it. At 90
// degrees a second and a frame of 0.02 seconds the limit is 1.8 degrees; at a distance of 2, whose
// square 4 is under 5.76, it is 5.4.
void HomingMovement::Update(float dTime) {
    // Without a target it hangs where it is until its time runs out.
    if (!HasTarget()) return;
    const Vector3 toTarget = ToTarget();
    const Vector3 heading = Flat(ToVector3(missile_.direction));
    // A zero vector cannot be normalized, so right over the target the missile keeps its heading
    // and still moves.
    if (glm::length(toTarget) > 1e-5f && glm::length(heading) > 1e-5f) {
        const float sqrDistance = glm::dot(toTarget, toTarget);
        const float maxTurn = glm::radians(turnSpeed_) * dTime * (sqrDistance < kSqrCloseRange ? 3.0f : 1.0f);
        const Vector3 from = glm::normalize(heading);
        const Vector3 to = glm::normalize(toTarget);
        // Rounding can push the dot product just past 1, where acos has no value.
        const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
        Vector3 turned = to;
        if (angle > maxTurn) {
            // Picks the shorter way round. From (1, 0, 0) to (0, 0, -1) the term is -1, so side is
            // 1, and a positive turn about y leads from +x towards -z.
            const float side = from.x * to.z - from.z * to.x < 0 ? 1.0f : -1.0f;
            turned = glm::angleAxis(side * maxTurn, Vector3(0, 1, 0)) * from;
        }
        missile_.direction.Set(turned.x, 0, turned.z);
    }
    UpdateVelocity();
    MakeStep(dTime);
}

// Points the missile straight at the target, whatever its turn speed, so the Update that follows
// has next to no angle left to turn.
void HomingMovement::FullTurnToTarget(float dTime) {
    if (!HasTarget()) return;
    const Vector3 toTarget = ToTarget();
    if (glm::length(toTarget) > 1e-5f) {
        const Vector3 to = glm::normalize(toTarget);
        missile_.direction.Set(to.x, 0, to.z);
    }
    UpdateVelocity();
    Update(dTime);
}

RigidBodyMissileMovement::RigidBodyMissileMovement(MissileBehaviour& behaviour) : MissileMovement(behaviour) {
    const auto* body = behaviour.Node().Find<Rigidbody>();
    if (body == nullptr || body->kinematic) Console::LogError("RigidBodyMissileMovement without non-kinematic rig!");
}

void RigidBodyMissileMovement::UpdateVelocity() {
    if (auto* body = bhvr_.Node().Find<Rigidbody>()) body->velocity = GroundVelocity();
}

// Begins the wave anew, straight stretch and random draws included, whenever the missile is
// turned. A non-zero random setting replaces the fixed one, and a negative frequency mirrors the
// wave.
void WaveMissileMovement::UpdateVelocity() {
    SimpleMissileMovement::UpdateVelocity();
    const config::CfgRecord& params = Params(missile_);
    RandomSource& random = RandomSource::Shared();
    clock_ = 0;
    frequencyIncreaseRate_ = config::Cfg::GetFloat(params, "frequencyIncreaseRate");
    amplitudeIncreaseRate_ = config::Cfg::GetFloat(params, "amplitudeIncreaseRate");
    const float randomFrequency = config::Cfg::GetFloat(params, "randomFrequency");
    frequency_ = randomFrequency != 0 ? random.Range(-randomFrequency, randomFrequency)
                                      : config::Cfg::GetFloat(params, "frequency");
    const float randomAmplitude = config::Cfg::GetFloat(params, "randomAmplitude");
    amplitude_ =
        randomAmplitude != 0 ? random.Range(0.0f, randomAmplitude) : config::Cfg::GetFloat(params, "amplitude");
    straightMovementTime_ = config::Cfg::GetFloat(params, "straightMovementTime");
}

void WaveMissileMovement::Update(float dTime) {
    // The wave keeps to the frame's time, so that a paused game holds it still.
    if (dTime <= 0) return;
    clock_ += dTime;
    GameObject& node = bhvr_.Node();
    // With 0.03 seconds set and frames of 0.02 the timer goes 0.03, 0.01, -0.01, so two frames run
    // straight and the third snakes.
    if (straightMovementTime_ >= 0) {
        straightMovementTime_ -= dTime;
        if (glm::length(velocity_) > 1e-5f) node.SetForward(velocity_);
        return MakeStep(dTime);
    }
    const auto fx = static_cast<float>(missile_.direction.x);
    const auto fz = static_cast<float>(missile_.direction.z);
    const float speed = missile_.def.speed;
    // The derivative of sin(clock * frequency) * amplitude, used as the speed across the heading.
    // With amplitude 2 and frequency 3 it peaks at 6 units a second.
    const float a = std::cos(clock_ * frequency_) * amplitude_ * frequency_;
    const Vector3 step = Vector3(fx * speed - fz * a, 0, fx * a + fz * speed) * dTime;
    node.SetPosition(node.Position() + step);
    if (glm::length(step) > 1e-6f) node.SetForward(step);
    frequency_ += frequencyIncreaseRate_;
    amplitude_ += amplitudeIncreaseRate_;
}

// The definition's speed counts as radians a second here: at 3 with a radius of 5 the missile
// covers 15 units a second. A negative value circles the other way.
void CircleMissileMovement::UpdateVelocity() {
    const config::CfgRecord& params = Params(missile_);
    RandomSource& random = RandomSource::Shared();
    angle_ = static_cast<float>(random.Range(1, 360));
    radius_ = config::Cfg::GetFloat(params, "radius", 5) +
              random.Range(0.0f, config::Cfg::GetFloat(params, "radiusRandomIncrease"));
    angularSpeed_ = missile_.def.speed + random.Range(0.0f, config::Cfg::GetFloat(params, "speedRandomIncrease"));
    if (config::Cfg::GetBool(params, "randomDirection") && random.Value() < 0.5f) angularSpeed_ = -angularSpeed_;
}

// Works the place out afresh from the owner's position, so the circle follows the owner without
// drifting. With no owner the node stays put.
void CircleMissileMovement::Update(float dTime) {
    angle_ += angularSpeed_ * dTime;
    const Agent* owner = missile_.owner.Get();
    if (owner == nullptr) return;
    bhvr_.Node().SetPosition({static_cast<float>(owner->pos.x) + std::cos(angle_) * radius_, kCircleHeight,
                              static_cast<float>(owner->pos.z) + std::sin(angle_) * radius_});
}

// An empty type leaves the choice to the object's body. Homing made here is Flight::Homing, so it
// steers only if the definition has parameters.
std::shared_ptr<MissileMovement> MissileMovementFactory::MakeMovement(MissileBehaviour& behaviour) {
    const std::string& type = behaviour.missile->def.movementType;
    if (type.empty()) {
        const auto* body = behaviour.Node().Find<Rigidbody>();
        if (body != nullptr && !body->kinematic) return std::make_shared<RigidBodyMissileMovement>(behaviour);
        return std::make_shared<SimpleMissileMovement>(behaviour);
    }
    if (type == "WaveMissileMovement") return std::make_shared<WaveMissileMovement>(behaviour);
    if (type == "HomingMovement") return std::make_shared<HomingMovement>(behaviour);
    if (type == "CircleMissileMovement") return std::make_shared<CircleMissileMovement>(behaviour);
    throw std::invalid_argument("Invalid missile movement type " + type);
}

}  // namespace zarn::battle
