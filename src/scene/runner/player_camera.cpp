/*
 * Moves the main camera after the hero in the late update and fits an orthographic camera to the
 * screen. The first frame with a hero centres the view; after that, the hero's movement since the
 * last frame decides between a jump and an eased follow. Both aim at TargetPosition, and the first
 * follow also measures the sideways limits that later ones keep to.
 */
#include "scene/runner/player_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "foundation/game_settings.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

void PlayerCamera::OnStarted() {
    if (Camera* main = Camera::Main()) cam_ = Leased(*main);
}

Vector3 PlayerCamera::TargetPosition() const {
    const Vector3 at = cam_->Node().Position();
    const Vector3 hero = player_->Position();
    return {lockXAxis ? at.x : hero.x + offset.x, at.y, hero.z + offset.z};
}

void PlayerCamera::LateUpdate() {
    GameContext& context = GameContext::Current();
    if (!player_) {
        if (!context.playerObject) return;
        player_ = context.playerObject;
        lastPlayerPos_ = player_->Position();
        if (cam_) Center();
        return;
    }
    // lastPlayerPos_ stays as it was meanwhile, so a hero that reappears far away counts as
    // teleported.
    if (!player_->IsActiveInHierarchy() || !cam_) return;
    const Vector3 hero = player_->Position();
    const Vector3 moved = hero - lastPlayerPos_;
    // A last position of exactly zero counts as unknown and gives no distance. Otherwise squares
    // are compared: with a limit of 2, a move of 3 gives 9 > 4 and jumps, while 1.5 gives 2.25 and
    // follows.
    const float sqrDistance = lastPlayerPos_ == Vector3(0) ? 0 : glm::dot(moved, moved);
    if (sqrDistance > teleportDistance * teleportDistance) {
        Center();
    } else {
        Follow();
    }
    lastPlayerPos_ = hero;
}

void PlayerCamera::Center() {
    cam_->Node().SetPosition(TargetPosition());
    if (standalone) return;
    if (cameraBounds && cameraBounds->IsActive()) cameraBounds->SetActive(false);
}

void PlayerCamera::MeasureBounds() {
    cam_->Node().SetPosition(TargetPosition());
    boundsMeasured_ = true;
    sceneCenterX_ = cam_->Node().Position().x;
    // Without a bounds box or walk area the half-width stays negative, so left lies beyond right
    // and Follow never moves x. With widths 20 and 11 it is 4.5 - 1.4 = 3.1 to either side of the
    // centre.
    float halfWidth = -kBoundsMargin;
    const GameObject* bounds = cameraBounds.Get();
    const BoxCollider* walk = SceneObjects::Current().walkArea.Get();
    if (bounds != nullptr && walk != nullptr) {
        const auto* box = bounds->Find<BoxCollider>();
        const float boundsWidth = box ? box->Size().x * bounds->LocalScale().x : 0;
        const float walkWidth = walk->Size().x * walk->Node().LocalScale().x;
        halfWidth = (boundsWidth - walkWidth) * 0.5f - kBoundsMargin;
    }
    sceneBoundLeft_ = sceneCenterX_ - halfWidth;
    sceneBoundRight_ = sceneCenterX_ + halfWidth;
}

void PlayerCamera::Follow() {
    if (!boundsMeasured_) MeasureBounds();
    const Vector3 target = TargetPosition();
    Vector3 at = cam_->Node().Position();
    // At smoothing 4, a frame of 0.05 s covers 0.2 of the way. The clamp stops frames longer than
    // 0.25 s from overshooting.
    const float t = std::clamp(smoothing * Time::DeltaTime(), 0.0f, 1.0f);
    if (!lockXAxis) {
        const float x = at.x + (target.x - at.x) * t;
        // A step that would cross a limit is dropped, not cut to the edge; z still moves.
        if (sceneBoundLeft_ < x && x < sceneBoundRight_) at.x = x;
    }
    at.z += (target.z - at.z) * t;
    cam_->Node().SetPosition(at);
}

// The visible width, twice this size times width over height, comes to GUI_SCREEN_WIDTH / 100
// whatever the screen's shape.
float CameraFit::OrthographicSize(int screenWidth, int screenHeight) {
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) *
           static_cast<float>(GameSettings::GUI_SCREEN_WIDTH) * 0.5f / 100.0f;
}

void CameraFit::OnStarted() {
    Camera* camera = Node().Find<Camera>();
    if (camera == nullptr) camera = Camera::Main();
    if (camera != nullptr) camera->orthographicSize = OrthographicSize(Screen::Width(), Screen::Height());
}

}  // namespace zarn::battle
