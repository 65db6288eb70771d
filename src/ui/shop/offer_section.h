#pragma once

#include <vector>

#include "engine/core/color.h"
#include "ui/shop/bank_cells.h"

namespace zarn::ui {

class View;

class OfferCellBehaviour;

/// The starter offer: a bundle sold once, whose contents the server may change.
class OfferSection final : public Component {
public:
    static constexpr int kCells = 3;

    static View Layout(std::string name);

    /// Contents beyond the cells, and those that cannot be read, are left out and logged. False, with nothing shown,
    /// for an offer whose text cannot be read at all.
    bool InitByResource(const BankProduct& product, BuyCallback buyCallback);
    void SetBackColor(Color color);
    void OnButtonClick();

    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Image> coloredBack;
    std::vector<Ref<OfferCellBehaviour>> Cells;

private:
    BankProduct resource_;
    BuyCallback buyCallback_;
};

}  // namespace zarn::ui
