#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace zarn::inline engine {

/// Merges many renderers into a few, one for each material. Rigid meshes are frozen where they stand, in patches that
/// can still be culled; skinned ones go on following their bones.
class MeshBaker : public Component {
public:
    /// Forgets the objects. Their renderers stay off, and the merged meshes stay until the next `Apply`.
    void Clear() { sources_.clear(); }
    /// Takes the objects' mesh renderers and switches them off. Objects without one are skipped.
    void Add(const std::vector<GameObject*>& objects);
    void Apply();

    /// Replaces the merged meshes with those of all enabled rigid renderers under `root`.
    void BakeChildrenOf(const GameObject& root);

    /// The child that holds the merged renderers.
    GameObject& Result();

private:
    void MergeRigid();
    void MergeSkinned();

    std::vector<Ref<ModelRenderer>> sources_;
    Ref<GameObject> result_;
};

}  // namespace zarn::inline engine
