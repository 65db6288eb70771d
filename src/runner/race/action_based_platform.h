#pragma once

#include "engine/character/kinematic_platform.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace zarn::runner {

/// A conveyor: it carries what stands on the platform, and never moves the platform.
struct ShipmentAction : ActionCycle {
    void Tick(float dt);

    Vector3 actionVector;  ///< The carry of the current step.
};

/// Shows and hides the platform in turns.
struct VisibilityAction : ActionCycle {
    void Start(GameObject& object);
    /// True when the platform is due to appear or vanish.
    bool Tick(float dt);
    void Tick(float dt, GameObject& object);

    bool IsVisible() const { return direction == kUp; }
    void InvertDirection() { direction = -direction; }
    void SetVisibility(GameObject& object) const { object.SetActive(IsVisible()); }
    /// Seconds until it next appears or vanishes, while enabled.
    float TimeToToggle() const { return cycleDuration - time + (isWaiting ? waitDuration : 0); }

    bool visibleOnStart = true;
};

/// A platform that moves, turns, conveys and vanishes, each by an action that is off until it is enabled.
class ActionBasedPlatform : public KinematicPlatform {
public:
    /// The ground seems to have been this far from where it is, one step ago.
    Vector3 ShipmentActionVector() const { return shipmentAction.enabled ? -shipmentAction.actionVector : Vector3(); }
    Vector3 SurfaceShift() const override { return -ShipmentActionVector(); }
    Vector3 RotationAdjustment() const override { return rotationAdjustment; }

    MovementAction movementAction;
    RotationAction rotationAction;
    ShipmentAction shipmentAction;
    VisibilityAction visibilityAction;
    Vector3 rotationAdjustment{1};

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void Tick(float dt) override;
};

/// Moves the body on its object by two actions, whether or not the race has started.
class ActionBasedActor : public Component {
public:
    MovementAction movementAction;
    RotationAction rotationAction;

private:
    void PhysicsStep() override;
};

/// Where the two actions take something in `dt`.
RigidPose Act(RigidPose pose, MovementAction& movement, RotationAction& rotation, float dt);

}  // namespace zarn::runner
