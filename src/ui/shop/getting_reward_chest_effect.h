#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "protocol/profile/items.h"

namespace zarn::inline engine {
class Image;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// A chest just won: it swells in the middle of the screen, then flies with a trail into its slot and bursts there.
class GettingRewardChestEffect final : public Component {
public:
    static constexpr float kPunch = 0.85f;
    static constexpr float kPunchSeconds = 1.2f;
    static constexpr float kFlightSeconds = 0.5f;
    /// It tilts this far on the way, and back.
    static constexpr float kTiltDegrees = -45;
    /// The burst stays this long after the landing.
    static constexpr float kEndSeconds = 0.5f;

    static View Layout();

    /// `callback` runs as the chest lands on `target`.
    void Show(const protocol::ChestItem& chestItem, const GameObject& target, Action callback);

    Ref<Image> icon;
    Ref<GameObject> chestGO;
    Ref<GameObject> startEffectGO;
    Ref<GameObject> trailEffectGO;
    Ref<GameObject> endEffectGO;

private:
    void Fly(Vector3 targetPosition);
    void OnEndEffect();

    Action callback_;
};

}  // namespace zarn::ui
