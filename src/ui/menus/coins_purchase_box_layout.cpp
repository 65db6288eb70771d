/*
 * Builds the coin offer and binds its text, price and buy button to the box, which fills them and
 * subscribes to the button when it opens. Closing by the frame runs Close, so the waiting callback
 * hears false.
 */
#include "ui/core/kit.h"
#include "ui/menus/coins_purchase_box.h"

namespace zarn::ui {

View CoinsPurchaseBox::Layout() {
    return kit::Window<CoinsPurchaseBox>("CoinsPurchaseBox", [](CoinsPurchaseBox& self) -> Views {
        const kit::Frame frame{.title = "CoinsPurchaseTitle", .onClose = {self, [&self] { self.Close(); }}};
        return {
            kit::Popup(self, {860, 640}, frame,
                       {kit::Icon("Coins", "bigCoin", 220).At(Align::kTop, {0, -10}),
                        kit::Paragraph("Text", 40).At(Align::kCenter, {760, 100}, {0, -40}).Bind(self.text),
                        kit::PriceButton("BuyCoins")
                            .At(Align::kBottom)
                            .Bind(self.buyBtn)
                            .Bind(self.price, "Price")
                            .After([](Widget& button) {
                                // The price icon has no field in the box, so it is found by its
                                // path under the button.
                                button.Node().FindChild("PriceRow/PriceIcon")->Get<Image>().SetSprite("crystalIcon");
                            })})};
    });
}

}  // namespace zarn::ui
