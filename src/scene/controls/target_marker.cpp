/*
 * Keeps a single marker, made when first needed, that moves from target to target and is detached
 * and switched off when hidden.
 */
#include "scene/controls/target_marker.h"

#include "engine/core/templates.h"

namespace zarn::battle {
namespace {

constexpr float kMarkerHeight = 2.5f;

}  // namespace

void TargetMarker::ShowMarker(GameObject& target) {
    if (!marker_) marker_ = Templates::Get(MarkerPrefab).Instantiate();
    marker_->SetActive(true);
    marker_->SetParent(&target);
    const Vector3 at = target.Position();
    // The height is absolute, whatever the target's own.
    marker_->SetPosition({at.x, kMarkerHeight, at.z});
}

void TargetMarker::HideMarker() {
    if (!marker_ || !marker_->IsActive()) return;
    marker_->SetParent(nullptr);
    marker_->SetActive(false);
}

}  // namespace zarn::battle
