/*
 * Switching an obstacle only edits the mesh's list and marks the mesh stale; no rebuilding happens
 * in these calls.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh.h"

namespace zarn::inline engine {

Bounds NavMeshObstacle::WorldBounds() const {
    return Bounds::Around(Node().Position(), size_);
}

void NavMeshObstacle::OnEnabled() {
    NavMesh& mesh = Engine::Get<NavMesh>();
    mesh.obstacles_.push_back(this);
    mesh.stale_ = true;
}

void NavMeshObstacle::OnDisabled() {
    NavMesh& mesh = Engine::Get<NavMesh>();
    // The list holds bare pointers, so this one must go.
    std::erase(mesh.obstacles_, this);
    mesh.stale_ = true;
}

}  // namespace zarn::inline engine
