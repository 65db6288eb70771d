#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace zarn::inline engine {

/// A smooth curve through points in its object's space, measured in that space's units.
class Spline : public Component {
public:
    /// Throws for fewer than two points.
    explicit Spline(const std::vector<Vector3>& points);

    float Length() const { return distances_.back(); }
    /// The world position at a distance from the start, kept within the ends.
    Vector3 PointAt(float distance) const;

private:
    std::vector<Vector3> samples_;
    std::vector<float> distances_;
};

/// Puts its object on a spline.
class SplineFollower : public Component {
public:
    enum class Mode {
        Relative,    ///< From 0 at the start to 1 at the end.
        WorldUnits,  ///< The distance from the start.
    };

    explicit SplineFollower(Spline* spline = nullptr) : spline(spline) {}

    float Position() const { return position_; }
    void SetPosition(float position);

    Ref<Spline> spline;
    Mode mode = Mode::Relative;

private:
    float position_ = 0;
};

}  // namespace zarn::inline engine
