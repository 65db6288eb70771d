#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/contact_listener.h"

namespace zarn::battle {

/// Hurts the hero each time it enters the trigger volume.
class Spikes final : public Component, public ContactListener {
public:
    int damage = 125;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Shuttles a blade to and fro for ever. The blade needs `Spikes` to hurt.
class RollingSaw : public Component {
public:
    Ref<GameObject> sawObject;
    Vector3 targetMovement;  ///< One leg, along this object's axes, so that a turned saw keeps to its track.
    float speed = 4;
    float initialDelay = 0;      ///< Seconds.
    float revertDelay = 0;       ///< Seconds at each end.
    bool initialRevert = false;  ///< Starts from the far end.

protected:
    virtual void Init();
    /// The blade has reached an end.
    virtual void Revert();

    bool reverted_ = false;

private:
    void OnStarted() override;
    /// `targetMovement` in the world.
    Vector3 Leg() const;
    void StartLeg(float delay);

    Vector3 home_;  ///< Where the current leg ends.
};

/// Its blade is mirrored on the way back.
class HorizontalSaw final : public RollingSaw {
private:
    void Revert() override;
};

/// Its blade turns round for the way back.
class VerticalSaw final : public RollingSaw {
private:
    void Init() override;
    void Revert() override;

    Quaternion normalRotation_;
};

}  // namespace zarn::battle
