/*
 * Works out what the two fast battle buttons sell and what the player lacks for an offer. Both
 * functions depend on nothing but their arguments, so the popup can call them again after each
 * change of the profile.
 */
#include "ui/campaign/fast_battle_offer.h"

#include <algorithm>

namespace zarn::ui::fast_battle {

using protocol::WithdrawKindEnum;

config::Price Offer::AsPrice() const {
    config::Price price;
    price.AddComponent({kind, amount});
    price.AddComponent({WithdrawKindEnum::ENERGY, energy});
    return price;
}

Offers Buttons(const config::PriceSet& pricePerBattle, int energy, int tokens) {
    int t = config::PriceHelper::GetPriceAmount(pricePerBattle, WithdrawKindEnum::FAST_BATTLE_TOKEN);
    // A price that names no tokens counts as one token a battle, which also keeps the division by
    // t below from dividing by zero.
    if (t == 0) t = 1;
    const int cr = config::PriceHelper::GetPriceAmount(pricePerBattle, WithdrawKindEnum::CREDITS);
    const int en = config::PriceHelper::GetPriceAmount(pricePerBattle, WithdrawKindEnum::ENERGY);
    // With 23 energy at 5 a battle this gives 4, and with 100 it stops at 10. With 3 energy it is
    // raised to 1, so an offer remains to be shown and Missing can name the energy. Battles that
    // cost no energy give 1.
    const int n = en == 0 ? 1 : std::clamp(energy / en, BATTLE_MIN_COUNT, BATTLE_MAX_COUNT);
    const Offer byCredits{n, WithdrawKindEnum::CREDITS, cr * n, en * n};
    if (tokens >= 2) {
        // Tokens and energy both limit the count: 7 tokens at 2 a battle allow 3, and if energy
        // allows 4, the result is 3.
        const int m = std::min(std::clamp(tokens / t, BATTLE_MIN_COUNT, BATTLE_MAX_COUNT), n);
        return {{1, WithdrawKindEnum::FAST_BATTLE_TOKEN, t, en},
                {m, WithdrawKindEnum::FAST_BATTLE_TOKEN, t * m, en * m}};
    }
    // A single token pays for the single battle, while the larger offer is priced in credits.
    if (tokens == 1 && n >= 2) return {{1, WithdrawKindEnum::FAST_BATTLE_TOKEN, t, en}, byCredits};
    return {{1, WithdrawKindEnum::CREDITS, cr, en}, byCredits};
}

std::optional<WithdrawKindEnum> Missing(const Offer& offer, const Wallet& wallet) {
    const int money = offer.kind == WithdrawKindEnum::FAST_BATTLE_TOKEN ? wallet.tokens : wallet.credits;
    // Currency is checked before energy, so a player short of both hears about the currency first.
    if (money < offer.amount) return offer.kind;
    if (wallet.energy < offer.energy) return WithdrawKindEnum::ENERGY;
    return std::nullopt;
}

}  // namespace zarn::ui::fast_battle
