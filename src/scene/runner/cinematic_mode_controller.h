#pragma once

#include "engine/core/game_object.h"

namespace zarn::config {
class CinematicModeSettings;
}

namespace zarn::battle {

/// Sets a chapter up for recording a trailer, as its root's `CinematicModeSettings` ask: the hero's picks and level
/// at the start, and a camera that glides after the hero. It acts once, when the chapter's loading screen goes. A
/// service.
class CinematicModeController final : public Object {
public:
    /// How far below the hero, along the ground, the trailer's camera keeps.
    static constexpr float kCameraOffset = -11;

    /// At every chapter start; without settings, or with disabled ones, the chapter plays as always.
    void Init(Ref<config::CinematicModeSettings> settings);
    bool Enabled() const { return enabled_; }

private:
    void OnLoadFinished();
    static void UseTrailerCamera();

    Ref<config::CinematicModeSettings> settings_;
    bool enabled_ = false;
    Lifetime waiting_;  // Until this chapter's loading screen goes.
};

}  // namespace zarn::battle
