#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace zarn::inline engine {

class GameObject;

/// A piece of behaviour on a scene object. Make one with `GameObject::Add`, and override the callbacks it needs.
/// The callbacks are listed in the order they come; an exception ends only the one it is thrown in.
class Component : public Object {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is on. Already valid in the constructor.
    GameObject& Node() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone.
    void Destroy();

    /// The routine stops when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.Renew(); }

protected:
    /// Pass `false` to be added disabled.
    explicit Component(bool enabled = true);

    /// Inside `Add`, even on an inactive object.
    virtual void OnCreated() {}
    /// At every activation.
    virtual void OnEnabled() {}
    /// Once, when first enabled: deferred, but before any physics step or update of its own.
    virtual void OnStarted() {}
    /// Synchronously, and also just before `OnDestroyed`.
    virtual void OnDisabled() {}
    /// References to the object and its other components still hold.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPaused(bool /*paused*/) {}
    /// The object has a new parent, or a new place among its siblings.
    virtual void OnParentChanged() {}
    /// A child was added, removed, moved, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend class Scene;

    enum Tick : uint8_t { kPhysicsStep, kUpdate, kLateUpdate, kBeforeDraw, kTickCount };

    // A component that doesn't override one of these drops out of its list at the first call, so thousands of passive
    // components cost nothing. They are private because an override that called them would drop out as well.
    virtual void PhysicsStep() { wantsTick_[kPhysicsStep] = false; }
    virtual void Update() { wantsTick_[kUpdate] = false; }
    virtual void LateUpdate() { wantsTick_[kLateUpdate] = false; }
    /// After layout, in every frame, whether or not there is a screen.
    virtual void BeforeDraw() { wantsTick_[kBeforeDraw] = false; }

    /// Calls `OnEnabled` or `OnDisabled` if the switches now say otherwise than `running_`.
    void UpdateRunning();
    void BeginDestroy();

    GameObject* node_;
    Lifetime routines_;
    uint64_t creationOrder_ = 0;
    bool enabled_;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool wantsTick_[kTickCount] = {true, true, true, true};
    bool listed_[kTickCount] = {};
};

}  // namespace zarn::inline engine
