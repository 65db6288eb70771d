/*
 * Describes the popup as a tree of views: a framed window around one column with the picture,
 * name, description and quantity. The Bind calls store the built widgets in the fields that the
 * Show methods fill, so each must be bound before the first Show.
 */
#include "ui/core/kit.h"
#include "ui/hero/currency_item_info_popup.h"

namespace zarn::ui {

View CurrencyItemInfoPopup::Layout() {
    using Self = CurrencyItemInfoPopup;
    return kit::Window<Self>("CurrencyItemInfoPopup", [](Self& self) -> Views {
        // The lines take 240 + 80 + 150 + 80 = 550, and three gaps of 18 bring that to 604, within
        // the popup's height of 840.
        const View body = kit::Column(
            "Lines", {.spacing = 18, .align = Align::kTop},
            {kit::Group("Picture", {kit::Sunburst("Shine", 300, palette::kYellow).At(Align::kCenter),
                                    kit::Icon("Icon", {}, 190).At(Align::kCenter).Bind(self.icon)})
                 .Size(700, 240),
             kit::Title("ItemName", 56).Size(700, 80).Bind(self.itemName),
             kit::Paragraph("ItemDesc", 40).TextAlign(Align::kCenter).Size(700, 150).Bind(self.itemDesc),
             kit::Pill("QuantityPlate", {kit::FittedLabel("Quantity", 42).Fill({24, 4, 24, 4}).Bind(self.quantity)})
                 .Size(400, 80)
                 .Bind(self.quantityPlate)});
        return {
            kit::Popup(self, {800, 840}, {.title = "ItemTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
