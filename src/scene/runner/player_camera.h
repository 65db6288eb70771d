#pragma once

#include "engine/core/game_object.h"

namespace zarn::inline engine {
class Camera;
}

namespace zarn::battle {

/// Follows the hero from behind and above, and jumps with it when it is carried far at once. An orthographic view keeps
/// to the level, so that a hero by its near edge stands low on the screen but in a room rather than below it.
class PlayerCamera final : public Component {
public:
    Vector3 offset{10, 0, -8};  ///< From the hero; x counts only when the x axis is free.
    bool lockXAxis = true;
    float smoothing = 4;  ///< The share of the way covered in a second.
    /// Further than this in one frame, and the camera is there at once.
    float teleportDistance = 2;
    /// The scene's `cameraBoundsObject`: its box is as wide as the camera may roam.
    Ref<GameObject> cameraBounds;
    /// A chapter scene opened directly keeps its bounds object in view.
    bool standalone = false;

private:
    void OnStarted() override;
    void LateUpdate() override;

    /// Follows the hero, but never so far towards the near edge that more than a strip of ground below the level shows.
    Vector3 TargetPosition() const;
    float NearestZ() const;
    void Center();
    void Follow();
    void MeasureBounds();

    Ref<GameObject> player_;
    Ref<Camera> cam_;
    Vector3 lastPlayerPos_{0};
    float sceneBoundLeft_ = 0;
    float sceneBoundRight_ = 0;
    float sceneCenterX_ = 0;  ///< 0 until the first follow has measured the bounds.
};

/// Fits the orthographic camera to the screen's width, so that every phone sees the whole width of a level.
class CameraFit final : public Component {
public:
    static float OrthographicSize(int screenWidth, int screenHeight);

private:
    void OnStarted() override;
};

}  // namespace zarn::battle
