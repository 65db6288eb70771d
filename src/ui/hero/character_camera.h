#pragma once

#include "engine/core/component.h"

namespace zarn::inline engine {
struct Pointer;
}

namespace zarn::ui {

/// Turns the hero's figure while a finger drags across it, and turns it back to face the front when the finger lifts.
/// Bound to the drag events of the area that shows the figure.
class CharacterCamera final : public Component {
public:
    /// Seconds that the figure takes to turn back to the front.
    static constexpr float kTurnBackSeconds = 1;

    /// The turn about the figure's up axis that brings a yaw of `degrees`, in [0, 360), back to the front the shorter
    /// way: 190 turns on by 170, 170 turns back by 170.
    static float TurnBackDegrees(float degrees);

    void DragBegun();
    /// `dx` is the drag's horizontal move since the last frame, in screen pixels.
    void OnDrag(float dx);
    void DrugEnd();
    void SetRotating(bool value) { isRotating = value; }
    void StopTweenRotation();

    /// Its first child is the pivot that turns.
    Ref<GameObject> displayAnchor;
    /// Degrees per canvas unit dragged.
    float rotationSensitivity = 0.5f;

private:
    void OnEnabled() override;
    GameObject* Pivot();

    Ref<GameObject> pivot;
    bool isRotating = false;
    /// Canvas units per screen pixel across.
    float uiScaleRatio = 1;
};

}  // namespace zarn::ui
