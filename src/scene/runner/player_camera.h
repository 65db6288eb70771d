#pragma once

#include "engine/core/game_object.h"

namespace zarn::inline engine {
class Camera;
}

namespace zarn::battle {

/// Follows the hero from behind and above, and jumps with it when it is carried far at once. Sideways it keeps within
/// the scene's camera bounds, so that the view slides to a level's side without showing what lies beyond its border.
class PlayerCamera final : public Component {
public:
    /// Metres inside the bounds box, on either side, that the middle of the view never reaches.
    static constexpr float kBoundsMargin = 1.4f;

    Vector3 offset{10, 0, -8};  ///< From the hero; x counts only when the x axis is free.
    bool lockXAxis = true;
    float smoothing = 4;  ///< The share of the way covered in a second.
    /// Further than this in one frame, and the camera is there at once.
    float teleportDistance = 2;
    /// The scene's `cameraBoundsObject`: the camera roams the width by which its box is wider than the walk area, less
    /// the margin on either side.
    Ref<GameObject> cameraBounds;
    /// Set for a chapter scene opened directly, which keeps its bounds object in view.
    bool standalone = false;

private:
    void OnStarted() override;
    void LateUpdate() override;

    Vector3 TargetPosition() const;
    void Center();
    void Follow();
    void MeasureBounds();

    Ref<GameObject> player_;
    Ref<Camera> cam_;
    Vector3 lastPlayerPos_{0};
    /// Measured once a scene, at the first follow: a camera whose middle stands at x = 0 has measured too.
    bool boundsMeasured_ = false;
    float sceneBoundLeft_ = 0;
    float sceneBoundRight_ = 0;
    float sceneCenterX_ = 0;
};

/// Fits the orthographic camera to the screen's width, so that every phone sees the whole width of a level.
class CameraFit final : public Component {
public:
    static float OrthographicSize(int screenWidth, int screenHeight);

private:
    void OnStarted() override;
};

}  // namespace zarn::battle
