/*
 * Builds the starter offer's widgets and binds them to the fields that OfferSection's methods
 * write to, so InitByResource relies on this layout having run. The Buy button calls
 * OnButtonClick, and its price text and icon are bound by the names of its inner parts.
 */
#include "ui/core/kit.h"
#include "ui/shop/offer_cell_behaviour.h"
#include "ui/shop/offer_section.h"

namespace zarn::ui {

View OfferSection::Layout(std::string name) {
    return kit::Part<OfferSection>(
               std::move(name),
               [](OfferSection& self) -> Views {
                   Views cells;
                   // Cells gets its length here, and InitByResource takes that length as its
                   // limit. They stay hidden until an offer fills them.
                   for (int i = 0; i < kCells; ++i)
                       cells.push_back(OfferCellBehaviour::Layout().Hidden().Bind(self.Cells));
                   return {kit::Card("Back", {}, palette::kPurple).Fill().Bind(self.coloredBack),
                           kit::Sunburst("Shine", 520).At(Align::kLeft, {0, 0}, {180, -10}),
                           kit::Title("Title", 56).At(Align::kTop, {900, 80}, {0, -20}).Bind(self.titleText),
                           kit::Row("Cells", {.spacing = 30}, std::move(cells)).At(Align::kLeft, {620, 200}, {30, -40}),
                           kit::PriceButton("Buy", kit::Role::Confirm)
                               .At(Align::kRight, {300, 140}, {-30, -40})
                               .OnClick(self, &OfferSection::OnButtonClick)
                               .Bind(self.priceText, "Price")
                               .Bind(self.priceIcon, "PriceIcon")};
               })
        .Size(1000, 340);
}

}  // namespace zarn::ui
