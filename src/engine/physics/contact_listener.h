#pragma once

#include "engine/core/math.h"

namespace zarn::inline engine {

class Collider;

/// Two solid volumes have met, as one of them sees it.
struct Collision {
    Collider& other;
    Vector3 point;
    Vector3 normal;            ///< Out of the other volume.
    Vector3 relativeVelocity;  ///< The other's less one's own, before the impact.
    Vector3 impulse;           ///< Received; zero when neither was moved by the contact.
};

/// Derive a component from this as well to hear the contacts of its object's colliders and, if the object has a body,
/// of that body's. Calls come after the physics step, nearest contact first, while the object is active; a contact is
/// dropped if an earlier call disabled either volume.
class ContactListener {
public:
    /// Both the trigger and what entered it are told. Enabling a volume again gives a fresh enter.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when the other volume was disabled, but not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace zarn::inline engine
