#pragma once

#include <memory>
#include <vector>

#include "engine/render/shape.h"

namespace zarn::inline engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// A finished shape, ready to draw. It never changes.
class Mesh {
public:
    /// Equal shapes give the same mesh, and objects that share a mesh are drawn in one call.
    static MeshPtr From(const Shape& shape);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& GetBounds() const { return bounds_; }
    /// How far each bone's vertices reach. A vertex follows one bone, and is stored in that bone's space.
    const std::vector<float>& BoneRadii() const { return boneRadii_; }

    Shape ToShape() const;

private:
    explicit Mesh(const Shape& shape);

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<float> boneRadii_;
    Bounds bounds_;
};

}  // namespace zarn::inline engine
