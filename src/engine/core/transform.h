#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zarn::inline engine {

/// A position, rotation and scale relative to a parent, with the world values worked out when first asked for.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return World().rotation; }
    /// Approximate under a parent that is both turned and unevenly scaled.
    Vector3 WorldScale() const { return World().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    /// A zero direction changes nothing.
    void SetForward(Vector3 direction);
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees))); }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Changes whenever the world values may have, so that a system can skip what stands still.
    uint32_t PoseVersion() const { return World().version; }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(const Transform* parent, bool keepWorldValues);
    void InvalidateWorld();
    virtual void InvalidateChildren() = 0;

private:
    struct WorldValues {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
        uint32_t version = 0;
    };

    const WorldValues& World() const {
        if (worldIsStale_) UpdateWorld();
        return world_;
    }
    void UpdateWorld() const;

    const Transform* parentTransform_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1};
    mutable WorldValues world_;
    mutable bool worldIsStale_ = true;  // When set, it is set on every descendant too.
};

}  // namespace zarn::inline engine
