/*
 * Walks one agent along a planned path over the mesh. `Locate` comes before any planning or
 * sliding, since both start from the `place_` it brings up to date. Each frame `NavMesh` calls
 * `Step`, which plans again at intervals, gets a stride from `Walk`, adds the push from other
 * agents and slides the sum along the surface. `Place` keeps `place_` and the object's x and z
 * together; the object's height is left alone.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/engine.h"

namespace zarn::inline engine {
namespace {

constexpr float kReplanSeconds = 0.25f;  // Pushes take an agent off its line, perhaps to behind a corner.
constexpr float kSamePlace = 1e-3f;

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 point) {
    const NavMeshSurface* surface = Locate();
    if (!surface) return false;
    // Set before `Plan`, which reads it and clears it again if there is no path.
    destination_ = point;
    Plan(*surface);
    return HasPath();
}

void NavMeshAgent::ResetPath() {
    destination_.reset();
    corners_.clear();
}

void NavMeshAgent::Move(Vector3 offset) {
    if (const NavMeshSurface* surface = Locate()) Place(surface->Slide(*place_, place_->point + offset));
}

bool NavMeshAgent::Warp(Vector3 point) {
    const std::optional<Vector3> ground = NavMesh::SamplePosition(point, NavMesh::kSnapDistance);
    if (!ground) return false;
    ResetPath();
    // `place_` is left as it was; the next `Locate` notices the move and looks it up anew.
    Node().SetPosition({ground->x, point.y, ground->z});
    return true;
}

bool NavMeshAgent::IsOnNavMesh() {
    return Locate() != nullptr;
}

void NavMeshAgent::OnEnabled() {
    Engine::Get<NavMesh>().agents_.push_back(this);
}

void NavMeshAgent::OnDisabled() {
    std::erase(Engine::Get<NavMesh>().agents_, this);
    // The destination goes too, so an agent enabled again stands still until it gets a new one.
    ResetPath();
    velocity_ = {};
}

// Gives null when the agent is disabled, or when there is no mesh or none near enough. Otherwise
// `place_` is set and fits the returned surface.
const NavMeshSurface* NavMeshAgent::Locate() {
    NavMesh& mesh = Engine::Get<NavMesh>();
    const NavMeshSurface* surface = IsActiveAndEnabled() ? mesh.Surface() : nullptr;
    if (!surface) return nullptr;

    // Must follow the call to `Surface`, which may bake and raise the version.
    const bool meshChanged = std::exchange(meshVersion_, mesh.version_) != mesh.version_;
    const Vector3 position = Flattened(Node().Position());
    // A larger gap means the object was moved by something other than `Place`.
    if (!meshChanged && place_ && Distance(place_->point, position) < kSamePlace) return surface;

    place_ = surface->Nearest(position, NavMesh::kSnapDistance);
    if (!place_) return nullptr;
    Place(*place_);
    // The old corners were planned from another place or on another surface.
    if (destination_) Plan(*surface);
    return surface;
}

// Needs both `place_` and `destination_` to be set.
void NavMeshAgent::Plan(const NavMeshSurface& surface) {
    planAge_ = 0;
    const auto end = surface.Nearest(*destination_, NavMesh::kSnapDistance);
    const NavMeshPath path = end ? surface.Path(*place_, *end) : NavMeshPath();
    // This drops the destination as well, so a failed plan is not tried again each interval.
    if (path.corners.empty()) return ResetPath();
    // Stored backwards, so the next corner is at the back and can be popped cheaply.
    corners_.assign(path.corners.rbegin(), path.corners.rend());
}

// Returns this frame's own movement and drops the corners it reaches. The stopping distance counts
// only for the last corner, so an agent doesn't halt at a turn along the way.
Vector3 NavMeshAgent::Walk(float deltaTime) {
    while (!corners_.empty() && Distance(place_->point, corners_.back()) <= kSamePlace) corners_.pop_back();
    if (corners_.empty() || (corners_.size() == 1 && Distance(place_->point, corners_.back()) <= stoppingDistance)) {
        ResetPath();
        return {};
    }
    const float stride = speed * deltaTime;
    // A corner within this stride counts as turned, or a jostled agent would never reach it exactly.
    if (corners_.size() > 1 && Distance(place_->point, corners_.back()) <= stride) {
        // At speed 4 over 0.05 s the stride is 0.2. A corner 0.15 away is reached and dropped, and
        // the remaining 0.05 is not spent.
        const Vector3 corner = corners_.back();
        corners_.pop_back();
        return corner - place_->point;
    }
    return ClampLength(corners_.back() - place_->point, stride);
}

void NavMeshAgent::Step(float deltaTime) {
    // Taken before the early return, so that pushes don't build up while the agent is off the
    // mesh.
    const Vector3 crowding = std::exchange(crowding_, {});
    velocity_ = {};
    const NavMeshSurface* surface = Locate();
    if (!surface) return;
    if (destination_ && (planAge_ += deltaTime) >= kReplanSeconds) Plan(*surface);

    // `destination_` is tested again because `Locate` or `Plan` may just have cleared it.
    const Vector3 stride = destination_ && !isStopped ? Walk(deltaTime) : Vector3(0);
    // Counts only the agent's own stride, not the push from the crowd.
    velocity_ = stride / deltaTime;
    // One slide for the sum, so the mesh's limits apply to the push as well.
    if (stride + crowding != Vector3(0)) Place(surface->Slide(*place_, place_->point + stride + crowding));
}

void NavMeshAgent::Place(NavMeshSurface::Place place) {
    place_ = place;
    Node().SetPosition({place.point.x, Node().Position().y, place.point.z});
}

}  // namespace zarn::inline engine
