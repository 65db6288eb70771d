#include "ui/menus/buy_item_popup.h"

#include <fmt/format.h>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_prices.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

void BuyItemPopup::Show(const protocol::GenericAwardStructure& item, const config::PriceComponent& price,
                        Action onBuy) {
    if (!OpenPopup()) return;
    onBuyBtnCallBack_ = std::move(onBuy);
    buyBtn->SetInteractable(false);

    const auto& resources = GameRegister::Get<config::ResourceManager>();
    rewardCell->Init(item);
    const bool scroll = item.awardKind == protocol::AwardKindEnum::SCROLL;
    const config::CurrencyResource* resource =
        item.itemId != 0 ? &resources.GetCurrencyResource(static_cast<int16_t>(item.itemId)) : nullptr;
    heroTypeContainer->SetActive(!scroll && resource);
    descPanel->SetActive(!scroll && resource);
    itemName->SetLiteralText(resource ? Localization::Translate(resource->nameKey) : std::string{});
    itemDesc->SetLiteralText(resource ? Localization::Translate(resource->descriptionKey) : std::string{});
    if (resource) {
        const config::HeroResource* hero =
            resource->heroId != 0 ? resources.GetHeroResource(resource->heroId) : nullptr;
        attackTypeIcon->Node().SetActive(hero != nullptr);
        if (hero) {
            attackTypeIcon->SetSprite(fmt::format("{0}Icon", EnumName(hero->attackType)));
            attackTypeText->SetLiteralText(Localization::Translate(hero->nameKey));
        } else {
            attackTypeText->SetTerm("AnyHero");
        }
        specificationsText->SetText(fmt::format("{0}: <color=#{1}>{2}</color>",
                                                Localization::Translate("Specifications"),
                                                config::RarityHelper::GetTextColor(resource->rarity).ToHex(),
                                                Localization::Translate(resource->RarityNameKey())));
    }
    priceText->SetLiteralText(std::to_string(price.amount));
    priceIcon->SetSprite(controllers::ProductPrices::GetPriceIcon(price.priceKind));
    buyBtn->SetInteractable(true);
}

void BuyItemPopup::OnBuyClick() {
    if (IsAnimating()) return;
    Audio::Play("Click");
    if (Action buy = std::move(onBuyBtnCallBack_)) buy();
    Hide();
}

void BuyItemPopup::Hide() {
    buyBtn->SetInteractable(false);
    ClosePopup();
}

}  // namespace zarn::ui
