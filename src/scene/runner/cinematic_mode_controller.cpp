/*
 * Applies a chapter's trailer settings once, when its loading has finished. Init keeps the
 * settings and, if they are enabled, subscribes to the scene loader under the waiting_ lifetime.
 * OnLoadFinished renews that lifetime first, so later loads pass it by until Init subscribes
 * again.
 */
#include "scene/runner/cinematic_mode_controller.h"

#include "config/combat/chapter_components.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera_2d.h"
#include "foundation/game_register.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/player_camera.h"
#include "scene/runner/scene_loader.h"
#include "scene/runner/scene_objects.h"

namespace zarn::battle {

void CinematicModeController::Init(Ref<config::CinematicModeSettings> settings) {
    // Ends a subscription left by an earlier chapter whose loading never finished; otherwise the
    // handler could run twice for one load.
    waiting_.Renew();
    // Must be read before the next line moves the settings out of the parameter.
    enabled_ = settings && settings->enabled;
    settings_ = std::move(settings);
    if (enabled_)
        GameRegister::Get<SceneLoader>().OnLoadFinished.Subscribe(Owner(waiting_), [this] { OnLoadFinished(); });
}

void CinematicModeController::OnLoadFinished() {
    waiting_.Renew();
    if (!settings_) return;
    auto& levels = GameRegister::Get<AdventureLevelUpController>();
    // A count of zero or less grants no picks, and the other settings still apply.
    if (settings_->abilitiesOnStart > 0) levels.GiveAbilitiesForCinematic(settings_->abilitiesOnStart);
    if (settings_->setMaxLevel) levels.SetMaxLevel();
    if (settings_->experimentalCamera) UseTrailerCamera();
}

void CinematicModeController::UseTrailerCamera() {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    GameObject& eye = camera->Node();
    if (auto* fit = eye.Find<CameraFit>()) fit->SetEnabled(false);
    if (auto* follow = eye.Find<PlayerCamera>()) follow->SetEnabled(false);
    auto* glide = eye.Find<FollowCamera2D>();
    const Ref<GameObject>& player = SceneObjects::Current().playerObject;
    if (glide == nullptr || !player) return;
    glide->SetEnabled(true);
    glide->AddTarget(*player, 1, 1, 0, {0, kCameraOffset});
}

}  // namespace zarn::battle
