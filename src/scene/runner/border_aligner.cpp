/*
 * Slides the near border's collider and background along z to fit a level's walk area. The
 * constructor measures the full ground and records where both parts first stood. Align works from
 * those records and not from the current positions, so repeated calls do not add up and levels may
 * come in any order.
 */
#include "scene/runner/border_aligner.h"

#include "engine/core/console.h"

namespace zarn::battle {

namespace {

bool Present(bool present, const char* warning) {
    if (!present) Console::LogWarning(warning);
    return present;
}

}  // namespace

BorderAligner::BorderAligner(const SceneObjectContainer& container)
    : bottomCollider_(container.bottomCollider), bottomBackground_(container.bottomBackground) {
    enabled_ = Present(static_cast<bool>(bottomCollider_), "BorderAligner is disabled: bottomCollider is missing");
    // Present stands before the && so that its warning is logged even when an earlier check has
    // already failed.
    enabled_ =
        Present(static_cast<bool>(bottomBackground_), "BorderAligner is disabled: bottomBackground is missing") &&
        enabled_;
    enabled_ = Present(static_cast<bool>(container.fullGround), "BorderAligner is disabled: fullGround is missing") &&
               enabled_;
    if (!enabled_) return;
    fullGroundLength_ = container.fullGround->WorldBounds().Size().z;
    initialColliderZ_ = bottomCollider_->Position().z;
    initialBackgroundZ_ = bottomBackground_->Position().z;
}

void BorderAligner::Align(const BoxCollider& walkSurface) const {
    if (!enabled_) return;
    // A walk area shorter than the full ground brings the near border forward by the difference.
    const float shift = fullGroundLength_ - walkSurface.WorldBounds().Size().z;
    const auto moveTo = [](GameObject& part, float z) {
        const Vector3 at = part.Position();
        part.SetPosition({at.x, at.y, z});
    };
    // With a full ground of 40 and a walk surface of 30, the shift is 10: a collider recorded at z
    // -20 goes to -10.
    moveTo(*bottomCollider_, initialColliderZ_ + shift);
    moveTo(*bottomBackground_, initialBackgroundZ_ + shift);
}

}  // namespace zarn::battle
