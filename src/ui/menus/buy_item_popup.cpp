/*
 * Fills the purchase popup with one item and its price, and hands the player's decision back
 * through a callback. Show opens the window, stores the callback and fills the fields, then lets
 * the buy button work; a tap on it runs the callback and closes the window. Closing in another way
 * leaves the callback unrun, and the next Show that opens replaces it.
 */
#include "ui/menus/buy_item_popup.h"

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_prices.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/resource_cell.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

void BuyItemPopup::Show(const protocol::GenericAwardStructure& item, const config::PriceComponent& price,
                        Action onBuyBtnCallBack) {
    // A refused opening leaves the earlier item and callback as they were.
    if (!OpenPopup({this, [this] {
                        if (bg) bg->SetAlpha(1);
                    }}))
        return;
    onBuyBtnCallBack_ = std::move(onBuyBtnCallBack);
    buyBtn->SetInteractable(false);
    Fill(item, price);
    buyBtn->SetInteractable(true);
    buyBtn->SetListener({this, [this] { OnBuy(); }});
    // Layouts are rebuilt last, since the texts and hidden rows set by Fill change the sizes they
    // depend on.
    for (const Ref<Widget>& row : rebuildOrder) row->RebuildLayout();
}

void BuyItemPopup::Fill(const protocol::GenericAwardStructure& item, const config::PriceComponent& price) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const auto type = static_cast<protocol::CurrencyType>(item.itemId);
    const config::CurrencyResource& resource = resources.GetCurrencyResource(type);
    const bool scroll = item.awardKind == protocol::AwardKindEnum::SCROLL;
    // A scroll is any hero's and has no quality: its cell and what it upgrades are enough.
    resourceCell->Node().SetActive(!scroll);
    rewardCell->Node().SetActive(scroll);
    heroTypeContainer->SetActive(!scroll);
    if (scroll) {
        rewardCell->Init(item);
    } else {
        resourceCell->SetCurrencyResource(type, item.count);
    }

    itemName->SetLiteralText(Localization::Translate(resource.nameKey));
    itemDesc->SetLiteralText(Localization::Translate(resource.descriptionKey));
    // A heroId of 0 means that the item is not tied to one hero, and the text then names any hero.
    const config::HeroResource* hero = resource.heroId != 0 ? resources.GetHeroResource(resource.heroId) : nullptr;
    attackTypeIcon->Node().SetActive(hero != nullptr);
    if (hero) {
        attackTypeIcon->SetSprite(Format("{0}Icon", EnumName(hero->attackType)));
        attackTypeText->SetLiteralText(Localization::Translate(hero->nameKey));
    } else {
        attackTypeText->SetLiteralText(Localization::Translate("AnyHero"));
    }
    // An item without a rarity key hides this line, as a scroll does.
    specificationsText->Node().SetActive(!scroll && !resource.rarityKey.empty());
    specificationsText->SetText(Localization::Translate("Specifications") + "\t\t<color=#" +
                                config::RarityHelper::GetTextColor(resource.rarity).ToHex() + ">" +
                                Localization::Translate(resource.RarityNameKey()) + "</color>");

    priceText->SetLiteralText(std::to_string(price.amount));
    priceIcon->SetSprite(controllers::ProductPrices::GetPriceIcon(price.priceKind));
}

void BuyItemPopup::OnBuy() {
    if (IsAnimating()) return;
    Audio::Play("Click");
    // Taken out of the member before it runs, so that one purchase is made for one Show; an empty
    // callback just closes the popup.
    if (Action buy = std::move(onBuyBtnCallBack_)) buy();
    Hide();
}

void BuyItemPopup::Hide() {
    buyBtn->SetInteractable(false);
    // If the closing is refused the window stays, so the button has to work again.
    if (!ClosePopup()) buyBtn->SetInteractable(true);
}

}  // namespace zarn::ui
