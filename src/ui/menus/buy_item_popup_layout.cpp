/*
 * Lays out the purchase popup and binds its widgets to the fields that the window's code fills in.
 * It sets places and sizes; which cell and which lines are visible is decided each time an item is
 * shown.
 */
#include "ui/core/kit.h"
#include "ui/core/resource_cell.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

constexpr float kCellSize = 250;

}  // namespace

View BuyItemPopup::Layout() {
    return kit::Window<BuyItemPopup>("BuyItemPopup", [](BuyItemPopup& self) -> Views {
        const kit::Frame frame{.onClose = {self, [&self] { self.Hide(); }}, .accent = palette::kTeal};
        // Both cells share one centre, and Fill switches exactly one of them on.
        const View item = kit::Group(
            "Item", {ResourceCell::Layout("ItemCell", kCellSize).At(Align::kCenter, {0, 0}).Bind(self.resourceCell),
                     CommonRewardCell::Layout().At(Align::kCenter, {230, 250}, {0, 0}).Hidden().Bind(self.rewardCell)});
        // Bound twice: as the container that a scroll hides, and as a row to lay out again once
        // the hero's name is set.
        const View heroType = kit::Row("HeroType", {.spacing = 16},
                                       {kit::Icon("AttackType", {}, 64).Bind(self.attackTypeIcon),
                                        kit::FittedLabel("Hero", 42).Bind(self.attackTypeText)})
                                  .Bind(self.heroTypeContainer)
                                  .Bind(self.rebuildOrder);
        const View description =
            kit::Well("Description", {kit::Paragraph("Text", 38).Fill({28, 20, 28, 20}).Bind(self.itemDesc)});
        // The price text and icon are children inside the button, so they are bound by name.
        const View buy = kit::PriceButton("Buy", kit::Role::Confirm, "Buy")
                             .Bind(self.buyBtn)
                             .Bind(self.priceText, "Price")
                             .Bind(self.priceIcon, "PriceIcon");
        // With all its lines shown the column needs 60 + 70 + 220 and two gaps of 10, which is 370
        // of its 380. It starts 300 from the top, 20 below the end of the item's 280.
        return {kit::Popup(self, {860, 1070}, frame,
                           {kit::Sunburst("Shine", 420, palette::kTeal).At(Align::kTop, {0, 40}),
                            item.At(Align::kTop, {300, 280}, {0, 0}),
                            // The lines that a good has not close up, so that its description stays under its cell.
                            kit::Column("Details", {.spacing = 10, .align = Align::kTop},
                                        {kit::Label("Specifications", 42).Size(720, 60).Bind(self.specificationsText),
                                         heroType.Size(720, 70), description.Size(720, 220)})
                                .At(Align::kTop, {720, 380}, {0, -300})
                                .Bind(self.rebuildOrder),
                            buy.At(Align::kBottom)})
                    .Bind(self.itemName, "Title")};
    });
}

}  // namespace zarn::ui
