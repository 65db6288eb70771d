/*
 * Builds the pack window and binds the icon, coin count, price, title and buy button to the box,
 * which fills them on opening. The icon has no sprite of its own here, so it depends on the name
 * passed to Show.
 */
#include "ui/core/kit.h"
#include "ui/menus/crystal_purchase_box.h"

namespace zarn::ui {

View CrystalPurchaseBox::Layout() {
    return kit::Window<CrystalPurchaseBox>("CrystalPurchaseBox", [](CrystalPurchaseBox& self) -> Views {
        // The frame names no title: the popup's title is bound below and gets its term in Show.
        const kit::Frame frame{.onClose = {self, [&self] { self.Close(); }}};
        return {
            kit::Popup(self, {800, 720}, frame,
                       {kit::Sunburst("Shine", 420).At(Align::kTop, {0, 40}),
                        kit::Icon("Pack", {}, 240).At(Align::kTop, {0, -20}).Bind(self.Icon),
                        kit::Amount("Count", "coinIcon", 60)
                            .At(Align::kCenter, {400, 90}, {0, -40})
                            .Bind(self.CountText, "Amount"),
                        kit::PriceButton("BuyPack")
                            .At(Align::kBottom)
                            .Bind(self.buyButton)
                            .Bind(self.PriceText, "Price")
                            .After([](Widget& button) {
                                button.Node().FindChild("PriceRow/PriceIcon")->Get<Image>().SetSprite("crystalIcon");
                            })})
                .Bind(self.TitleText, "Title")};
    });
}

}  // namespace zarn::ui
