/*
 * Holds the level's walkable surface, answers queries on it and moves the agents each frame.
 * Queries and movement get the surface through `Surface`, which bakes it again when it is stale
 * and gives null once the level is gone. In a frame the agents are first pushed apart, which only
 * adds to their `crowding_`, and then each one steps and uses that up.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace zarn::inline engine {
namespace {

// How quickly overlapping agents drift apart, per second. Soft, so that a crowd flows instead of jittering.
constexpr float kSeparationSharpness = 12;

}  // namespace

// Defined here, where `NavMeshSurface` is complete, because the `unique_ptr` member must be able
// to delete it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Build(Owner level, NavMeshSource source) {
    NavMesh& self = Engine::Get<NavMesh>();
    self.level_ = level;
    self.source_ = std::move(source);
    self.stale_ = true;
    // Bakes at once, so that the first query doesn't bear the cost.
    self.Surface();
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    const NavMeshSurface* surface = Engine::Get<NavMesh>().Surface();
    const auto place = surface ? surface->Nearest(point, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

NavMeshHit NavMesh::Raycast(Vector3 from, Vector3 to) {
    const NavMeshSurface* surface = Engine::Get<NavMesh>().Surface();
    const auto start = surface ? surface->Nearest(from, kSnapDistance) : std::nullopt;
    // Off the mesh the result is a hit at `from` with distance 0.
    return start ? surface->Raycast(*start, to) : NavMeshHit{.position = from, .hit = true};
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    const NavMeshSurface* surface = Engine::Get<NavMesh>().Surface();
    if (!surface) return {};
    const auto start = surface->Nearest(from, kSnapDistance);
    const auto end = surface->Nearest(to, kSnapDistance);
    // Both ends must lie within the snap distance; otherwise the path is `Invalid` and has no
    // corners.
    return start && end ? surface->Path(*start, *end) : NavMeshPath();
}

NavMeshSurface* NavMesh::Surface() {
    // Checked before anything else, so a surface baked for a dead level is not handed out, though
    // it stays in memory until the next bake.
    if (!level_.IsAlive()) return nullptr;
    if (std::exchange(stale_, false)) {
        // A copy, or the obstacles' boxes would pile up in `source_` with every bake.
        NavMeshSource source = source_;
        for (const NavMeshObstacle* obstacle : obstacles_) source.walls.push_back(obstacle->WorldBounds());
        surface_ = NavMeshSurface::Bake(source);
        // Tells agents that the place they remember belongs to an earlier surface.
        ++version_;
    }
    return surface_.get();
}

void NavMesh::Animate() {
    const float deltaTime = Time::DeltaTime();
    // `Step` divides by the elapsed time, so a paused frame must not reach it.
    if (deltaTime == 0 || agents_.empty() || !Surface()) return;
    SeparateAgents(deltaTime);
    for (NavMeshAgent* agent : agents_) agent->Step(deltaTime);
}

void NavMesh::SeparateAgents(float deltaTime) {
    struct Disc {
        Vector3 centre;
        float radius;
        NavMeshAgent* agent;
    };
    std::vector<Disc> discs;
    for (NavMeshAgent* agent : agents_) {
        // Height is dropped, so agents at different heights still push each other.
        if (agent->avoidance) discs.push_back({Flattened(agent->Node().Position()), agent->radius, agent});
    }
    // Sorted along the room's length, each disc need only look at the few that follow it.
    const auto nearEdge = [](const Disc& disc) { return disc.centre.z - disc.radius; };
    std::ranges::stable_sort(discs, {}, nearEdge);
    // Halved because both agents of a pair move.
    const float share = DampFactor(kSeparationSharpness, deltaTime) / 2;
    for (auto a = discs.begin(); a != discs.end(); ++a) {
        // Later discs begin no nearer than this one, so the first to begin past the far edge ends
        // the search. A disc at z 0 with radius 0.5 stops at one whose near edge is 0.6.
        for (auto b = a + 1; b != discs.end() && nearEdge(*b) < a->centre.z + a->radius; ++b) {
            const Vector3 apart = b->centre - a->centre;
            const float reach = a->radius + b->radius;
            if (LengthSquared(apart) >= reach * reach) continue;
            const Vector3 direction = Normalized(apart);
            // Agents on the same spot have no direction between them, so a fixed one parts them.
            const Vector3 push = (direction == Vector3(0) ? kRight : direction) * ((reach - Length(apart)) * share);
            // Pushes are gathered, not applied, so each pair is measured from the same positions.
            a->agent->crowding_ -= push;
            b->agent->crowding_ += push;
        }
    }
}

}  // namespace zarn::inline engine
