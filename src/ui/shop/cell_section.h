#pragma once

#include <exception>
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

/// Fills one cell with `fill`, or hides it when the product's texts cannot be read, so that the rest of the bank
/// stands.
template <class Cell, class Fill>
void FillCell(Cell& cell, const BankProduct& product, std::string_view name, Fill fill) {
    cell.Node().SetActive(true);
    try {
        fill(cell, product);
    } catch (const std::exception& error) {
        cell.Node().SetActive(false);
        Console::LogWarning(
            Format("{0}: {1} is left out, its parameters cannot be read: {2}", name, product.paymentKey, error.what()));
    }
}

/// Fills the cells in order with `fill` and hides the rest; products beyond the cells are left out and logged.
template <class Cell, class Fill>
void FillCells(CellSection<Cell>& section, const std::vector<BankProduct>& products, std::string_view name, Fill fill) {
    for (const Ref<Cell>& cell : section.cells) cell->Node().SetActive(false);
    for (size_t i = 0; i < products.size(); ++i) {
        if (i >= section.cells.size()) {
            Console::LogWarning(Format("{0}: {1} has no cell left", name, products[i].paymentKey));
            continue;
        }
        FillCell(*section.cells[i], products[i], name, fill);
    }
}

}  // namespace zarn::ui
