#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace zarn::battle {

/// A whole number between two bounds: hit points, a skill's charge.
class ParamValue {
public:
    explicit ParamValue(int maximum = 0, int minimum = 0, std::optional<int> start = {}) {
        Reset(maximum, minimum, start);
    }

    /// Full unless `start` is given. Raises nothing.
    void Reset(int maximum, int minimum, std::optional<int> start = {});
    void ChangeTo(int requested, bool notify);
    void Change(int delta);
    void Clamp();
    /// Without `keepPercent` the value stays, even above the new maximum.
    void SetMaxValue(int newMax, bool keepPercent, bool notify);

    float GetRate() const { return static_cast<float>(value) / static_cast<float>(maxValue); }
    float GetValuePercent() const { return GetRate() * 100; }
    bool IsFull() const { return value >= maxValue; }
    std::string ToString() const;

    friend int operator+(const ParamValue& a, const ParamValue& b) { return a.value + b.value; }
    friend int operator-(const ParamValue& a, const ParamValue& b) { return a.value - b.value; }

    int value = 0;
    int maxValue = 0;
    int minValue = 0;
    /// With the change, which is 0 when a bound swallowed it.
    Event<int> ChangedEvent;
};

}  // namespace zarn::battle
