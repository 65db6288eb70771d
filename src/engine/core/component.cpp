/*
 * Keeps a component's running state in line with its own switch, its object's activity and its
 * destruction. SetEnabled and BeginDestroy both go through UpdateRunning, which fires a callback
 * only on a change.
 */
#include "engine/core/component.h"

#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace zarn::inline engine {

Component::Component(bool enabled) : node_(GameObject::receiving_), enabled_(enabled) {
    if (!node_) throw Error("A component must be made by GameObject::Add");
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // While creationOrder_ is 0, only the switch is stored and no callback runs.
    if (creationOrder_ != 0) UpdateRunning();
}

void Component::Destroy() {
    if (dying_) return;
    BeginDestroy();
    EndLifetime();
    node_->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !node_->IsActiveInHierarchy()) return {};
    return engine::StartRoutine(routines_, std::move(routine));
}

void Component::UpdateRunning() {
    const bool shouldRun = enabled_ && !dying_ && node_->IsActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callback, so a nested call compares against the new state.
    running_ = shouldRun;
    if (running_) Scene::Current().Schedule(*this);
    Guarded([&] { running_ ? OnEnabled() : OnDisabled(); });
}

void Component::BeginDestroy() {
    if (dying_) return;
    // Set first: it blocks re-entry and makes UpdateRunning deliver OnDisabled before OnDestroyed.
    dying_ = true;
    routines_.End();
    UpdateRunning();
    Guarded([&] { OnDestroyed(); });
}

}  // namespace zarn::inline engine
