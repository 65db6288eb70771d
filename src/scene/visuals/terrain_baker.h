#pragma once

#include <vector>

#include "engine/render/mesh_baker.h"

namespace zarn::battle {

/// Merges a level's scenery into a few meshes, one for each material. What moves (saw blades, drifting water, bodies)
/// keeps its own renderer, and so does whatever was switched off.
class TerrainBaker final : public Component {
public:
    /// Gives back the renderers of the last bake, which pooled scenery needs when it comes again, and merges those
    /// under `root` that keep still.
    void Bake(const GameObject& root);
    /// Merges the meshes under its own object, for good.
    void Batch() { Node().AddChild("Batch").Add<MeshBaker>().BakeChildrenOf(Node()); }

    /// Whether a renderer on this object can be frozen where it stands.
    static bool KeepsStill(const GameObject& object);

private:
    std::vector<Ref<ModelRenderer>> taken_;
};

}  // namespace zarn::battle
