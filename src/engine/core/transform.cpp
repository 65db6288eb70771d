/*
 * Keeps local values and works out world ones on demand. A local setter marks the world values
 * stale here and below; the next read refreshes them, asking the parent first, so the work climbs
 * only to the nearest fresh ancestor. World setters convert to the parent's space and go through
 * the local setters.
 */
#include "engine/core/transform.h"

namespace zarn::inline engine {
namespace {

// Divides axis by axis, keeping the fallback's value where the divisor is 0.
Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    InvalidateWorld();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    InvalidateWorld();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parentTransform_ ? parentTransform_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // The conjugate is the inverse only of a unit quaternion, so rotations must stay normalized.
    SetLocalRotation(parentTransform_ ? glm::conjugate(parentTransform_->Rotation()) * rotation : rotation);
}

void Transform::SetForward(Vector3 direction) {
    if (Normalized(direction) != Vector3(0)) SetRotation(LookRotation(direction));
}

// Undoes the ancestors from the root down, then this object's position, rotation and scale in that
// order, the reverse of how they were applied.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentTransform_ ? parentTransform_->InverseTransformPoint(world) : world;
    return DivideOr(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, Vector3(0));
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldValues) {
    if (!keepWorldValues) {
        parentTransform_ = parent;
        InvalidateWorld();
        return;
    }
    // Must be read before the parent changes, as it is worked out through the old one.
    const WorldValues before = World();
    SetParentTransform(parent, false);
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    // A world scale of 2 under a parent of scale 4 becomes 0.5 locally.
    SetLocalScale(parent ? DivideOr(before.scale, parent->WorldScale(), localScale_) : before.scale);
}

void Transform::InvalidateWorld() {
    // Descendants of a stale transform are stale already, so the walk can end here. `UpdateWorld`
    // keeps this true by refreshing the parent before the child.
    if (worldIsStale_) return;
    worldIsStale_ = true;
    InvalidateChildren();
}

void Transform::UpdateWorld() const {
    const Matrix4 local = ComposeMatrix(localPosition_, localRotation_, localScale_);
    // Rises once per refresh, however many setters ran since the last one.
    const uint32_t version = world_.version + 1;
    if (parentTransform_) {
        const WorldValues& parent = parentTransform_->World();
        world_ = {parent.matrix * local, parent.rotation * localRotation_, parent.scale * localScale_, version};
    } else {
        world_ = {local, localRotation_, localScale_, version};
    }
    worldIsStale_ = false;
}

}  // namespace zarn::inline engine
