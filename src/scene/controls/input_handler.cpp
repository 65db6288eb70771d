/*
 * Turns points and directions from the input sources into hero movement in two ways: one handler
 * sets the navigation's direction at once, the other posts Walk events to the event keeper. Both
 * reduce a ground point to a unit direction from the hero, and both treat a point closer than 0.2
 * units as a stop.
 */
#include "scene/controls/input_handler.h"

#include "model/battle/agent.h"
#include "scene/ai/movement_utils.h"
#include "scene/ai/navigation.h"
#include "scene/runner/client_event_keeper.h"

namespace zarn::battle {

NavMeshInputHandler::NavMeshInputHandler(GameObject& player, Navigation& navigation, std::shared_ptr<Agent> hero)
    : playerTransform_(player), navigation_(&navigation), heroAgent_(std::move(hero)) {
    // An empty reference alone can't tell a navigation that was never a component from one that
    // has gone, so the flag records which it is.
    if (auto* component = dynamic_cast<Component*>(&navigation)) {
        navigationComponent_ = Ref<Component>(component);
        navigationIsComponent_ = true;
    }
}

bool NavMeshInputHandler::Steers() const {
    // A navigation component goes with the level that made it, while the pointer may still hold this handler.
    return active && heroAgent_ && heroAgent_->active && playerTransform_ &&
           (!navigationIsComponent_ || navigationComponent_);
}

void NavMeshInputHandler::OnMove(float x, float z) {
    if (!Steers()) return;
    const Vector3 here = playerTransform_->Position();
    currentDirection = {x - here.x, 0, z - here.z};
    // The limit is squared: a point 0.1 away gives 0.01, below 0.04, and stops the hero. This also
    // keeps a zero vector out of Normalized.
    if (LengthSquared(currentDirection) < SqrApproachDistance) return OnStop();
    currentDirection = Normalized(currentDirection);
    navigation_->SetDirection(currentDirection);
}

void NavMeshInputHandler::OnMove(Vector3 direction) {
    if (!Steers()) return;
    // Not normalized, since the length carries the walking speed.
    currentDirection = {direction.x, 0, direction.z};
    navigation_->SetDirection(currentDirection);
}

void NavMeshInputHandler::OnStop() {
    if (Steers()) navigation_->StopDirectedMovement();
}

void EngineInputHandler::OnMove(float x, float z) {
    DVector3 v(x - playerAgent_->pos.x, 0, z - playerAgent_->pos.z);
    if (v.SqrLength() < SqrApproachDistance) return OnStop();
    const double length = std::sqrt(v.SqrLength());
    // The length is at least 0.2 here, so the divisions are well defined.
    eventKeeper_.AddClientEvent(ClientEvent::Walk, 1, VectorUtils::PackToInts2(v.x / length, v.z / length));
}

void EngineInputHandler::OnStop() {
    eventKeeper_.AddClientEvent(ClientEvent::Walk, 0, {});
}

}  // namespace zarn::battle
