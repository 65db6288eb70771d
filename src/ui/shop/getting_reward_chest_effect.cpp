/*
 * Plays the flight of a won chest into its slot as a chain: Show resets the objects and punches
 * the scale, Fly moves the chest, and OnEndEffect shows the burst, reports the landing and hides
 * the chest after a pause. Each stage starts from the completion of the one before.
 */
#include "ui/shop/getting_reward_chest_effect.h"

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "foundation/game_register.h"
#include "foundation/timing/wait.h"

namespace zarn::ui {

void GettingRewardChestEffect::Show(const protocol::ChestItem& chestItem, const GameObject& target, Action callback) {
    callback_ = std::move(callback);
    const config::ChestResource* chest =
        GameRegister::Get<config::ResourceManager>().GetChestResource(chestItem.chestTypeId);
    if (!chest) {
        Console::LogWarning(Format("GettingRewardChestEffect: there is no chest {0}", chestItem.chestTypeId));
        // With no chest to show, the callback still runs, so the caller's flow goes on. It is
        // moved out of the member before the call.
        if (Action landed = std::move(callback_)) landed();
        return;
    }
    GameObject& it = *chestGO;
    icon->SetSprite(chest->iconKey);
    icon->Node().SetActive(true);
    it.SetActive(true);
    startEffectGO->SetActive(true);
    trailEffectGO->SetActive(false);
    endEffectGO->SetActive(false);
    // Tweens left from an earlier run would go on changing the pose that is reset below.
    Tweens::Kill(it);
    it.SetLocalPosition(Vector3(0));
    it.SetLocalEulerAngles(Vector3(0));
    it.SetLocalScale(Vector3(1));
    // Copied now, so the flight keeps to this point even if the target moves later.
    const Vector3 destination = target.Position();
    Tweens::PunchScale(it, Vector3(kPunch), kPunchSeconds, 5, 0.5f).OnComplete({this, [this, destination] {
                                                                                    Fly(destination);
                                                                                }});
}

void GettingRewardChestEffect::Fly(Vector3 targetPosition) {
    GameObject& it = *chestGO;
    trailEffectGO->SetActive(true);
    // Move, tilt and scale run side by side for 0.5 seconds. The tilt takes 0.25 to reach -45
    // degrees and 0.25 to return, and the end of the scaling counts as the landing.
    Tweens::Move(it, targetPosition, kFlightSeconds);
    Tweens::LocalRotate(it, Vector3(0, 0, kTiltDegrees), kFlightSeconds / 2)
        .OnComplete({this, [this] { Tweens::LocalRotate(*chestGO, Vector3(0), kFlightSeconds / 2); }});
    Tweens::Scale(it, kPunch, kFlightSeconds).OnComplete({this, [this] { OnEndEffect(); }});
}

void GettingRewardChestEffect::OnEndEffect() {
    // Only the icon goes at once; chestGO stays active for kEndSeconds, then returns to its
    // starting place and is hidden.
    icon->Node().SetActive(false);
    startEffectGO->SetActive(false);
    trailEffectGO->SetActive(false);
    endEffectGO->SetActive(true);
    if (Action landed = std::move(callback_)) landed();
    Wait::ForSeconds(kEndSeconds, {this, [this] {
                                       GameObject& it = *chestGO;
                                       it.SetLocalScale(Vector3(1));
                                       it.SetLocalPosition(Vector3(0));
                                       it.SetActive(false);
                                   }});
}

}  // namespace zarn::ui
