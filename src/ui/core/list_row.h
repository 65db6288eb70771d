#pragma once

#include "engine/core/game_object.h"
#include "engine/widgets/recycling_list.h"
#include "ui/core/view.h"

namespace zarn::ui {

/// A row of a `RecyclingList` that holds one cell built from a layout, under the cell's own name, so that scripts find
/// the rows as they find any cell. The row hands on what the list asks of it: `Cell` has `Reload(RecyclingList&, int)`
/// and `Hide()`.
template <class Cell>
class ListRow final : public Component, public RecyclingItem {
public:
    /// Builds the list's rows.
    static GameObject::Builder Of(const View& cell) {
        const View filling = cell.Fill();
        return [filling](GameObject& row) {
            ListRow& self = row.Add<ListRow>();
            self.cell_ = Ref<Cell>(filling.Build(&row).Node().template Get<Cell>());
        };
    }

    void Reload(RecyclingList& list, int index) override { cell_->Reload(list, index); }
    void Hide() override { cell_->Hide(); }

private:
    Ref<Cell> cell_;
};

}  // namespace zarn::ui
