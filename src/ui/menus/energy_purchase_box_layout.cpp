/*
 * Builds the two energy offers as cards of equal size in one column. The box fills the bound texts
 * and the price and subscribes to both buttons when it opens, so no click handler is set here;
 * only the frame's close is wired directly.
 */
#include "ui/core/kit.h"
#include "ui/menus/energy_purchase_box.h"

namespace zarn::ui {

View EnergyPurchaseBox::Layout() {
    return kit::Window<EnergyPurchaseBox>("EnergyPurchaseBox", [](EnergyPurchaseBox& self) -> Views {
        // The card as a whole is bound as the panel, so the box can hide the video offer and leave
        // the crystal one in place. Its "+5" is fixed text that doesn't follow the awards in the
        // answer.
        const View video =
            kit::Card("AdWatch", {kit::Icon("Energy", "energyIcon", 110).At(Align::kLeft, {30, 20}),
                                  kit::Label("Amount", 48).Says("+5").At(Align::kLeft, {150, 60}, {130, 20}),
                                  kit::Label("Attempts", 36)
                                      .At(Align::kBottomLeft, {380, 50}, {30, 20})
                                      .Bind(self.buyEnergyAttemptsText),
                                  kit::IconCaptionButton("WatchAd", kit::Role::Video, "advertising")
                                      .Term("Watch")
                                      .Size(370, 130)
                                      .At(Align::kRight, {-24, 0})
                                      .Bind(self.watchAdBtn)})
                .Size(800, 200)
                .Bind(self.adWatchPanel);
        // Only the button, price and icon are bound here, so this card stays whatever the state of
        // the video. Its "+20" is fixed text too and has to be kept in step with the product by
        // hand.
        const View credits =
            kit::Card("BuyForCrystals", {kit::Icon("Energy", "energyIcon", 110).At(Align::kLeft, {30, 0}),
                                         kit::Label("Amount", 48).Says("+20").At(Align::kLeft, {150, 60}, {130, 0}),
                                         kit::PriceButton("BuyEnergy")
                                             .Size(370, 130)
                                             .At(Align::kRight, {-24, 0})
                                             .Bind(self.buyEnergyBtn)
                                             .Bind(self.buyEnergyCreditsPrice, "Price")
                                             .Bind(self.priceIcon, "PriceIcon")})
                .Size(800, 200);
        const kit::Frame frame{.title = "EnergyTitle", .onClose = {self, [&self] { self.Close(); }}};
        return {kit::Popup(self, {900, 760}, frame, {kit::Column("Offers", {.spacing = 30}, {video, credits}).Fill()})};
    });
}

}  // namespace zarn::ui
