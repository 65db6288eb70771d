#pragma once

#include "engine/render/mesh_baker.h"

namespace zarn::battle {

/// Merges scenery into a few meshes. Everything it takes is frozen, so keep moving things out of its roots.
class TerrainBaker final : public Component {
public:
    /// Replaces what it baked before with the meshes under `root`.
    void Bake(const GameObject& root) { Node().GetOrAdd<MeshBaker>().BakeChildrenOf(root); }
    /// Merges the meshes under its own object, for good.
    void Batch() { Node().AddChild("Batch").Add<MeshBaker>().BakeChildrenOf(Node()); }
};

}  // namespace zarn::battle
