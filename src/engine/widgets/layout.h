#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/widget.h"

// Widths are settled first and heights second, so wrapped text can decide how tall its row is.

namespace zarn::inline engine {

/// Sizes a widget to what its text, sprite or layout group asks for. The pivot stays put.
class FitContent final : public WidgetPart {
public:
    enum Axes { kWidth = 1, kHeight = 2, kBoth = 3 };

    /// `padding` is added to the content's size. A text wraps at `maxWidth`.
    explicit FitContent(Axes axes = kBoth, Vector2 padding = Vector2(0), std::optional<float> maxWidth = std::nullopt);

    /// Nothing on an axis that it leaves alone.
    std::optional<float> FittedSize(UiAxis axis) const;
    LayoutRole Role() const override { return LayoutRole::Fits; }

private:
    void Fit(UiAxis axis) override;
    void OnEnabled() override { GetWidget().MarkLayoutDirty(); }

    Axes axes_;
    Vector2 padding_;
    std::optional<float> maxWidth_;
};

struct LayoutElementOptions {
    /// Where above 0, the size on that axis is this, or the fitted content's if that is larger.
    Vector2 minSize{0};
    /// Above 0, it takes this share of the room left over along its row or column.
    float flexible = 0;
    /// The group leaves it alone: a background, a badge.
    bool ignore = false;
};

/// How a layout group treats one child. A child without it keeps the size it has.
class LayoutElement final : public WidgetPart {
public:
    explicit LayoutElement(const LayoutElementOptions& options = {}) : options_(options) {}

    const LayoutElementOptions& Options() const { return options_; }
    void SetOptions(const LayoutElementOptions& options);
    void SetMinHeight(float height);

private:
    void OnEnabled() override { GetWidget().MarkLayoutDirty(); }
    void OnDisabled() override { GetWidget().MarkLayoutDirty(); }

    LayoutElementOptions options_;
};

/// Places the active children of its widget, whatever their anchors were.
class LayoutGroup : public WidgetPart {
public:
    LayoutRole Role() const override { return LayoutRole::Arranges; }

protected:
    std::vector<Widget*> Items() const;
    /// `start` counts from the left or the top.
    static void Put(Widget& item, UiAxis axis, float start, float size);

private:
    void BeginLayout() override;
    void OnEnabled() override { GetWidget().MarkLayoutDirty(); }
};

struct LineOptions {
    float spacing = 0;
    Insets padding;
    Vector2 align = Align::kCenter;
    bool stretch = false;  ///< Children fill a row's height or a column's width.
};

/// A row or a column.
class LineLayout : public LayoutGroup {
public:
    LineLayout(UiAxis direction, const LineOptions& options) : direction_(direction), options_(options) {}

    const LineOptions& Options() const { return options_; }
    void SetOptions(const LineOptions& options);

    std::optional<float> ContentSize(UiAxis axis) const override;

private:
    void Arrange(UiAxis axis) override;
    float BaseSize(const Widget& item, UiAxis axis) const;

    UiAxis direction_;
    LineOptions options_;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(const LineOptions& options = {}) : LineLayout(kHorizontal, options) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(const LineOptions& options = {}) : LineLayout(kVertical, options) {}
};

struct GridOptions {
    Vector2 cellSize{100};
    Vector2 spacing{0};
    int columns = 0;  ///< 0 for as many as fit.
    Insets padding;
    Vector2 align = Align::kTop;
    bool alignLastRow = false;  ///< A short row is aligned by itself, instead of starting in the first column.
};

/// Equal cells in reading order.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridOptions& options = {}) : options_(options) {}

    const GridOptions& Options() const { return options_; }
    void SetOptions(const GridOptions& options);
    int ColumnCount() const;

    std::optional<float> ContentSize(UiAxis axis) const override;

private:
    void Arrange(UiAxis axis) override;
    float Extent(UiAxis axis, int cells) const;

    GridOptions options_;
};

}  // namespace zarn::inline engine
