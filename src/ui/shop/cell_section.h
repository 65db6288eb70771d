#pragma once

#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "ui/shop/bank_cells.h"

namespace zarn::ui {

class View;

/// A section of fixed cells; products beyond the cells are left out, and logged.
template <class Cell>
struct CellSection {
    Ref<GameObject> section;
    std::vector<Ref<Cell>> cells;
};

/// The active products of one payment type, in the table's order.
std::vector<BankProduct> ActiveProducts(config::PaymentType type);

/// Fills the cells in order with `fill` and hides the rest; products beyond the cells are left out and logged.
template <class Cell, class Fill>
void FillCells(CellSection<Cell>& section, const std::vector<BankProduct>& products, std::string_view name, Fill fill) {
    for (const Ref<Cell>& cell : section.cells) cell->Node().SetActive(false);
    for (size_t i = 0; i < products.size(); ++i) {
        if (i >= section.cells.size()) {
            Console::LogWarning(Format("{0}: {1} has no cell left", name, products[i].paymentKey));
            continue;
        }
        section.cells[i]->Node().SetActive(true);
        fill(*section.cells[i], products[i]);
    }
}

}  // namespace zarn::ui
