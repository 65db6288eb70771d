/*
 * Keeps a whole number and its bounds, and tells listeners the signed change once the new value is
 * in place.
 */
#include "model/battle/param_value.h"

#include <fmt/format.h>

#include "engine/core/math.h"

namespace zarn::battle {

void ParamValue::Reset(int maximum, int minimum, std::optional<int> start) {
    maxValue = maximum;
    minValue = minimum;
    value = start.value_or(maximum);
}

void ParamValue::ChangeTo(int requested, bool notify) {
    const int old = value;
    value = requested <= minValue ? minValue : requested > maxValue ? maxValue : requested;
    // Compares the request, not the clamped result: asking for 12 at 10 of 10 still emits, with 0.
    if (requested != old && notify) ChangedEvent.Emit(value - old);
}

void ParamValue::Change(int delta) {
    ChangeTo(value + delta, true);
}

void ParamValue::Clamp() {
    value = value <= minValue ? minValue : value > maxValue ? maxValue : value;
}

void ParamValue::SetMaxValue(int newMax, bool keepPercent, bool notify) {
    const int oldMax = maxValue;
    maxValue = newMax;
    if (!keepPercent) return;
    const int old = value;
    const float share = static_cast<float>(old) / static_cast<float>(oldMax);
    // Rounding up keeps a small share from vanishing: 1 of 100 becomes 1 of 10, and 5 of 10
    // becomes 8 of 15.
    value = CeilToInt(share * static_cast<float>(newMax));
    if (value != old && notify) ChangedEvent.Emit(value - old);
}

std::string ParamValue::ToString() const {
    return fmt::format("{}/{}", value, maxValue);
}

}  // namespace zarn::battle
