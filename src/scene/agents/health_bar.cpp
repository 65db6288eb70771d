/*
 * Keeps a creature's hit points as a number and turns each change into a share of the full bar,
 * which the front plate shows at once and the trailing plate reaches by tween or, on instant
 * changes, immediately.
 */
#include "scene/agents/health_bar.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tweens.h"

namespace zarn::battle {

namespace {

/// Seconds in which the trailing plate catches up.
constexpr float kTrailTime = 1;

}  // namespace

void HealthBar::Init(int maxHp, int curHp) {
    maxValue_ = curValue_ = maxHp;
    ShowValue();
    if (curHp != maxHp) Change(curHp - maxHp, true);
}

void HealthBar::Change(int delta, bool instant) {
    // Only the lower end is clamped, so a value above the maximum is kept and printed while the
    // bar stops at full. With 80 of 100 the share is 0.8 and the width 0.8 * 1.7 = 1.36.
    curValue_ = std::max(curValue_ + delta, 0);
    const float share =
        maxValue_ > 0 ? std::min(static_cast<float>(curValue_) / static_cast<float>(maxValue_), 1.f) : 0;
    const float width = share * internalProgressWidth;
    if (progressbar) SetWidth(*progressbar, width);
    // A running trail would go on writing its old widths over the new one.
    trail_.Kill();
    if (tweenProgress) {
        if (instant) {
            SetWidth(*tweenProgress, width);
        } else {
            PlateRenderer& plate = *tweenProgress;
            trail_ = Tweens::Value<float>(
                Owner(&plate), [&plate] { return plate.size.x; }, [this, &plate](float w) { SetWidth(plate, w); },
                width, kTrailTime);
        }
    }
    ShowValue();
}

void HealthBar::Reset() {
    trail_.Kill();
    if (progressbar) SetWidth(*progressbar, internalProgressWidth);
    if (tweenProgress) SetWidth(*tweenProgress, internalProgressWidth);
}

void HealthBar::SetWidth(PlateRenderer& plate, float width) const {
    // The plate keeps its place and shows its left part, so that the bar empties towards the left.
    plate.fill = internalProgressWidth > 0 ? width / internalProgressWidth : 0;
}

void HealthBar::ShowValue() const {
    if (hpText) hpText->SetText(std::to_string(curValue_));
}

}  // namespace zarn::battle
