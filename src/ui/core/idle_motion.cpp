/*
 * Drives swelling and turning from unscaled time, so both go on while game time is stopped.
 */
#include "ui/core/idle_motion.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace zarn::ui {

void Pulse::Influence(WidgetState& state) const {
    if (!IsEnabled()) return;
    // The cosine eases both ends. With 2 seconds each way the scale is 1 at 0 s, `scale_` at 2 s
    // and 1 again at 4 s.
    const auto wave = static_cast<float>(std::cos(Time::UnscaledTime() / secondsEachWay_ * kPi));
    state.ScaleDrawing(GetWidget(), Lerp(1.f, scale_, (1 - wave) / 2));
}

// At 24 seconds per turn this is 15 degrees a second; the minus sign makes it clockwise.
void Spin::Update() {
    Node().Rotate({0, 0, -360 * Time::UnscaledDeltaTime() / secondsPerTurn_});
}

}  // namespace zarn::ui
