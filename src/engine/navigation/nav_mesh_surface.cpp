/*
 * Bakes boxes of floor and wall into a flat navigation mesh with Recast and answers queries on it
 * through Detour. Baking fills square cells, takes the clearance off their edges, traces outlines
 * and splits them into polygons, which become one Detour tile. A query starts from a Place, whose
 * polygon tells Detour where to begin; Nearest makes one from a bare point, and Slide returns the
 * next.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>
#include <array>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr float kCell = 0.125f;        // Divides a tile evenly, so walls land on cell borders.
constexpr int kHeadroomCells = 3;      // The least the library accepts; the room is flat.
constexpr float kOutlineError = 1.1f;  // Cells by which an edge may stray when it is straightened.
constexpr int kMaxPolygons = 128;      // Along one path.
constexpr int kSearchNodes = 1024;

// Recast's objects must go back through its own free functions, also when Require throws halfway.
template <class T>
using Allocated = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Error("Could not build the navigation mesh");
}

bool Covers(const std::vector<Bounds>& boxes, float x, float z) {
    return std::ranges::any_of(
        boxes, [=](const Bounds& b) { return x > b.min.x && x < b.max.x && z > b.min.z && z < b.max.z; });
}

Bounds Extent(const std::vector<Bounds>& floors) {
    Bounds extent = floors.front();
    for (const Bounds& floor : floors) {
        extent.Include(floor.min);
        extent.Include(floor.max);
    }
    // The ground is the top of the first cell, at height 0.
    return {{extent.min.x, -kCell, extent.min.z}, {extent.max.x, 1, extent.max.z}};
}

void FillGround(rcContext& context, const NavMeshSource& source, rcCompactHeightfield& ground) {
    const Bounds extent = Extent(source.floors);
    int width = 0, depth = 0;
    rcCalcGridSize(&extent.min.x, &extent.max.x, kCell, &width, &depth);
    const Allocated<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &extent.min.x, &extent.max.x, kCell, kCell));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            // A cell counts by its centre. A floor from 0 to 1 has 8 cells, centred from 0.0625 to
            // 0.9375; a wall from 0.5 to 1 leaves the first four.
            const Vector3 centre = extent.min + Vector3(x + 0.5f, 0, z + 0.5f) * kCell;
            if (!Covers(source.floors, centre.x, centre.z) || Covers(source.walls, centre.x, centre.z)) continue;
            Require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, ground));
    // The rims of floors are eroded as well as the borders of walls. A clearance of 0.5 takes 4
    // cells off each edge. Regions are built from what is left, so this comes first.
    Require(rcErodeWalkableArea(&context, RoundToInt(source.clearance / kCell), ground));
}

Allocated<rcPolyMesh> BuildPolygons(const NavMeshSource& source) {
    rcContext context(false);
    const Allocated<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Allocated<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Allocated<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    FillGround(context, source, *ground);
    Require(rcBuildRegionsMonotone(&context, *ground, 0, 0, 0));
    Require(rcBuildContours(&context, *ground, kOutlineError, 0, *contours));
    // When erosion leaves nothing, the mesh stays empty with npolys 0, which Bake turns into null.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

// The result points into the polygon mesh without copying it, so the mesh must live until the tile
// data is made.
dtNavMeshCreateParams Describe(rcPolyMesh& polygons) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // The default filter skips polygons without flags.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    // Vertices are stored in whole cells from bmin, so this must be the cell size of the height
    // field.
    params.cs = params.ch = kCell;
    return params;
}

}  // namespace

// The query keeps a pointer to the mesh, so both stay at one heap address, and the query, declared
// later, is destroyed first.
struct NavMeshSurface::Library {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMeshSurface::NavMeshSurface(std::unique_ptr<Library> library) : library_(std::move(library)) {}
NavMeshSurface::~NavMeshSurface() = default;

std::unique_ptr<NavMeshSurface> NavMeshSurface::Bake(const NavMeshSource& source) {
    if (source.floors.empty()) return nullptr;
    const auto polygons = BuildPolygons(source);
    if (polygons->npolys == 0) return nullptr;

    dtNavMeshCreateParams params = Describe(*polygons);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    auto library = std::make_unique<Library>();
    // The flag makes the mesh the owner of the data, which it frees with the tile.
    Require(dtStatusSucceed(library->mesh.init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(library->query.init(&library->mesh, kSearchNodes)));
    return std::unique_ptr<NavMeshSurface>(new NavMeshSurface(std::move(library)));
}

std::optional<NavMeshSurface::Place> NavMeshSurface::Nearest(Vector3 point, float maxDistance) const {
    const Vector3 centre = Flattened(point), reach(maxDistance);
    Place place{};
    library_->query.findNearestPoly(&centre.x, &reach.x, &library_->filter, &place.polygon, &place.point.x);
    place.point.y = 0;
    // Detour searches a box, so its corners are cut off here: with a limit of 1, a point 0.9 away
    // along both x and z is found, but lies 1.27 away and is refused. Polygon 0 means nothing was
    // found.
    if (place.polygon == 0 || Distance(centre, place.point) > maxDistance) return std::nullopt;
    return place;
}

NavMeshSurface::Place NavMeshSurface::Slide(Place from, Vector3 to) const {
    std::array<dtPolyRef, 16> visited{};
    int count = 0;
    Vector3 end;
    to.y = 0;
    library_->query.moveAlongSurface(from.polygon, &from.point.x, &to.x, &library_->filter, &end.x, visited.data(),
                                     &count, static_cast<int>(visited.size()));
    // Polygons are listed in the order crossed, so the last goes with the end point. With none
    // listed, the start is kept.
    return count > 0 ? Place{visited[count - 1], Flattened(end)} : from;
}

NavMeshHit NavMeshSurface::Raycast(Place from, Vector3 to) const {
    to.y = 0;
    dtRaycastHit ray{};
    library_->query.raycast(from.polygon, &from.point.x, &to.x, &library_->filter, 0, &ray);
    // Detour gives the hit as a fraction of the way, or a huge number when no wall is met. From x
    // 0 to 4, a fraction of 0.25 ends at x 1.
    const bool stopped = ray.t <= 1;
    const Vector3 end = stopped ? Lerp(from.point, to, ray.t) : to;
    const Vector3 normal = stopped ? Vector3(ray.hitNormal[0], 0, ray.hitNormal[2]) : Vector3(0);
    return {end, normal, Distance(from.point, end), stopped};
}

NavMeshPath NavMeshSurface::Path(Place from, Place to) const {
    // The search is by polygon, and may bend a path that could be straight.
    if (!Raycast(from, to.point).hit) return {PathStatus::Complete, {from.point, to.point}};

    const dtNavMeshQuery& query = library_->query;
    std::array<dtPolyRef, kMaxPolygons> corridor;
    int length = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &library_->filter, corridor.data(), &length,
                   kMaxPolygons);
    if (length == 0) return {};

    std::array<float, 3 * kMaxPolygons> corners;
    int count = 0;
    query.findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, corners.data(), nullptr, nullptr,
                           &count, kMaxPolygons);
    // If the goal cannot be reached, the corridor leads to the nearest polygon found, and a
    // corridor longer than kMaxPolygons is cut short. Its last polygon therefore tells whether the
    // path is whole.
    NavMeshPath path{corridor[length - 1] == to.polygon ? PathStatus::Complete : PathStatus::Partial};
    for (int i = 0; i < count; ++i) path.corners.emplace_back(corners[3 * i], 0, corners[3 * i + 2]);
    return path;
}

}  // namespace zarn::inline engine
