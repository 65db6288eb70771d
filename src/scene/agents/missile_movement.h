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

private:
    Vector3 velocity_;
};

/// Steers towards the missile's target, and hangs in the air without one.
class HomingMovement final : public SimpleMissileMovement {
public:
    explicit HomingMovement(MissileBehaviour& behaviour);

    void Update(float dTime) override;
    void FullTurnToTarget(float dTime);

private:
    bool HasTarget() const;
    Vector3 ToTarget() const;

    float turnSpeed_;  // Degrees a second.
};

class MissileMovementFactory {
public:
    /// The one that the missile's definition names. Throws for an unknown name.
    static std::shared_ptr<MissileMovement> MakeMovement(MissileBehaviour& behaviour);
};

}  // namespace zarn::battle
