#pragma once

#include "engine/widgets/widget.h"

// Endless decorative motion on real time. It costs nothing while its object is inactive; disable it to pause.

namespace zarn::ui {

/// Swells and shrinks. Only the drawing is scaled, so tweens on the object are undisturbed.
class Pulse final : public WidgetPart {
public:
    Pulse(float scale, float secondsEachWay) : scale_(scale), secondsEachWay_(secondsEachWay) {}

    void Influence(WidgetState& state) const override;

private:
    float scale_;
    float secondsEachWay_;
};

/// Turns clockwise.
class Spin final : public Component {
public:
    explicit Spin(float secondsPerTurn) : secondsPerTurn_(secondsPerTurn) {}

private:
    void Update() override;

    float secondsPerTurn_;
};

}  // namespace zarn::ui
