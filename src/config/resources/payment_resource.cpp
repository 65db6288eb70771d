/*
 * Fills a product's typed fields from its table texts, and reads and edits its price text. Prices
 * are semicolon-separated "kind:value" entries, and `priceString` stays their source: sorting
 * parses it anew, and an update writes it back. Special offers get fixed defaults first and then
 * pass through the same initialisation as other products.
 */
#include "config/resources/payment_resource.h"

#include <algorithm>

#include "config/parsing.h"
#include "engine/core/format.h"
#include "protocol/features/offers.h"

namespace zarn::config {

void PaymentResource::InitProductsByParams() {
    paymentType = TryParseEnum<PaymentType>(paymentTypeKey).value_or(PaymentType::UNDEFINED);
    priceString = Without(priceString, "*");
    if (priceString.starts_with("CASH:")) {
        defaultPrice = cashPrice = ExtractDecimalValue(priceString);
        // "CASH:4.99" is shown as "4.99 $".
        cashPriceString = Format("{0} $", Trim(SplitPair(priceString).value));
    }
    bankProductType = IsForSelling() ? ParseEnum<BankProductType>(productType) : BankProductType::NONE;
    label = TryParseName<BankProductLabel>(productLabel).value_or(BankProductLabel::None);
}

bool PaymentResource::IsForSelling() const {
    return !IsBlank(productType);
}

std::vector<PriceByPriority> PaymentResource::GetSortedPricesByPriority() const {
    std::vector<PriceByPriority> prices;
    for (const auto& [kind, value] : ExtractPriceString(priceString)) prices.emplace_back(kind, value);
    // Stable, so kinds of equal priority keep the order of the text.
    std::ranges::stable_sort(prices, {}, &PriceByPriority::PriorityType);
    return prices;
}

void PaymentResource::UpdatePriceByKind(protocol::WithdrawKindEnum priceKind, int newValue) {
    const std::string name = EnumName(priceKind);
    std::vector<std::string> entries = Split(priceString, ";");
    for (std::string& entry : entries) {
        // Keeps whatever stands before the name, so the spacing survives: setting CREDITS to 80
        // turns "GOLD_CHEST_KEY:1; CREDITS:60" into "GOLD_CHEST_KEY:1; CREDITS:80".
        if (Trim(KeyOf(entry)) == name) entry = Format("{0}{1}:{2}", entry.substr(0, entry.find(name)), name, newValue);
    }
    priceString = Join(entries, ";");
}

OrderedMap<std::string, std::string> PaymentResource::ExtractPriceString(std::string_view text) {
    OrderedMap<std::string, std::string> prices;
    for (const std::string& entry : Split(Without(text, " "), ";", EmptyPieces::Drop)) {
        const auto [kind, value] = SplitPair(entry);
        if (!prices.emplace(kind, value).second) throw Error(Format("The price '{0}' has {1} twice", text, kind));
    }
    return prices;
}

int PaymentResource::ExtractIntValue(std::string_view text) {
    return Parse<int>(SplitPair(text).value);
}

double PaymentResource::ExtractDecimalValue(std::string_view text) {
    return Parse<double>(SplitPair(text).value);
}

SpecialOfferResource::SpecialOfferResource(const protocol::OfferStructure& offer) {
    id = offer.id;
    nameKey = offer.nameKey;
    paymentKey = offer.paymentKey;
    paymentParams = offer.paymentParams;
    priceString = offer.priceString;
    isActive = offer.isActive;
    value = offer.value;
    // Has to come first, because `InitProductsByParams` reads the `paymentTypeKey` and
    // `productType` written here.
    InitDefaultParams();
    InitProductsByParams();
}

void SpecialOfferResource::InitDefaultParams() {
    paymentType = PaymentType::SPECIAL_OFFER;
    paymentTypeKey = EnumName(paymentType);
    descriptionKey = productType = productLabel = "NONE";
    iconName.clear();

    std::vector<std::string> parts = Split(Without(paymentKey, " \n"), ".", EmptyPieces::Drop);
    // An empty key leaves the name and code as they were.
    if (parts.empty()) return;
    // The last part is the code and the rest is the name: "a.b.3" gives "3" and "a.b".
    codePayment = parts.back();
    parts.pop_back();
    namePayment = Join(parts, ".");
}

}  // namespace zarn::config
