#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

class Animator;
class CharacterActor;
class CharacterBrain;

/// Speeds are units a second, accelerations units a second squared.
struct MovementParameters {
    float baseSpeedLimit = 7;
    float boostSpeedLimit = 10;  ///< Times `boostModifier`, for `boostDuration` after a boosted jump.
    float boostModifier = 1;
    float boostDuration = 1.6f;
    float stableGroundedAcceleration = 42;
    float stableGroundedDeceleration = 55;
    float airAcceleration = 20;  ///< Low enough that a knock carries, high enough to mend a jump.
    float airDeceleration = 10;
    float overspeedDeceleration = 3;  ///< In the air, of what a pad added.
    float turnSpeed = 900;            ///< Degrees a second.

    float jumpApexHeight = 1.7f;
    float gravity = 26;  ///< Well above the world's, for a crisp jump.
    float maxFallSpeed = 30;
    float coyoteTime = 0.12f;  ///< A jump still works this long after running off an edge...
    float jumpBuffer = 0.14f;  ///< ...and when pressed this long before landing.

    float JumpSpeed() const;
    float SpeedLimit(bool boosted) const { return boosted ? boostSpeedLimit * boostModifier : baseSpeedLimit; }
    /// The velocity after `dt` of steering and falling.
    Vector3 Accelerate(Vector3 velocity, Vector2 input, bool stable, bool boosted, float dt) const;
};

struct JumpOptions {
    bool boosted = false;
    bool isUp = false;  ///< Only passed on to the listeners.
};

/// Running and jumping: turns a brain's actions into the velocity of the actor on the same object.
class NormalMovement : public Component {
public:
    NormalMovement(CharacterActor& actor, CharacterBrain& brain);

    /// Jumps now, from the ground or not.
    void Jump(JumpOptions options = {});

    Vector2 MovementInput() const;
    float BoostTimeLeft() const { return boostLeft_; }

    MovementParameters parameters;
    /// Is told "Speed", "Airborne" and "VerticalSpeed" in every frame.
    Ref<Animator> animator;
    /// Whether it was boosted, and whether upward.
    Event<bool, bool> jumpPerformed;

private:
    friend class SceneController;

    void Step(float dt);
    void Update() override;

    Ref<CharacterActor> actor_;
    Ref<CharacterBrain> brain_;
    float boostLeft_ = 0;
    float coyoteLeft_ = 0;
    float bufferLeft_ = 0;
    float airTime_ = 0;
};

}  // namespace zarn::inline engine
