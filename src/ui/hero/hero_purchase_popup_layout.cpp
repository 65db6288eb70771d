/*
 * Lays out the purchase popup as a column of portrait, name and price button. Portrait, name and
 * price carry no hero's data until Show fills them. The button's icon and amount are bound by the
 * names of its inner parts, "PriceIcon" and "Price", so these must match what the kit calls them.
 */
#include "ui/core/kit.h"
#include "ui/hero/hero_purchase_popup.h"

namespace zarn::ui {

View HeroPurchasePopup::Layout() {
    using Self = HeroPurchasePopup;
    return kit::Window<Self>("HeroPurchasePopup", [](Self& self) -> Views {
        const View body =
            kit::Column("Lines", {.spacing = 24, .align = Align::kTop},
                        {kit::Group("Hero", {kit::Sunburst("Shine", 460, palette::kPurple).At(Align::kCenter),
                                             kit::Icon("Portrait", {}, 320).At(Align::kCenter).Bind(self.portrait)})
                             .Size(760, 400),
                         kit::Title("HeroName", 56).Size(760, 90).Bind(self.heroName),
                         kit::PriceButton("BuyButton", kit::Role::Confirm, "Buy")
                             .Size(420, 160)
                             .OnClick(self, &Self::BuyClick)
                             .Bind(self.currencyIcon, "PriceIcon")
                             .Bind(self.price, "Price")});
        return {
            kit::Popup(self, {860, 900}, {.title = "NewHero", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
