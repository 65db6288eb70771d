#pragma once

#include <optional>

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "foundation/layout/chapter_battle_status.h"

namespace zarn::inline foundation {

/// Swaps its canvas's reference width and height while the screen is on its side. A turn made during a chapter battle
/// takes effect when the battle ends.
class CanvasScalerRotateUpdater final : public Component {
public:
    /// The resolution is the upright one.
    explicit CanvasScalerRotateUpdater(Vector2 referenceResolution = Canvas::kReferenceResolution)
        : referenceResolution_(referenceResolution) {}

private:
    void Update() override;

    Vector2 referenceResolution_;
    std::optional<ScreenOrientation> deviceOrientation_;
};

}  // namespace zarn::inline foundation
