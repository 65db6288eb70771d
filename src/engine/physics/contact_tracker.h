#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/physics/collider.h"

namespace zarn::inline engine {

/// Two volumes that touch in one step, as the first sees it.
struct ContactPair {
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    float fraction = 1;  ///< How far into the step they met.
    Vector3 point;
    Vector3 normal;
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::pair<Owner, Owner> enablings;
    size_t order = 0;

    /// False once either volume has been disabled, even if it was enabled again.
    bool IsValid() const { return enablings.first.IsAlive() && enablings.second.IsAlive(); }
};

/// Compares each step's touches with the last one's, and tells the listeners what began, lasts and ended.
class ContactTracker {
public:
    /// Only the first report of a pair in a step counts.
    void Add(const ColliderProxy& first, const ColliderProxy& second, ContactPair touch);
    void Deliver();

private:
    using Touches = std::map<std::pair<uint64_t, uint64_t>, ContactPair>;

    Touches current_;
    Touches previous_;
};

}  // namespace zarn::inline engine
