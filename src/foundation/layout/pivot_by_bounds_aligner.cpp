/*
 * Merges the world boxes of all components of one kind under an object, then either shifts the
 * children to centre that box on the pivot or draws it as a cube.
 */
#include "foundation/layout/pivot_by_bounds_aligner.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/vorla_utils.h"

namespace zarn::inline foundation {
namespace {

/// A point at the origin when the object holds nothing of the kind.
template <class Kind>
Bounds BoundsOf(const GameObject& object) {
    std::vector<Bounds> boxes;
    for (const Kind* component : object.FindAllInChildren<Kind>()) boxes.push_back(component->WorldBounds());
    Bounds all;
    VorlaUtils::GetBoundsSize(all.min, all.max, boxes);
    return all;
}

template <class Kind>
void AlignChildsByBoundsCenter(GameObject& object) {
    // With the object at the origin, the box's world centre is also its offset from the pivot.
    object.SetPosition(Vector3(0));
    const Vector3 center = Flattened(BoundsOf<Kind>(object).Center());
    // A box from x 2 to x 6 has its centre at 4, so each child moves by -4. With no components the
    // centre is the origin and nothing moves.
    for (GameObject* child : object.Children()) child->Translate(-center);
}

void DrawCubeByBounds(GameObject& canvas, uint32_t rgb, const Bounds& bounds) {
    // A cube with sides of 1 lets the box's size serve directly as its scale. This relies on the
    // parent being unscaled, as the new root in `DrawBounds` is.
    GameObject& cube = AddShape(canvas, "Cube", Shape::Box(Vector3(1), rgb));
    cube.SetPosition(bounds.Center());
    cube.SetLocalScale(bounds.Size());
}

}  // namespace

void PivotByBoundsAligner::AlignChildsByCollidersCenter() {
    AlignChildsByBoundsCenter<Collider>(Node());
}

void PivotByBoundsAligner::AlignChildsBySpriteRendersCenter() {
    AlignChildsByBoundsCenter<SpriteRenderer>(Node());
}

void PivotByBoundsAligner::AlignChildsByMeshRendersCenter() {
    AlignChildsByBoundsCenter<MeshRenderer>(Node());
}

// Each call creates another root, and later changes to the flags or the object do not alter it.
GameObject& PivotByBoundsAligner::DrawBounds() const {
    GameObject& boxes = GameObject::Create(Node().Name() + " bounds");
    if (drawCollidersBounds) DrawCubeByBounds(boxes, 0xFF0000, BoundsOf<Collider>(Node()));
    if (drawSpriteRendersBounds) DrawCubeByBounds(boxes, 0x00FFFF, BoundsOf<SpriteRenderer>(Node()));
    if (drawMeshRendersBounds) DrawCubeByBounds(boxes, 0xFF00FF, BoundsOf<MeshRenderer>(Node()));
    return boxes;
}

}  // namespace zarn::inline foundation
