/*
 * Scrolls through a long list with a small pool of row objects, each of which is given a new index
 * when it comes into view. Scrolling, LateUpdate and SetCount lead to ShowRowsInView, which hides
 * the rows that have left and then shows the missing ones. A row with index -1 is spare: inactive,
 * and ready for ShowRow to take before it builds another.
 */
#include "engine/widgets/recycling_list.h"

#include <algorithm>

namespace zarn::inline engine {

RecyclingList::RecyclingList(const RecyclingOptions& options, GameObject::Builder buildItem)
    : options_(options), buildItem_(std::move(buildItem)), view_(Node().GetOrAdd<ScrollView>()) {
    view_->scrolled.Subscribe(this, &RecyclingList::ShowRowsInView);
}

void RecyclingList::SetCount(int count) {
    const UiAxis axis = view_->Direction();
    // Hiding them all makes the rows in view load afresh, even those whose index stays the same.
    for (size_t row = 0; row < rows_.size(); ++row) HideRow(row);
    count_ = std::max(count, 0);
    // The last row has no spacing after it: 10 rows of 100 with spacing 5 take 1045. An empty list
    // would give -5, hence the max.
    const float rows = std::max(count_ * ItemSize() - options_.spacing, 0.f);
    view_->Content().SetSize(axis, rows + options_.padding.Total()[axis]);
    // Clamps the old offset to the new length, in case the list became shorter.
    view_->SetOffset(view_->Offset());
    ShowRowsInView();
}

void RecyclingList::Reload() {
    // Iterates over a copy, since a row's Reload receives the list and may change its rows.
    for (const Row& row : std::vector(rows_)) {
        if (row.index >= 0) row.widget->Node().Get<RecyclingItem>().Reload(*this, row.index);
    }
}

GameObject* RecyclingList::ItemAt(int index) const {
    const auto row = std::ranges::find(rows_, index, &Row::index);
    return index < 0 || row == rows_.end() ? nullptr : &row->widget->Node();
}

void RecyclingList::ShowRowsInView() {
    const UiAxis axis = view_->Direction();
    const float start = view_->Offset() - (axis == kVertical ? options_.padding.high.y : options_.padding.low.x);
    const int first = std::max(FloorToInt(start / ItemSize()), 0);
    // With an item size of 100, a start of 250 and a view of 400, first is 2 and end is 7, so
    // partly visible rows count.
    const int end = std::min(CeilToInt((start + GetWidget().Size()[axis]) / ItemSize()), count_);
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].index < first || rows_[row].index >= end) HideRow(row);
    }
    for (int index = first; index < end; ++index) {
        if (!ItemAt(index)) ShowRow(index);
    }
}

void RecyclingList::ShowRow(int index) {
    Insets insets = options_.padding;
    const bool vertical = view_->Direction() == kVertical;
    (vertical ? insets.high.y : insets.low.x) += index * ItemSize();
    const Anchoring anchoring = (vertical ? Anchoring::Top : Anchoring::Left)(options_.itemSize, insets);

    auto row = std::ranges::find(rows_, -1, &Row::index);
    if (row == rows_.end()) {
        const auto build = [this, anchoring](GameObject& item) {
            Widget::Of(item).Place(anchoring);
            buildItem_(item);
        };
        GameObject& item = GameObject::Build("Item", build, &view_->Content().Node());
        row = rows_.insert(rows_.end(), {Widget::Of(item)});
    }
    row->index = index;
    GameObject& item = row->widget->Node();
    row->widget->Place(anchoring);
    // Siblings stay in reading order, which is also the order that scripts count them in.
    item.SetSiblingIndex(
        std::ranges::count_if(rows_, [&](const Row& one) { return one.index >= 0 && one.index < index; }));
    item.SetActive(true);
    item.Get<RecyclingItem>().Reload(*this, index);
}

void RecyclingList::HideRow(size_t row) {
    if (std::exchange(rows_[row].index, -1) < 0) return;
    GameObject& item = rows_[row].widget->Node();
    item.Get<RecyclingItem>().Hide();
    item.SetActive(false);
    item.SetAsLastSibling();
}

}  // namespace zarn::inline engine
