/*
 * Shapes progress from 0 to 1 by easing curves, and finds those curves by name. Only the ease-in
 * form of each curve is written out; Evaluate derives the other two by mirroring it. Evaluate and
 * ParseEase both link an Ease to a curve and a direction by arithmetic, so the two tables must
 * follow the enum's order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace zarn::inline engine {
namespace {

float InBounce(float t) {
    constexpr float kSteepness = 7.5625f;
    const float x = 1 - t;
    // Neighbouring arcs meet at 0: at x = 1/2.75 the first gives 1 - 1 and the second 1 - (0.25 +
    // 0.75).
    const auto arc = [x](float centre, float floor) {
        const float fromCentre = x - centre / 2.75f;
        return 1 - (kSteepness * fromCentre * fromCentre + floor);
    };
    if (x < 1 / 2.75f) return arc(0, 0);
    if (x < 2 / 2.75f) return arc(1.5f, 0.75f);
    return x < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

struct Curve {
    std::string_view name;
    float (*in)(float);
};

constexpr float kBackOvershoot = 1.70158f;

constexpr Curve kCurves[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3); }},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Bounce", InBounce},
};

constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends skip the curves because some miss them slightly: Expo gives about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so its index is 4: 4 / 3 picks Quad and 4 % 3 picks out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kCurves[index / 3].in;
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int ease = 1;
    for (const Curve& curve : kCurves) {
        for (const std::string_view direction : kDirections) {
            if (name == std::string(direction).append(curve.name)) return static_cast<Ease>(ease);
            ++ease;
        }
    }
    return std::nullopt;
}

}  // namespace zarn::inline engine
