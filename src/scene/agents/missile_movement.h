#pragma once

#include <memory>

#include "engine/core/math.h"

namespace zarn::battle {

class Missile;
class MissileBehaviour;

/// How a missile moves over the ground.
class MissileMovement {
public:
    virtual ~MissileMovement() = default;

    /// At the start, and whenever something has turned the missile.
    virtual void UpdateVelocity() = 0;
    virtual void Update(float dTime) = 0;
    /// True when it turns the object itself.
    virtual bool IsUpdatingRotation() const { return false; }

protected:
    explicit MissileMovement(MissileBehaviour& behaviour);

    /// The direction times the speed, on the ground.
    Vector3 GroundVelocity() const;

    MissileBehaviour& bhvr_;
    Missile& missile_;
};

class SimpleMissileMovement : public MissileMovement {
public:
    explicit SimpleMissileMovement(MissileBehaviour& behaviour) : MissileMovement(behaviour) {}

    void UpdateVelocity() override { velocity_ = GroundVelocity(); }
    void Update(float dTime) override { MakeStep(dTime); }

protected:
    void MakeStep(float dTime) const;

    Vector3 velocity_;
};

/// Steers towards the missile's target, and hangs in the air without one.
class HomingMovement final : public SimpleMissileMovement {
public:
    /// A weapon that flies back to its thrower has to steer, whatever its definition leaves out.
    enum class Flight { Homing, Returning };

    explicit HomingMovement(MissileBehaviour& behaviour, Flight flight = Flight::Homing);

    void Update(float dTime) override;
    void FullTurnToTarget(float dTime);

private:
    bool HasTarget() const;
    Vector3 ToTarget() const;

    float turnSpeed_;  // Degrees a second.
};

/// Leaves the flight to the physics of a free body, which lets it bounce.
class RigidBodyMissileMovement final : public MissileMovement {
public:
    explicit RigidBodyMissileMovement(MissileBehaviour& behaviour);

    void UpdateVelocity() override;
    void Update(float /*dTime*/) override {}
};

/// Straight for a while, then snaking about its heading.
class WaveMissileMovement final : public SimpleMissileMovement {
public:
    explicit WaveMissileMovement(MissileBehaviour& behaviour) : SimpleMissileMovement(behaviour) {}

    void UpdateVelocity() override;
    void Update(float dTime) override;
    bool IsUpdatingRotation() const override { return true; }

private:
    float clock_ = 0;
    float frequency_ = 0;
    float amplitude_ = 0;
    float frequencyIncreaseRate_ = 0;
    float amplitudeIncreaseRate_ = 0;
    float straightMovementTime_ = 0;
};

/// Circles its owner.
class CircleMissileMovement final : public MissileMovement {
public:
    explicit CircleMissileMovement(MissileBehaviour& behaviour) : MissileMovement(behaviour) {}

    void UpdateVelocity() override;
    void Update(float dTime) override;

private:
    float angle_ = 0;  // Radians.
    float radius_ = 0;
    float angularSpeed_ = 0;
};

class MissileMovementFactory {
public:
    /// The one that the missile's definition names. Throws for an unknown name.
    static std::shared_ptr<MissileMovement> MakeMovement(MissileBehaviour& behaviour);
};

}  // namespace zarn::battle
