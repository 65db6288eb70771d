#pragma once

#include <optional>
#include <string_view>

namespace zarn::inline engine {

/// After `Linear`, each curve comes as in, out and in-out; the code relies on that order.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 at 0 and 1 at 1; elastic and back curves overshoot in between.
float Evaluate(Ease ease, float t);
/// By the enumerator's name, such as "OutQuad".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace zarn::inline engine
