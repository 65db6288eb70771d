/*
 * Hands meshes to the draw list with a matrix for each bone, and works out their bounds. A rigid
 * renderer uses its object's matrix throughout and caches world bounds until the object moves; a
 * skinned one takes the matrices from its bones and caches bounds in the space of its anchor.
 * `SetMesh` drops either cache.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace zarn::inline engine {
namespace {

constexpr float kRoomToMove = 1.5f;

const MaterialPtr& PlainMaterial() {
    static const MaterialPtr plain = MakeMaterial({.name = "Plain"});
    return plain;
}

}  // namespace

ModelRenderer::ModelRenderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

void ModelRenderer::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    cachedBounds_.reset();
}

void ModelRenderer::SetSharedMaterial(MaterialPtr material) {
    material_ = material ? std::move(material) : PlainMaterial();
}

Material& ModelRenderer::OwnMaterial() {
    // Copies on the first call and again after a different material was set; otherwise the same
    // copy comes back with its earlier changes.
    if (ownMaterial_ != material_) material_ = ownMaterial_ = std::make_shared<Material>(*material_);
    return *ownMaterial_;
}

Bounds MeshRenderer::WorldBounds() const {
    // The exchange stores the current version and returns the last one seen, so the bounds are
    // redone only after a move, on first use or after `SetMesh`.
    if (std::exchange(boundsVersion_, Node().PoseVersion()) != Node().PoseVersion() || !cachedBounds_) {
        cachedBounds_ = TransformBounds(GetMesh() ? GetMesh()->GetBounds() : Bounds(), Node().LocalToWorld());
    }
    return *cachedBounds_;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!GetMesh()) return;
    if (GetMesh()->BoneRadii().size() <= 1) return list.AddMesh(*this, {&Node().LocalToWorld(), 1}, true);
    list.AddMesh(*this, std::vector(GetMesh()->BoneRadii().size(), Node().LocalToWorld()), true);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Matrix4& matrix = Anchor().LocalToWorld();
    // A figure that is scaled to nothing, as when it pops in, cannot be measured yet.
    if (glm::determinant(matrix) == 0) return Bounds::Around(matrix[3], Vector3(0));
    if (updateWhenOffscreen || !cachedBounds_) cachedBounds_ = MeasureBounds();
    return TransformBounds(*cachedBounds_, matrix);
}

Bounds SkinnedMeshRenderer::MeasureBounds() const {
    Bounds bounds;
    const size_t count = GetMesh() ? std::min(bones.size(), GetMesh()->BoneRadii().size()) : 0;
    for (size_t i = 0; i < count; ++i) {
        if (!bones[i]) continue;
        const Vector3 center = Anchor().InverseTransformPoint(bones[i]->Position());
        // A radius of 0.4 gives a box that reaches 0.6 each way, whichever way the bone is turned.
        const float reach = GetMesh()->BoneRadii()[i] * kRoomToMove;
        bounds.Include(center - reach);
        bounds.Include(center + reach);
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (!GetMesh() || GetMesh()->BoneRadii().empty()) return;
    // A zero matrix collapses a part to a point, which hides it if its bone is missing, inactive
    // or beyond the list.
    std::vector matrices(GetMesh()->BoneRadii().size(), Matrix4(0));
    for (size_t i = 0; i < std::min(matrices.size(), bones.size()); ++i) {
        if (bones[i] && bones[i]->IsActiveInHierarchy()) matrices[i] = bones[i]->LocalToWorld();
    }
    list.AddMesh(*this, matrices, false);
}

GameObject& AddShape(GameObject& parent, std::string name, const Shape& shape, MaterialPtr material) {
    // A shape goes through `Mesh::From`, so equal shapes share a mesh. The result is the new
    // child, not its renderer.
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(shape, std::move(material)).Node();
}

}  // namespace zarn::inline engine
