#pragma once

#include "engine/widgets/touch_controls.h"

namespace zarn::runner {

/// Turns the on-screen sticks into a move direction in the world and a camera turn.
class StickControls : public Component {
public:
    static constexpr std::string_view MovementStickName = "MovementStick";
    static constexpr std::string_view CameraStickName = "CameraStick";
    // The camera stick's lengths between the two magnitudes turn at rates from the least to 1.
    static constexpr float MinStickRate = 0.1f;
    static constexpr float MinRateMagnitude = 0.1f;
    static constexpr float MaxRateMagnitude = 4;

    /// Along the world's x and z, in hundredths as a recording keeps it.
    Vector2 GetMoveAxis() const { return moveDirection_; }
    Vector2 GetCameraAxis() const { return camDirection_; }
    /// Turns a direction on the screen into one on the ground. Zero until a camera has been seen.
    Vector2 GetCalibratedAxis(float x, float y) const;

    float minSqrDiff = 0.004f;  ///< A trembling thumb changes nothing.
    bool alwaysNormalizeDirection = true;

private:
    void OnCreated() override;
    void Update() override;
    void OnMoveStickUpdate(float x, float y, StickPhase phase);
    void OnCameraStickUpdate(float x, float y, StickPhase phase);
    void UpdateMovement(float x, float y);
    void UpdateCamera(float x, float y);
    void Calibrate();

    Ref<TouchPad> camPad_;
    std::optional<Quaternion> stickCalibration_;
    Vector2 moveDirection_;
    Vector2 camDirection_;
};

}  // namespace zarn::runner
