#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/core/kit.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

View BuyItemPopup::Layout() {
    using Self = BuyItemPopup;
    return kit::Window<Self>("BuyItemPopup", [](Self& self) -> Views {
        const View heroType = kit::Row("HeroType", {.spacing = 16},
                                       {kit::Icon("AttackType", {}, 64).Bind(self.attackTypeIcon),
                                        kit::FittedLabel("HeroName", 40).Bind(self.attackTypeText)});
        const View description = kit::Well(
            "Description", {kit::Column("Lines", {.spacing = 12},
                                        {kit::Label("Specifications", 40).Size(640, 56).Bind(self.specificationsText),
                                         kit::Paragraph("Text", 36).Size(640, 150).Bind(self.itemDesc)})
                                .Fill({20, 16})});
        const kit::Frame frame{.onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Popup(self, {820, 1080}, frame,
                           {kit::Column("Lines", {.spacing = 24},
                                        {CommonRewardCell::Layout().Size(240, 240).Bind(self.rewardCell),
                                         heroType.Size(700, 70).Bind(self.heroTypeContainer),
                                         description.Size(700, 250).Bind(self.descPanel),
                                         kit::PriceButton("Buy", kit::Role::Confirm, "Buy")
                                             .Size(420, 150)
                                             .OnClick(self, &Self::OnBuyClick)
                                             .Bind(self.buyBtn)
                                             .Bind(self.priceText, "Price")
                                             .Bind(self.priceIcon, "PriceIcon")})
                                .Fill()})
                    .Bind(self.itemName, "Title")};
    });
}

}  // namespace zarn::ui
