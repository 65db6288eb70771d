#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace zarn::inline engine {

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
    float SpeedLimit() const;
    float JumpSpeed() const;

    MovementParameters parameters;
    /// Whether it was boosted, and whether upward.
    Event<bool, bool> jumpPerformed;

private:
    friend class SceneController;

    void Step(float dt);
    Vector3 Steer(Vector3 velocity, Vector3 input, float dt) const;

    Ref<CharacterActor> actor_;
    Ref<CharacterBrain> brain_;
    float boostLeft_ = 0;
    float coyoteLeft_ = 0;
    float bufferLeft_ = 0;
};

}  // namespace zarn::inline engine
