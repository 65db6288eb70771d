#pragma once

#include "ui/shop/bank_cells.h"
#include "ui/shop/cell_section.h"

namespace zarn::inline engine {
class Button;
class ScrollView;
class Widget;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

class OfferSection;

/// The compact bank, over the menus and the levels alike, for when crystals run short.
class SimpleBankMenu final : public Component {
public:
    static View Layout();

    /// Refills the packs from the bank's table.
    void Init();
    /// `closeCallback` runs when the player closes it, to retry or give up a purchase.
    void Show(Action closeCallback);
    void Exit();

    Ref<Button> exitBtn;
    Ref<OfferSection> StarterOffer;
    CellSection<CrystalCellBehaviour> CrystalsSection;

private:
    Action closeCallback_;
};

}  // namespace zarn::ui
