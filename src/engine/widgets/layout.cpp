/*
 * Sizes widgets to their content and places the children of lines and grids, one axis at a time.
 * `FitContent` asks the widget's parts for a size, which a layout group works out from its items;
 * `Arrange` then hands each item a start and a size through `Put`. `BeginLayout` must come before
 * both, as it ties the items to the group's top left corner. A grid's height depends on its width,
 * so the width has to be settled first. Setters only mark the layout dirty.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

namespace zarn::inline engine {
namespace {

LayoutElementOptions OptionsOf(const Widget& item) {
    const auto* element = item.Node().Find<LayoutElement>();
    return element && element->IsOn() ? element->Options() : LayoutElementOptions{};
}

// Layout counts from the top, although y is up.
float ShareBefore(Vector2 align, UiAxis axis) {
    // The share of the free room that goes before the items: `align.y` of 1, the top, gives 0 and
    // leaves all of it below.
    return axis == kHorizontal ? align.x : 1 - align.y;
}

float PaddingBefore(const Insets& padding, UiAxis axis) {
    return axis == kHorizontal ? padding.low.x : padding.high.y;
}

}  // namespace

FitContent::FitContent(Axes axes, Vector2 padding, std::optional<float> maxWidth)
    : axes_(axes), padding_(padding), maxWidth_(maxWidth) {}

std::optional<float> FitContent::FittedSize(UiAxis axis) const {
    // No value, unlike 0, makes `Fit` leave the widget's size on this axis alone.
    if (!IsOn() || !(axes_ & (axis == kHorizontal ? kWidth : kHeight))) return std::nullopt;
    float content = 0;
    for (const WidgetPart* part : GetWidget().Parts()) {
        if (!part->IsOn()) continue;
        // A later part overrides an earlier one unless it has no size to give. A part that
        // arranges children ends the search, so a column counts for more than the picture behind
        // it.
        content = part->ContentSize(axis).value_or(content);
        if (part->Role() == LayoutRole::Arranges) break;
    }
    const float size = content + padding_[axis];
    // The limit includes the padding: content of 500 with 40 of padding and a limit of 400 gives
    // 400.
    return axis == kHorizontal && maxWidth_ ? std::min(size, *maxWidth_) : size;
}

void FitContent::Fit(UiAxis axis) {
    if (const std::optional<float> size = FittedSize(axis)) GetWidget().SetSize(axis, *size);
}

void LayoutElement::SetOptions(const LayoutElementOptions& options) {
    options_ = options;
    GetWidget().MarkLayoutDirty();
}

void LayoutElement::SetMinHeight(float height) {
    options_.minSize.y = height;
    GetWidget().MarkLayoutDirty();
}

std::vector<Widget*> LayoutGroup::Items() const {
    std::vector<Widget*> items = GetWidget().Children();
    std::erase_if(items, [](const Widget* item) { return !item->Node().IsActive() || OptionsOf(*item).ignore; });
    return items;
}

void LayoutGroup::Put(Widget& item, UiAxis axis, float start, float size) {
    Anchoring anchoring = item.GetAnchoring();
    anchoring.sizeDelta[axis] = size;
    // `start` counts from the group's left or top edge, and y is up. With start 10, size 40 and a
    // pivot of 0.5, the position is 30 across and -30 down.
    anchoring.position[axis] = (axis == kHorizontal ? start : -start - size) + size * anchoring.pivot[axis];
    item.Place(anchoring);
}

// Items that still stretched with the group would grow again when it is fitted to them.
void LayoutGroup::BeginLayout() {
    for (Widget* item : Items())
        item->Place({Align::kTopLeft, Align::kTopLeft, item->Pivot(), item->AnchoredPosition(), item->Size()});
}

void LineLayout::SetOptions(const LineOptions& options) {
    options_ = options;
    GetWidget().MarkLayoutDirty();
}

std::optional<float> LineLayout::ContentSize(UiAxis axis) const {
    const std::vector<Widget*> items = Items();
    // Starting one spacing below zero makes up for the one added with the first item: three items
    // of 50 with spacing 10 give 170. An empty group is just its padding.
    float size = axis == direction_ && !items.empty() ? -options_.spacing : 0;
    for (const Widget* item : items) {
        const float own = BaseSize(*item, axis);
        size = axis == direction_ ? size + options_.spacing + own : std::max(size, own);
    }
    return size + options_.padding.Total()[axis];
}

void LineLayout::Arrange(UiAxis axis) {
    const std::vector<Widget*> items = Items();
    const float share = ShareBefore(options_.align, axis);
    float start = PaddingBefore(options_.padding, axis);

    if (axis != direction_) {
        const float room = GetWidget().Size()[axis] - options_.padding.Total()[axis];
        for (Widget* item : items) {
            // A stretched item fills the room, which leaves the alignment below nothing to share
            // out.
            const float size = options_.stretch ? room : BaseSize(*item, axis);
            Put(*item, axis, start + (room - size) * share, size);
        }
        return;
    }

    const float spare = GetWidget().Size()[axis] - *ContentSize(axis);
    float weights = 0;
    for (const Widget* item : items) weights += OptionsOf(*item).flexible;
    // With 60 to spare, weights of 1 and 2 receive 20 and 40. Items are never shrunk: a negative
    // spare adds nothing and only shifts the start, so a centred line overflows equally at both
    // ends.
    const float extraPerWeight = weights > 0 ? std::max(spare, 0.f) / weights : 0;
    start += (spare - extraPerWeight * weights) * share;
    for (Widget* item : items) {
        const float size = BaseSize(*item, axis) + extraPerWeight * OptionsOf(*item).flexible;
        Put(*item, axis, start, size);
        start += size + options_.spacing;
    }
}

// A size that the group itself decides must not count as the item's own, or it could never shrink again.
float LineLayout::BaseSize(const Widget& item, UiAxis axis) const {
    const LayoutElementOptions options = OptionsOf(item);
    const bool isDecidedHere = options.minSize[axis] > 0 || (axis == direction_ && options.flexible > 0);
    if (!isDecidedHere) return item.Size()[axis];
    const auto* fit = item.Node().Find<FitContent>();
    // An item that was grown to 200 but has a minimum of 80 counts as 80 again, or as 120 if its
    // own content needs that much.
    return std::max(options.minSize[axis], fit ? fit->FittedSize(axis).value_or(0) : 0);
}

void GridLayout::SetOptions(const GridOptions& options) {
    options_ = options;
    GetWidget().MarkLayoutDirty();
}

int GridLayout::ColumnCount() const {
    constexpr float kRoundingSlack = 0.01f;
    if (options_.columns > 0) return options_.columns;
    // Columns have one gap fewer than cells, so one spacing is added: a room of 320 with cells of
    // 100 and spacing 10 holds 330 / 110 = 3. The slack keeps a sum that rounds slightly low from
    // losing a column.
    const float room = GetWidget().Width() - options_.padding.Total().x + options_.spacing.x + kRoundingSlack;
    // At least one column, even in a group narrower than a cell, as callers divide by the count.
    return std::max(1, FloorToInt(room / (options_.cellSize.x + options_.spacing.x)));
}

std::optional<float> GridLayout::ContentSize(UiAxis axis) const {
    const int count = static_cast<int>(Items().size());
    // The 1.0 forces a fractional division: 7 items in 3 columns need 3 rows, not 2. Without a
    // fixed column count, the width asked for is that of all items in one row.
    const int cells = axis == kVertical      ? CeilToInt(1.0 * count / ColumnCount())
                      : options_.columns > 0 ? std::min(count, options_.columns)
                                             : count;
    return Extent(axis, cells) + options_.padding.Total()[axis];
}

void GridLayout::Arrange(UiAxis axis) {
    const std::vector<Widget*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    const float room = GetWidget().Size()[axis] - options_.padding.Total()[axis];
    for (int i = 0; i < count; ++i) {
        // Of 7 items in 3 columns, the last row has 7 - 6 = 1, and with `alignLastRow` it is
        // aligned as a row of one. Otherwise it lines up with the full rows.
        const int inRow = options_.alignLastRow ? std::min(columns, count - i / columns * columns) : columns;
        const int cells = axis == kHorizontal ? inRow : CeilToInt(1.0 * count / columns);
        const int cell = axis == kHorizontal ? i % columns : i / columns;
        const float first =
            PaddingBefore(options_.padding, axis) + (room - Extent(axis, cells)) * ShareBefore(options_.align, axis);
        Put(*items[i], axis, first + cell * (options_.cellSize + options_.spacing)[axis], options_.cellSize[axis]);
    }
}

float GridLayout::Extent(UiAxis axis, int cells) const {
    // Without the test, no cells would give a negative extent of one spacing.
    return cells > 0 ? cells * options_.cellSize[axis] + (cells - 1) * options_.spacing[axis] : 0;
}

}  // namespace zarn::inline engine
