#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace zarn::inline engine {

/// Draws a mesh with a material. Without a material it shows the mesh's own colours, lit and solid.
class ModelRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

    /// Never null.
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material);
    /// A copy that only this renderer uses, to be changed at will.
    Material& OwnMaterial();

    /// Laid over the lit colour by its opacity: a white blink on a hit, blue while frozen.
    Color overlay = kClear;

protected:
    ModelRenderer(MeshPtr mesh, MaterialPtr material);

    /// What `WorldBounds` has worked out so far.
    mutable std::optional<Bounds> cachedBounds_;

private:
    MeshPtr mesh_;
    MaterialPtr material_;
    std::shared_ptr<Material> ownMaterial_;
};

/// A rigid mesh: `object.Add<MeshRenderer>(Shape::Block({4, 1, 4}, 0.1f, 0xFFB84D))`.
class MeshRenderer : public ModelRenderer {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {})
        : ModelRenderer(std::move(mesh), std::move(material)) {}
    explicit MeshRenderer(const Shape& shape, MaterialPtr material = {})
        : MeshRenderer(Mesh::From(shape), std::move(material)) {}

    Bounds WorldBounds() const override;

private:
    void Submit(DrawList& list) const override;

    mutable uint32_t boundsVersion_ = 0;
};

/// A mesh whose parts follow bones. The part of a missing or inactive bone is hidden. It takes no shadows.
class SkinnedMeshRenderer : public ModelRenderer {
public:
    explicit SkinnedMeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {})
        : ModelRenderer(std::move(mesh), std::move(material)) {}

    Bounds WorldBounds() const override;
    /// Fits the bounds to the bones as they stand, with room to move. They then travel with the root bone.
    void RecalculateBounds() { cachedBounds_ = MeasureBounds(); }

    std::vector<Ref<GameObject>> bones;
    Ref<GameObject> rootBone;  ///< The renderer's own object when empty.
    /// Fits the bounds in every frame, for bones that stray far from the root.
    bool updateWhenOffscreen = false;

private:
    void Submit(DrawList& list) const override;
    const GameObject& Anchor() const { return rootBone ? *rootBone : Node(); }
    Bounds MeasureBounds() const;
};

/// Makes a child of `parent` that shows a shape.
GameObject& AddShape(GameObject& parent, std::string name, const Shape& shape, MaterialPtr material = {});

}  // namespace zarn::inline engine
