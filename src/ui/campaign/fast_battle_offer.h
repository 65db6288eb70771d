#pragma once

#include <optional>

#include "config/resources/price.h"

namespace zarn::ui::fast_battle {

inline constexpr int BATTLE_MIN_COUNT = 1;
inline constexpr int BATTLE_MAX_COUNT = 10;

/// What one of the two buttons buys.
struct Offer {
    int count = 1;
    protocol::WithdrawKindEnum kind = protocol::WithdrawKindEnum::CREDITS;
    int amount = 0;
    int energy = 0;

    /// "CREDITS:20 & ENERGY:5"
    config::Price AsPrice() const;
    bool operator==(const Offer&) const = default;
};

struct Offers {
    Offer single;
    Offer multiple;
};

/// Tokens first while there are any, crystals otherwise; the multiple is as many battles as energy allows, up to ten.
Offers Buttons(const config::PriceSet& pricePerBattle, int energy, int tokens);

/// What the player holds too little of, if anything.
struct Wallet {
    int credits = 0;
    int tokens = 0;
    int energy = 0;
};
std::optional<protocol::WithdrawKindEnum> Missing(const Offer& offer, const Wallet& wallet);

}  // namespace zarn::ui::fast_battle
