#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace zarn::inline engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

/// One flat room. Only the boxes' extents in x and z count; the mesh lies at height 0.
struct NavMeshSource {
    std::vector<Bounds> floors;
    std::vector<Bounds> walls;
    float clearance = 0.375f;  ///< How far an agent's centre stays from walls and edges.
};

struct NavMeshHit {
    Vector3 position;  ///< Where the ray was stopped, else its end.
    Vector3 normal;
    float distance = 0;
    bool hit = false;
};

enum class PathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners;  ///< From the start to the end, or to as near the end as one can get.
};

/// The walkable ground of the current level, and the system that moves agents over it. Without a mesh every query
/// fails quietly.
class NavMesh final : public System {
public:
    /// A point further than this from the mesh counts as being off it.
    static constexpr float kSnapDistance = 1.5f;

    NavMesh();
    ~NavMesh() override;

    /// Replaces the mesh. It goes away with `level`.
    static void Build(Owner level, NavMeshSource source);

    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
    /// Follows the ground in a straight line until the mesh ends. From off the mesh it hits at once.
    static NavMeshHit Raycast(Vector3 from, Vector3 to);
    static NavMeshPath CalculatePath(Vector3 from, Vector3 to);

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;

    /// Null when there is no mesh. Rebuilds it first if an obstacle has changed.
    NavMeshSurface* Surface();
    void Animate() override;
    void SeparateAgents(float deltaTime);

    Owner level_;
    NavMeshSource source_;
    std::unique_ptr<NavMeshSurface> surface_;
    bool stale_ = false;
    int version_ = 0;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace zarn::inline engine
