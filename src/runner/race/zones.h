#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/contact_listener.h"

// The trigger volumes of a course. They report to the runner of the level, whenever it has started.

namespace zarn::runner {

class RaceLevelRunner;

/// Moves the player's restore position to where the player enters it on foot.
class CheckpointZone : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Reports a finish or a fall to the game mode.
class ExitZone : public Component, public ContactListener {
public:
    enum class ExitZoneType { Finish, Fall };

    explicit ExitZone(ExitZoneType zoneType) : zoneType_(zoneType) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void HandleRival(GameObject& rival);

    ExitZoneType zoneType_;
};

/// Throws the characters that stand in it up and forward. The boosts are speeds added to a jump.
class JumpPad : public Component, public ContactListener {
public:
    /// What it adds to the velocity of a character that faces `forward` and pushes the stick along `input`.
    Vector3 Boost(Vector3 forward, Vector2 input) const;

    float upBoost = 0;
    float forwardBoost = 0;       ///< Where the character faces.
    float forwardMultiplier = 0;  ///< Where the character steers.

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace zarn::runner
