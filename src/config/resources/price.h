#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/profile/awards.h"

namespace zarn::config {

/// "COINS:10"
struct PriceComponent {
    protocol::WithdrawKindEnum priceKind{};
    int amount = 0;

    static PriceComponent ParseText(std::string_view text);
    std::string ToString() const;
    bool operator==(const PriceComponent&) const = default;
};

/// Amounts that are paid together: "COINS:10 & CREDITS:1".
struct Price {
    std::vector<PriceComponent> components;

    static Price ParseText(std::string_view text);
    /// Throws when the price already has a component of that kind.
    void AddComponent(PriceComponent component);
    int Count() const { return static_cast<int>(components.size()); }
    const PriceComponent& Item(int index) const { return components.at(index); }
    std::string ToString() const;
    bool operator==(const Price&) const = default;
};

/// Alternatives, of which the buyer pays one: "COINS:10;ADVERTISING:1".
struct PriceSet {
    std::vector<Price> prices;

    /// Throws for a malformed text, an empty one included.
    static PriceSet ParseText(std::string_view text);
    int Count() const { return static_cast<int>(prices.size()); }
    const Price& Item(int index) const { return prices.at(index); }
    std::string ToString() const;
    bool operator==(const PriceSet&) const = default;
};

/// The order in which the ways to pay are tried.
ZARN_ENUM(PricePriorityType, NONE, ADVERTISING, ADS_PER_DAY, GOLD_CHEST_KEY, EPIC_CHEST_KEY, ABILITY_TOKEN,
          FAST_BATTLE_TOKEN, CREDITS, COINS);

/// The priority of the same name. Throws for a kind that has none, such as `ENERGY`.
PricePriorityType PriorityOf(protocol::WithdrawKindEnum kind);

/// One way to pay for a product.
struct PriceByPriority {
    PriceByPriority(protocol::WithdrawKindEnum kind, int value);
    /// A video's value is 1 whatever the text says.
    PriceByPriority(std::string_view kindName, std::string_view valueText);

    static PriceByPriority None() { return {protocol::WithdrawKindEnum::NONE, 0}; }
    static PriceByPriority Advertising() { return {protocol::WithdrawKindEnum::ADVERTISING, 1}; }
    static PriceByPriority AdsPerDay() { return {protocol::WithdrawKindEnum::ADS_PER_DAY, 1}; }

    protocol::WithdrawKindEnum PriceKind;
    PricePriorityType PriorityType;
    int Value;

    std::string ToString() const;
    bool operator==(const PriceByPriority&) const = default;
};

struct PriceHelper {
    /// By the first component of each price.
    static void SortByPriority(PriceSet& priceSet);
    /// The amount of the last component of that kind; 0 when there is none.
    static int GetPriceAmount(const PriceSet& priceSet, protocol::WithdrawKindEnum priceKind);
    static void MultiplyPrice(PriceSet& priceSet, int multiplier);
    static PriceSet GetMultipliedPrice(PriceSet priceSet, int multiplier);
};

}  // namespace zarn::config
