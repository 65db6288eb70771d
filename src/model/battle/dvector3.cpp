/*
 * Holds the vector operations that need roots, trigonometry or text; `Normalize` relies on
 * `SafeNormalize` and turns its false into an exception.
 */
#include "model/battle/dvector3.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace zarn::battle {

double DVector3::Length() const {
    return std::sqrt(SqrLength());
}

bool DVector3::SafeNormalize() {
    const double largest = std::max({std::abs(x), std::abs(y), std::abs(z)});
    if (largest == 0) {
        Set(1, 0, 0);
        return false;
    }
    // Scaling by the largest component first keeps the squares of huge vectors finite.
    Scale(1 / largest);
    Scale(1 / Length());
    return true;
}

DVector3& DVector3::Normalize() {
    // Saved for the error message, since a failed `SafeNormalize` has already overwritten the
    // vector with (1, 0, 0).
    const DVector3 before = *this;
    if (!SafeNormalize())
        throw std::logic_error(fmt::format("Vector3 normalization failed: ({};{};{})", before.x, before.y, before.z));
    return *this;
}

double DVector3::Angle2d(const DVector3& v) const {
    // Height is ignored and neither vector needs unit length. From (1, 0, 0) to (0, 0, 1) this is
    // atan2(1, 0), or 90 degrees.
    return std::atan2(x * v.z - z * v.x, v.z * z + x * v.x) * 180 / std::numbers::pi;
}

std::string DVector3::ToString() const {
    return fmt::format("[{}; {}; {}]", x, y, z);
}

}  // namespace zarn::battle
