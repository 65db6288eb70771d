#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace zarn::inline engine {
class PlateRenderer;
class TextRenderer;
}  // namespace zarn::inline engine

namespace zarn::battle {

/// The bar over a creature: one plate that shows the hit points at once, and one that trails behind it.
class HealthBar final : public Component {
public:
    void Init(int maxHp) { Init(maxHp, maxHp); }
    void Init(int maxHp, int curHp);
    void Change(int delta, bool instant);
    void RestoreHp() { Change(maxValue_ - curValue_, true); }
    /// Fills both plates and leaves the numbers alone.
    void Reset();

    int CurValue() const { return curValue_; }

    Ref<PlateRenderer> progressbar;
    Ref<PlateRenderer> tweenProgress;
    Ref<TextRenderer> hpText;            ///< Optional.
    float internalProgressWidth = 1.7f;  ///< Of a full bar, in metres.

private:
    void SetWidth(PlateRenderer& plate, float width) const;
    void ShowValue() const;

    int maxValue_ = 0;
    int curValue_ = 0;
    Tween trail_;
};

}  // namespace zarn::battle
