#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/templates.h"

namespace zarn::inline foundation {

class PooledObject;

/// Copies of one template that are handed out and taken back instead of being built and destroyed. A pool only grows.
/// Returning a copy ends its `Lease`, so a `Leased` reference to it goes empty before anyone else takes it.
class ObjectPool final : public Component {
public:
    explicit ObjectPool(Template prefab = {}, int precreatedInstances = 0)
        : prefab(std::move(prefab)), precreatedInstances(precreatedInstances) {}

    void CreateObjects(int count);
    /// The copy returned last, or a new one, as a root of the scene.
    GameObject& GetObject(bool activate = true);
    /// Returning a copy twice does no harm. An object from elsewhere is destroyed, with a warning.
    void ReturnObject(GameObject& toReturn);
    void ReturnAll();

    size_t ActiveCount() const { return activeInstances_.size(); }
    size_t InactiveCount() const { return inactiveInstances_.size(); }

    Template prefab;
    int precreatedInstances;  ///< Made when the pool starts.

private:
    void OnStarted() override;
    GameObject& CreateObject(GameObject* parent);
    void ForgetActive(const PooledObject& pooled);

    std::vector<Ref<GameObject>> inactiveInstances_;
    std::vector<Ref<GameObject>> activeInstances_;
};

/// Marks a pool's copy and knows the way back.
class PooledObject final : public Component {
public:
    explicit PooledObject(ObjectPool& pool) : pool(pool) {}

    /// A copy that has outlived its pool is destroyed instead.
    void Return();
    /// Scaled seconds. Returning the copy sooner cancels this.
    void ReturnAfter(float delay);

    const Ref<ObjectPool> pool;
    /// Fires once the copy is inactive and back under its pool, then drops its listeners.
    Event<GameObject&> OnReturn;

private:
    friend class ObjectPool;

    void Update() override;
    void FireOnTake();
    void FireOnReturn();
    void ResetTransform();

    bool handedOut_ = false;
    size_t activeSlot_ = 0;  ///< In its pool's list of the copies handed out.
    std::optional<float> returnTime_;
    Vector3 origPosition_;
    Quaternion origRotation_;
    Vector3 origScale_;
};

}  // namespace zarn::inline foundation
