/*
 * Lays out the trainer's window: a titled popup with an icon, a description, the ability cell and
 * a row of two ways to pay. The named children are bound to the references that the popup's Init
 * and Show fill with the price and the icons, and the clicks go to its own handlers.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/ability_cell.h"
#include "ui/battle/trainer_event_popup.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View TrainerEventPopup::Layout() {
    using Self = TrainerEventPopup;
    return kit::Window<Self>("TrainerEventPopup", [](Self& self) -> Views {
        // Two buttons of 360 and the gap of 36 take 756 of the 780 that the row is given below.
        const View buttons = kit::Row("Buttons", {.spacing = 36},
                                      {kit::IconCaptionButton("ForVideo", kit::Role::Video, "advertising")
                                           .Term("Unlock")
                                           .Size(360, 150)
                                           .OnClick(self, &Self::OnAdsBtnClick)
                                           .Bind(self.adsBtn)
                                           .Bind(self.adsIcon, "Icon"),
                                       kit::PriceButton("ForCrystals", kit::Role::Confirm, "Unlock")
                                           .Size(360, 150)
                                           .OnClick(self, &Self::OnCurrencyBtnClick)
                                           .Bind(self.currencyBtn)
                                           .Bind(self.currencyPrice, "Price")
                                           .Bind(self.currencyIcon, "PriceIcon")});
        // Closing goes through Hide, which refuses while a payment is under way, so the frame's
        // button cannot end the meeting before the ability comes.
        const kit::Frame frame{.title = "TrainerTitle", .onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Popup(
            self, {920, 1000}, frame,
            {kit::Column("Lines", {.spacing = 30},
                         {kit::Icon("Trainer", "trainerIcon", 170),
                          kit::Paragraph("Offer", 40).Term("TrainerDescription").Size(800, 110),
                          AbilityCell::Layout().Size(780, 220).Bind(self.abilityCell), buttons.Size(780, 160)})
                 .Fill()})};
    });
}

}  // namespace zarn::ui
