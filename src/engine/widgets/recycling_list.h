#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"

namespace zarn::inline engine {

class RecyclingList;

/// The component of a row that a `RecyclingList` fills.
class RecyclingItem {
public:
    virtual ~RecyclingItem() = default;

    virtual void Reload(RecyclingList& list, int index) = 0;
    /// It has scrolled out of view.
    virtual void Hide() {}
};

struct RecyclingOptions {
    float itemSize = 100;  ///< Along the scrolling axis; rows are as broad as the list.
    float spacing = 0;
    Insets padding;
};

/// Shows any number of equal rows with only as many objects as are in view. It adds a vertical `ScrollView` when its
/// object has none.
class RecyclingList final : public WidgetPart {
public:
    /// `buildItem` fills a row named "Item", and adds a component that is a `RecyclingItem`.
    RecyclingList(const RecyclingOptions& options, GameObject::Builder buildItem);

    ScrollView& View() const { return *view_; }
    /// From one row to the next.
    float ItemSize() const { return options_.itemSize + options_.spacing; }

    int Count() const { return count_; }
    /// Sizes the content and reloads the rows in view.
    void SetCount(int count);
    void Reload();
    /// Null while the row is out of view.
    GameObject* ItemAt(int index) const;

private:
    struct Row {
        Ref<Widget> widget;
        int index = -1;  // -1 while spare.
    };

    void OnEnabled() override { ShowRowsInView(); }
    void LateUpdate() override { ShowRowsInView(); }
    void ShowRowsInView();
    void ShowRow(int index);
    void HideRow(size_t row);

    RecyclingOptions options_;
    GameObject::Builder buildItem_;
    Ref<ScrollView> view_;
    std::vector<Row> rows_;
    int count_ = 0;
};

}  // namespace zarn::inline engine
