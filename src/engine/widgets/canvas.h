#pragma once

#include <optional>

#include "engine/widgets/widget.h"

namespace zarn::inline engine {

/// The root of a tree of widgets: it covers the screen, scaled so that the reference resolution always fits.
/// Inside another canvas it is only a switch and, with a sort order, a layer of its own.
/// A disabled canvas neither draws nor takes taps, but everything in it still runs.
class Canvas final : public WidgetPart {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    explicit Canvas(std::optional<int> sortOrder = std::nullopt) : sortOrder(sortOrder) {}
    /// A new root object.
    static Canvas& Create(std::string name, int sortOrder = 0);

    bool IsRoot() const;
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    /// Pixels in a canvas unit.
    float ScaleFactor() const;

    void Influence(WidgetState& state) const override;

    /// Higher draws later. Without one a root has 0, and an inner canvas draws in its place among its siblings.
    std::optional<int> sortOrder;

private:
    friend class WidgetSystem;

    void OnCreated() override;
    void OnParentChanged() override { FitScreen(); }
    void FitScreen();

    Vector2 referenceResolution_ = kReferenceResolution;
    bool fitsScreen_ = false;
};

/// Keeps a widget, whose parent covers the screen, on the part that is free of notches.
class SafeArea final : public WidgetPart {
private:
    void OnEnabled() override { LateUpdate(); }
    void LateUpdate() override;
};

/// Fades, greys or switches off everything in a widget together.
class WidgetGroup final : public WidgetPart {
public:
    explicit WidgetGroup(float alpha = 1) : alpha_(alpha) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    void Influence(WidgetState& state) const override;

    bool grey = false;
    bool interactable = true;  ///< Otherwise controls still block taps, but ignore them.
    bool receivesTaps = true;  ///< Otherwise taps pass through.

private:
    float alpha_;
};

/// Cuts off, for drawing and for taps, whatever lies outside the widget's upright box on the screen.
class Clipper final : public WidgetPart {
public:
    void Influence(WidgetState& state) const override;
};

}  // namespace zarn::inline engine
