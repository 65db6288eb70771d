/*
 * Cycles copies of a prefab between an idle list and a list of those handed out. Taking one
 * records its transform, detaches it and lists it as active; returning one unlists it, deactivates
 * it, puts it back under the pool, tells its listeners and restores the transform. The component
 * on each copy holds the flag, slot and deadline that tie it to its pool.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/time.h"

namespace zarn::inline foundation {

void ObjectPool::OnStarted() {
    if (prefab) {
        CreateObjects(precreatedInstances);
    } else {
        Console::LogError("ObjectPool " + Node().Name() + " doesn't have a prefab specified!");
    }
}

void ObjectPool::CreateObjects(int count) {
    for (int i = 0; i < count; ++i) inactiveInstances_.emplace_back(CreateObject(&Node()));
}

GameObject& ObjectPool::CreateObject(GameObject* parent) {
    GameObject& copy = prefab.Instantiate(parent, false);
    copy.Add<PooledObject>(*this);
    return copy;
}

GameObject& ObjectPool::GetObject(bool activate) {
    GameObject* copy = nullptr;
    // A copy destroyed while idle gives null here and is dropped. The pop also runs after a live
    // one is found, which takes it off the idle list.
    for (; !copy && !inactiveInstances_.empty(); inactiveInstances_.pop_back()) copy = inactiveInstances_.back().Get();
    if (!copy) copy = &CreateObject(nullptr);

    PooledObject& pooled = copy->Get<PooledObject>();
    // Runs before the detaching, so a reused copy's position is recorded while it is still under
    // the pool.
    pooled.FireOnTake();
    copy->SetParent(nullptr, Keep::Local);
    pooled.activeSlot_ = activeInstances_.size();
    activeInstances_.emplace_back(copy);
    copy->SetActive(activate);
    return *copy;
}

void ObjectPool::ReturnObject(GameObject& toReturn) {
    if (!toReturn.IsAlive()) return;
    PooledObject* pooled = toReturn.Find<PooledObject>();
    if (!pooled || pooled->pool != this) {
        Console::LogWarning(toReturn.Name() + " was returned to a pool it wasn't spawned from! Destroying.");
        toReturn.Destroy();
        return;
    }
    // Cleared before anything else, so a second return, even one made from a listener, stops here.
    if (!std::exchange(pooled->handedOut_, false)) return;

    ForgetActive(*pooled);
    toReturn.SetActive(false);
    // Deactivating can run other code, which may have destroyed the copy or this pool.
    if (!toReturn.IsAlive() || !IsAlive()) return;
    toReturn.SetParent(&Node(), Keep::Local);
    pooled->FireOnReturn();
    // Last, so that a listener that takes a copy doesn't get this one half reset.
    inactiveInstances_.emplace_back(toReturn);
}

// In a crowded fight hundreds of copies are out at once, and go back many a frame.
void ObjectPool::ForgetActive(const PooledObject& pooled) {
    const size_t slot = pooled.activeSlot_;
    // `ReturnAll` empties the list beforehand, so the slot may no longer point at this copy.
    if (slot >= activeInstances_.size() || activeInstances_[slot] != &pooled.Node()) return;
    // The last copy fills the gap, which avoids shifting the rest: with five out, returning slot 1
    // moves slot 4 there and updates its number.
    activeInstances_[slot] = std::move(activeInstances_.back());
    activeInstances_.pop_back();
    if (slot < activeInstances_.size() && activeInstances_[slot])
        activeInstances_[slot]->Get<PooledObject>().activeSlot_ = slot;
}

void ObjectPool::ReturnAll() {
    // The list is taken away first, so returns don't alter it during the loop, and copies that
    // listeners take meanwhile stay out.
    for (const Ref<GameObject>& copy : std::exchange(activeInstances_, {})) {
        if (copy) {
            ReturnObject(*copy);
        } else {
            Console::LogWarning("Returning null object to the pool of " + prefab.ObjectName() + "!");
        }
    }
}

void PooledObject::Return() {
    if (pool) {
        pool->ReturnObject(Node());
    } else {
        Node().Destroy();
    }
}

void PooledObject::ReturnAfter(float delay) {
    returnTime_ = Time::GameTime() + delay;
}

void PooledObject::Update() {
    if (returnTime_ && Time::GameTime() > *returnTime_) Return();
}

void PooledObject::FireOnTake() {
    handedOut_ = true;
    // Drops a deadline left from the previous use, which would otherwise return the copy early.
    returnTime_.reset();
    origPosition_ = Node().Position();
    origRotation_ = Node().LocalRotation();
    origScale_ = Node().LocalScale();
}

void PooledObject::FireOnReturn() {
    Guarded([this] { OnReturn.Emit(Node()); });
    OnReturn.Clear();
    Node().EndLease();
    ResetTransform();
}

void PooledObject::ResetTransform() {
    Node().SetLocalScale(origScale_);
    Node().SetPosition(origPosition_);
    Node().SetLocalRotation(origRotation_);
}

}  // namespace zarn::inline foundation
