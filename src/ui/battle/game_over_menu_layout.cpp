/*
 * Builds the revival window and binds the widgets that GameOverMenu changes while it runs: the
 * seconds, the attempts, both offers and the close button. The price button's icon and text are
 * bound separately, because the same button sells a life for a bonus or for crystals. Each tap
 * leads to a private handler, which checks by itself whether the showing can still be decided.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/battle/game_over_menu.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View GameOverMenu::Layout() {
    using Self = GameOverMenu;
    return kit::Window<Self>("GameOverMenu", [](Self& self) -> Views {
        const View timer = kit::Group("Timer", {kit::Sunburst("Shine", 420, palette::kPink),
                                                kit::Shape("Dial", BoxStyle{.radius = BoxStyle::kRound,
                                                                            .color = palette::kNight,
                                                                            .outline = 10,
                                                                            .outlineColor = palette::kYellow})
                                                    .Size(230, 230),
                                                kit::Title("Seconds", 120).Size(200, 160).Bind(self.timerText)});
        // Two buttons of 360 and the gap of 36 make 756, just inside the row's 760, so a wider
        // button or gap needs a wider row.
        const View offers = kit::Row("Offers", {.spacing = 36},
                                     {kit::IconCaptionButton("ReviveForVideo", kit::Role::Video, "advertising")
                                          .Term("Revive")
                                          .Size(360, 150)
                                          .OnClick(self, &Self::OnAdsClick)
                                          .Bind(self.advertisingBtn),
                                      kit::PriceButton("ReviveForPrice", kit::Role::Confirm, "Revive")
                                          .Size(360, 150)
                                          .OnClick(self, &Self::OnBuyClick)
                                          .Bind(self.buyBtn)
                                          .Bind(self.buyIcon, "PriceIcon")
                                          .Bind(self.price, "Price")});
        // Closing by hand takes the same path as the end of the countdown, so both count as a
        // refusal.
        const kit::Frame frame{.title = "ReviveTitle", .onClose = {self, [&self] { self.OnDecline(); }}};
        // The lines add up to 130 + 300 + 60 + 160 and three gaps of 30, 740 in all, within the
        // popup's height of 1000.
        return {kit::Popup(
                    self, {900, 1000}, frame,
                    {kit::Column("Lines", {.spacing = 30},
                                 {kit::Icon("Heart", "brokenHeart", 130), timer.Size(420, 300),
                                  kit::Label("Attempts", 40).Size(760, 60).Bind(self.attempts), offers.Size(760, 160)})
                         .Fill()})
                    .Bind(self.closeBtn, "Close")};
    });
}

}  // namespace zarn::ui
