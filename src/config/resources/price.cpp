/*
 * Turns price text into a set of alternative prices and back, and sorts, searches and multiplies
 * such sets. Parsing works from the outside in: a set is cut at ";", each price at "&", and each
 * component into a kind and an amount. Ranking goes by the name of a kind, which is looked up
 * again in the priority enum.
 */
#include "config/resources/price.h"

#include <algorithm>

#include "config/parsing.h"
#include "engine/core/format.h"

namespace zarn::config {

using protocol::WithdrawKindEnum;

PriceComponent PriceComponent::ParseText(std::string_view text) {
    const auto [kind, amount] = SplitPair(text);
    return {ParseName<WithdrawKindEnum>(kind), Parse<int>(amount)};
}

std::string PriceComponent::ToString() const {
    return Format("{0}{1}:{2}", IsDeclared(priceKind) ? "" : "Undefined#", priceKind, amount);
}

Price Price::ParseText(std::string_view text) {
    Price price;
    // Adding through AddComponent makes a repeated kind, as in "COINS:1&COINS:2", an error.
    for (const std::string& part : Split(text, "&")) price.AddComponent(PriceComponent::ParseText(part));
    return price;
}

void Price::AddComponent(PriceComponent component) {
    if (std::ranges::count(components, component.priceKind, &PriceComponent::priceKind) > 0) {
        throw Error(Format("Price component '{0}' is not unique", component.priceKind));
    }
    components.push_back(component);
}

std::string Price::ToString() const {
    return Join(components, " & ");
}

PriceSet PriceSet::ParseText(std::string_view text) {
    PriceSet set;
    for (const std::string& part : Split(text, ";")) set.prices.push_back(Price::ParseText(part));
    return set;
}

std::string PriceSet::ToString() const {
    return Join(prices, ";");
}

PricePriorityType PriorityOf(WithdrawKindEnum kind) {
    // The kinds are matched by name, so the numbers behind the two enums may differ.
    return ParseName<PricePriorityType>(EnumName(kind));
}

PriceByPriority::PriceByPriority(WithdrawKindEnum kind, int value)
    : PriceKind(kind), PriorityType(PriorityOf(kind)), Value(value) {}

PriceByPriority::PriceByPriority(std::string_view kindName, std::string_view valueText)
    : PriceByPriority(ParseName<WithdrawKindEnum>(kindName), 1) {
    // Value is already 1 from the delegated constructor, so the text of a video isn't parsed at
    // all.
    if (PriorityType != PricePriorityType::ADVERTISING) Value = Parse<int>(valueText);
}

std::string PriceByPriority::ToString() const {
    return Format("PriceByPriority [PriceType: {0}, PriorityType: {1}, Value: {2}]", PriceKind, PriorityType, Value);
}

void PriceHelper::SortByPriority(PriceSet& priceSet) {
    // A copy is sorted, so that a kind without a priority leaves the set as it was.
    std::vector<Price> sorted = priceSet.prices;
    // Prices of equal priority keep their order. Item(0) throws for a price without components.
    std::ranges::stable_sort(sorted, {}, [](const Price& price) { return PriorityOf(price.Item(0).priceKind); });
    priceSet.prices = std::move(sorted);
}

int PriceHelper::GetPriceAmount(const PriceSet& priceSet, WithdrawKindEnum priceKind) {
    int amount = 0;
    for (const Price& price : priceSet.prices) {
        for (const PriceComponent& component : price.components) {
            // There is no early exit, so a later match wins: "COINS:10;COINS:20" gives 20.
            if (component.priceKind == priceKind) amount = component.amount;
        }
    }
    return amount;
}

void PriceHelper::MultiplyPrice(PriceSet& priceSet, int multiplier) {
    for (Price& price : priceSet.prices) {
        for (PriceComponent& component : price.components) component.amount *= multiplier;
    }
}

PriceSet PriceHelper::GetMultipliedPrice(PriceSet priceSet, int multiplier) {
    // The set came by value, so the caller's own stays unmultiplied.
    MultiplyPrice(priceSet, multiplier);
    return priceSet;
}

}  // namespace zarn::config
