#include "scene/runner/gateway.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "scene/runner/game_context.h"

namespace zarn::battle {

void Gateway::OnStarted() {
    if (auto* found = Node().Find<NavMeshObstacle>()) obstacle_ = Leased(*found);
    if (auto* found = Node().Find<BoxCollider>()) exitCollider_ = Leased(*found);
    SetOpened(isOpened_);
}

void Gateway::SetOpened(bool opened) {
    isOpened_ = opened;
    if (obstacle_) obstacle_->SetEnabled(!opened);
    if (closedDoor) closedDoor->SetActive(!opened);
    if (doorGlow) doorGlow->SetActive(opened);
}

void Gateway::OnTriggerEnter(Collider& other) {
    // Only the hero's own object: its weapons and pets have bodies of their own.
    const Ref<GameObject>& player = GameContext::Current().playerObject;
    if (player && &other.Node() == player.Get()) Entered.Emit();
}

}  // namespace zarn::battle
