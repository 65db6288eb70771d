#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace zarn::inline engine {

/// How a soft-edged ribbon looks from its start to its end.
struct RibbonStyle {
    float startWidth = 0.2f;  ///< Metres.
    float endWidth = 0.2f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    float additive = 0;  ///< From 0, paint, to 1, pure light.
    bool flat = false;   ///< Lies level instead of turning to the camera: an aiming line on the floor.
};

/// A ribbon through some points.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(RibbonStyle style = {}, std::vector<Vector3> points = {})
        : style(style), points(std::move(points)) {}

    Bounds WorldBounds() const override;

    RibbonStyle style;
    std::vector<Vector3> points;
    bool worldSpace = false;  ///< Otherwise the points move with the object.

private:
    void Submit(DrawList& list) const override;
    std::vector<Vector3> WorldPoints() const;
};

/// A ribbon behind a moving object; its start is at the object. It begins afresh at every activation.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(RibbonStyle style = {}, float seconds = 0.25f) : style(style), seconds(seconds) {}

    /// Call it after a teleport.
    void Clear();
    /// From the object back to the oldest.
    const std::vector<Vector3>& Points() const { return points_; }
    Bounds WorldBounds() const override;

    RibbonStyle style;
    float seconds;
    bool emitting = true;

private:
    void OnDisabled() override;
    void BeforeDraw() override;
    void Submit(DrawList& list) const override;
    void DropExpired(double now);

    std::vector<Vector3> points_;
    std::vector<double> times_;
};

}  // namespace zarn::inline engine
