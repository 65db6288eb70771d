/*
 * Shows one reward of the starter offer by passing it to a common reward cell and adding a count,
 * a coloured plate and a hero portrait around it. Init can be called again on the same cell, since
 * it sets each of these parts either way.
 */
#include "ui/shop/offer_cell_behaviour.h"

#include "config/resources/icon_keys.h"
#include "config/resources/payment_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

// The cell and its effects are switched on first, so one hidden by an earlier unknown reward comes
// back.
bool OfferCellBehaviour::Init(const config::PaymentResource::RewardParam& param, Color backColour) {
    Node().SetActive(true);
    ToggleEffects(true);
    ValueText->SetLiteralText("x" + param.Value);
    if (!commonRewardCell->Init(param)) {
        Hide();
        return false;
    }
    // The reward cell counts all but items; here an item's count shows too, on a plate of the offer's colour.
    const auto type = TryParseEnum<config::PaymentType>(param.Key);
    // A key that is no known payment type shows no count. Equipment with Value "3" reads "x3".
    ValueText->Node().SetActive(type && config::PaymentHelper::IsEquipment(*type));
    ValueBack->Node().SetActive(ValueText->Node().IsActive());
    ValueBack->SetColor(backColour);
    // A HeroId of 0 means the reward is for no particular hero.
    heroIcon->Node().SetActive(param.HeroId > 0);
    if (param.HeroId > 0) heroIcon->SetSprite(config::IconsHelper::GetHeroIcon(param.HeroId));
    return true;
}

void OfferCellBehaviour::ToggleEffects(bool enable) {
    for (const Ref<GameObject>& effect : Effects) effect->SetActive(enable);
}

void OfferCellBehaviour::Hide() {
    ToggleEffects(false);
    Node().SetActive(false);
}

}  // namespace zarn::ui
