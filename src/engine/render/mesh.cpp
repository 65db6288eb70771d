/*
 * Turns a shape's loose triangle corners into an indexed mesh, and reuses a living mesh for an
 * equal shape. `From` looks it up by a hash of the vertex bytes, or builds one whose constructor
 * merges identical corners. `ToShape` undoes the merging, and `From` relies on that to compare a
 * found mesh with the shape.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>

namespace zarn::inline engine {
namespace {

static_assert(sizeof(MeshVertex) == 40, "Vertices are compared as bytes, so they must have no padding");

std::string_view BytesOf(std::span<const MeshVertex> vertices) {
    return {reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes()};
}

}  // namespace

MeshPtr Mesh::From(const Shape& shape) {
    // Never destroyed, because meshes kept in statics leave it at exit.
    static auto& known = *new std::unordered_map<size_t, std::weak_ptr<const Mesh>>;
    const std::string_view bytes = BytesOf(shape.Vertices());
    const size_t hash = std::hash<std::string_view>()(bytes);
    // Different shapes can share a hash, so the bytes decide.
    if (MeshPtr mesh = known[hash].lock(); mesh && BytesOf(mesh->ToShape().Vertices()) == bytes) return mesh;

    // The deleter also takes the entry out, so that dead ones do not pile up in the map.
    MeshPtr mesh(new Mesh(shape), [hash](const Mesh* dead) {
        known.erase(hash);
        delete dead;
    });
    known[hash] = mesh;
    return mesh;
}

Mesh::Mesh(const Shape& shape) : bounds_(shape.GetBounds()) {
    std::unordered_map<std::string_view, uint32_t> indexOf(shape.Vertices().size());
    for (const MeshVertex& vertex : shape.Vertices()) {
        // The keys view the shape's own vertices, since those in `vertices_` move as it grows. A
        // square of two triangles has 6 corners but keeps 4 vertices, with indices such as 0 1 2 0
        // 2 3.
        const auto [entry, isNew] = indexOf.emplace(BytesOf({&vertex, 1}), vertices_.size());
        indices_.push_back(entry->second);
        if (!isNew) continue;
        vertices_.push_back(vertex);
        // Bones below the highest that have no vertices get a radius of 0.
        if (vertex.bone >= boneRadii_.size()) boneRadii_.resize(vertex.bone + 1);
        boneRadii_[vertex.bone] = std::max(boneRadii_[vertex.bone], Length(vertex.position));
    }
}

Shape Mesh::ToShape() const {
    std::vector<MeshVertex> corners;
    corners.reserve(indices_.size());
    for (const uint32_t index : indices_) corners.push_back(vertices_[index]);
    return Shape(std::move(corners));
}

}  // namespace zarn::inline engine
