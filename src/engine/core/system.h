#pragma once

#include "engine/core/object.h"

namespace zarn::inline engine {

/// A part of the engine with state of its own: physics, tweens, widgets, the window. `Engine::Get` makes it on first
/// use, so a test pays only for what it touches. The hooks are listed in the order they come in a frame.
class System : public Object {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// Gathers what happened outside: window events, finished requests.
    virtual void Poll() {}
    /// Settles this frame's keys and touches.
    virtual void ReadInput() {}
    /// Turns them into taps and drags.
    virtual void DispatchInput() {}
    /// After the components' own step: moves bodies and characters.
    virtual void StepPhysics() {}
    virtual void DeliverContacts() {}
    /// After updates and routines, before late updates: tweens, animators, agents, particles, sounds.
    virtual void Animate() {}
    virtual void Layout() {}

    // Only while there is something to draw on.
    virtual void BeginDraw() {}
    virtual void DrawWorld() {}
    virtual void DrawOverlay() {}
    virtual void Present() {}

    /// The engine is ending and the scene is already empty. Systems are then destroyed in reverse order of creation.
    virtual void Shutdown() {}
};

}  // namespace zarn::inline engine
