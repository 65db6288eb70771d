#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh.h"

namespace zarn::inline engine {

/// A baked mesh and its queries. The only class that knows the navigation library.
class NavMeshSurface {
public:
    /// A point on the mesh with the polygon that holds it.
    struct Place {
        uint32_t polygon;
        Vector3 point;
    };

    /// Null when nothing is walkable.
    static std::unique_ptr<NavMeshSurface> Bake(const NavMeshSource& source);
    ~NavMeshSurface();

    std::optional<Place> Nearest(Vector3 point, float maxDistance) const;
    /// Goes towards `to`, sliding along the mesh's edges.
    Place Slide(Place from, Vector3 to) const;
    NavMeshHit Raycast(Place from, Vector3 to) const;
    NavMeshPath Path(Place from, Place to) const;

private:
    struct Library;
    explicit NavMeshSurface(std::unique_ptr<Library> library);

    std::unique_ptr<Library> library_;
};

}  // namespace zarn::inline engine
