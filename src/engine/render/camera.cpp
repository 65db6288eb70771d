/*
 * Lists the enabled cameras with the render system and converts points between world, viewport and
 * screen. The conversions all rest on `HalfExtentAt`, and the screen ones only scale the viewport
 * ones by the pixel size. They follow the field of view or orthographic size even when
 * `customProjection` is set, which `ProjectionMatrix` alone reads.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace zarn::inline engine {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderSystem::Get().cameras_) {
        if (camera->targetTexture) continue;
        if (camera->Node().Tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::OnEnabled() {
    RenderSystem::Get().cameras_.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(RenderSystem::Get().cameras_, this);
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    // The conjugate of a unit quaternion is its inverse, so this takes off the position first and
    // then the rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Node().Rotation())), -Node().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (customProjection) return *customProjection;
    const Vector2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and 10 metres ahead, half the height is 10 * tan(30°), about 5.8 metres.
    return Vector2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ViewMatrix() * Vector4(world, 1);
    const Vector2 half = HalfExtentAt(local.z);
    // A perspective view has no extent at the camera's own depth, so the division below would fail
    // there.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / half / 2.f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.f - 1.f) * HalfExtentAt(viewport.z), viewport.z);
    return Node().Position() + Node().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 start = ScreenToWorldPoint({screen, nearClip});
    return {start, Normalized(ScreenToWorldPoint({screen, farClip}) - start)};
}

}  // namespace zarn::inline engine
