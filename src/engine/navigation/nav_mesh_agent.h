#pragma once

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace zarn::inline engine {

/// Walks its object over the navigation mesh. It never turns the object or changes its height, and anyone may move the
/// object meanwhile. While disabled it has no path and does not move.
class NavMeshAgent final : public Component {
public:
    explicit NavMeshAgent(bool enabled = true) : Component(enabled) {}

    /// Walks there, or as near as it can get. False when either end is off the mesh.
    bool SetDestination(Vector3 point);
    void ResetPath();
    bool HasPath() const { return destination_.has_value(); }
    /// Of the last frame's walking.
    Vector3 Velocity() const { return velocity_; }

    /// Moves now, sliding along walls.
    void Move(Vector3 offset);
    /// Jumps to the mesh's nearest point and drops the path. False when there is none nearby.
    bool Warp(Vector3 point);

    bool IsOnNavMesh();
    NavMeshPath CalculatePath(Vector3 to) const { return NavMesh::CalculatePath(Node().Position(), to); }
    NavMeshHit Raycast(Vector3 to) const { return NavMesh::Raycast(Node().Position(), to); }

    float speed = 3.5f;  ///< Units a second.
    float radius = 0.5f;
    float stoppingDistance = 0;
    bool avoidance = true;   ///< Keeps its radius clear of other agents that do the same.
    bool isStopped = false;  ///< Stands still but keeps its path.

private:
    friend class NavMesh;

    void OnEnabled() override;
    void OnDisabled() override;

    /// The mesh, once `place_` and the path agree with it and with the object's position; null when off it.
    const NavMeshSurface* Locate();
    void Plan(const NavMeshSurface& surface);
    Vector3 Walk(float deltaTime);
    void Step(float deltaTime);
    void Place(NavMeshSurface::Place place);

    std::optional<NavMeshSurface::Place> place_;
    int meshVersion_ = 0;
    std::optional<Vector3> destination_;
    std::vector<Vector3> corners_;  // The next one last.
    float planAge_ = 0;
    Vector3 velocity_;
    Vector3 crowding_;
};

}  // namespace zarn::inline engine
