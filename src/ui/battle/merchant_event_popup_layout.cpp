/*
 * Builds the widget trees of the merchant's window and of one good's cell. Each layout hands a
 * builder lambda to the kit, and the builder binds the widgets to the fields of the object it is
 * given, so later code reaches them through those fields. The window's builder calls the cell's
 * layout once for each of its kCells cells.
 */
#include "engine/widgets/layout.h"
#include "ui/battle/merchant_event_popup.h"
#include "ui/core/kit.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

/// Wide enough for a good's name of one long word, in Russian say, to stay at the size of its neighbours' names.
constexpr Vector2 kCellSize{212, 470};

}  // namespace

// The veil and the purchased mark are siblings of the card, not lines of its column, so turning
// them on moves none of the lines. Both begin hidden.
View MerchantItemCell::Layout() {
    using Self = MerchantItemCell;
    return kit::Part<Self>("MerchantItemCell", [](Self& self) -> Views {
        // The lines are 164, 44, 80 and 96 high with three gaps of 8, which makes 408 of the
        // cell's 470.
        return {kit::Card("Back", {kit::Column("Lines", {.spacing = 8, .padding = {6, 12, 6, 12}},
                                               {CommonRewardCell::Layout().Size(164, 164).Bind(self.rewardCell),
                                                kit::Label("Amount", 36).Size(200, 44).Bind(self.amount),
                                                kit::Paragraph("Name", 30).Size(200, 80).Bind(self.itemName),
                                                kit::PriceButton("Buy", kit::Role::Confirm)
                                                    .Size(168, 96)
                                                    .Bind(self.button)
                                                    .Bind(self.label, "Price")
                                                    .Bind(self.icon, "PriceIcon")})
                                       .Fill()})
                    .Fill(),
                View("SoldVeil")
                    .With<Image>(BoxStyle{.radius = 36, .color = Color::Hex(0x2B2350, 0.55f)})
                    .Fill()
                    .Hidden()
                    .Bind(self.soldVeil),
                kit::Icon("Purchased", "wheelWon", 110).At(Align::kCenter, {0, 40}).Hidden().Bind(self.purchasedIcon)};
    });
}

View MerchantEventPopup::Layout() {
    using Self = MerchantEventPopup;
    return kit::Window<Self>("MerchantEventPopup", [](Self& self) -> Views {
        Views cells;
        for (int i = 0; i < kCells; ++i)
            cells.push_back(MerchantItemCell::Layout().Size(kCellSize.x, kCellSize.y).Bind(self.itemCells));
        const kit::Frame frame{.title = "MerchantTitle", .onClose = {self, [&self] { self.Hide(); }}};
        // The row is sized for four goods at the tightest spacing: 4 * 212 + 3 * 34 = 950, within
        // 952. Three goods at 125 take 886 and two at 190 take 614.
        return {kit::Popup(self, {1040, 920}, frame,
                           {kit::Column("Lines", {.spacing = 26},
                                        {kit::Icon("Merchant", "merchantIcon", 130),
                                         kit::Paragraph("Offer", 40).Term("MerchantDescription").Size(900, 90),
                                         kit::Row("Goods", {.spacing = FOUR_ITEM_SPACING}, std::move(cells))
                                             .Size(952, kCellSize.y)
                                             .Bind(self.cellsLayoutGroup)})
                                .Fill()})};
    });
}

}  // namespace zarn::ui
