#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/resources/price.h"
#include "engine/core/ordered_map.h"
#include "foundation/record/fields.h"

namespace zarn::protocol {
struct OfferStructure;
}

namespace zarn::config {

ZARN_ENUM(PaymentType, UNDEFINED, CREDITS, COINS, CHEST, BUNDLE, ENERGY, LIFE, COIN_EXCHANGE, COINS_BY_CHAPTER,
          FORTUNE_WHEEL, RANDOM_EQUIP, RANDOM_SCROLL, SPECIAL_OFFER, EPIC_CHEST_KEY, GOLD_CHEST_KEY, BELT_SCROLL,
          POTION_SCROLL, RING_SCROLL, SOCKS_SCROLL, ABILITY_SPIN, RANDOM_POTION, RANDOM_BELT, RANDOM_RING, RANDOM_SOCKS,
          RANDOM_AMULET, BATTLE_PASS = 26, ABILITY_TOKEN, FAST_BATTLE_TOKEN, EQUIP_REROLL_RUNE, SKIN);

/// The section of the bank that shows a product.
ZARN_ENUM(BankProductType, NONE, CURRENCY, COIN, CHEST, PROMO);
ZARN_ENUM(BankProductLabel, None, OnlyOnce);

/// A product: what it gives and what it costs.
struct PaymentResource {
    /// One entry of `paymentParams`, as `PaymentHelper` reads it.
    struct RewardParam {
        std::string Key;  ///< Normally a `PaymentType` name.
        std::string Value;
        protocol::ResourceRarity MinRarityChance = protocol::ResourceRarity::COMMON;
        int HeroId = 0;

        bool operator==(const RewardParam&) const = default;
    };

    ZARN_RECORD(PaymentResource);
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(iconName, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    ZARN_FIELD(paymentTypeKey, std::string);
    /// The family, which shares cool-downs and daily limits, and the product's number in it.
    ZARN_FIELD(namePayment, std::string);
    ZARN_FIELD(codePayment, std::string);
    ZARN_FIELD(paymentParams, std::string);
    /// Empty for a product that the bank doesn't show.
    ZARN_FIELD(productType, std::string);
    ZARN_FIELD(productLabel, std::string);
    /// Alternatives: "GOLD_CHEST_KEY:1; CREDITS:60".
    ZARN_FIELD(priceString, std::string);
    ZARN_FIELD(comment, std::string);
    ZARN_FIELD(isActive, bool, Default<true>);
    ZARN_FIELD(compensationParams, std::string);
    ZARN_FIELD(cooldownDays, int);
    ZARN_FIELD(lastModifiedVersion, std::string);
    /// `namePayment`.`codePayment`. Only special offers write it in their table.
    ZARN_FIELD(paymentKey, std::string);

    PaymentType paymentType = PaymentType::UNDEFINED;
    BankProductType bankProductType = BankProductType::NONE;
    BankProductLabel label = BankProductLabel::None;
    double defaultPrice = 0;  ///< In money.
    double cashPrice = 0;
    std::string cashPriceString;

    /// Fills the typed fields from the texts. Throws for an unknown `productType` or a bad money price.
    void InitProductsByParams();
    bool IsPayment() const { return defaultPrice > 0; }
    bool IsForSelling() const;

    /// Throws when an entry has no priority, as money, `ENERGY` and `FREE` don't.
    std::vector<PriceByPriority> GetSortedPricesByPriority() const;
    /// Changes only a kind that the price already has.
    void UpdatePriceByKind(protocol::WithdrawKindEnum priceKind, int newValue);

    /// Kind names to value texts. Throws for an entry without a colon and for a repeated name.
    static OrderedMap<std::string, std::string> ExtractPriceString(std::string_view text);
    /// The number after the first colon.
    static int ExtractIntValue(std::string_view text);
    static double ExtractDecimalValue(std::string_view text);

    std::string ToString() const { return paymentKey; }
};

/// A product for a limited time, from the table or from the server.
struct SpecialOfferResource : PaymentResource {
    ZARN_RECORD(SpecialOfferResource, PaymentResource);
    ZARN_FIELD(subType, std::string);
    ZARN_FIELD(value, protocol::ResourceRarity);

    SpecialOfferResource() = default;
    explicit SpecialOfferResource(const protocol::OfferStructure& offer);

    /// Makes this an offer outside the bank's sections, and splits its key into name and code.
    void InitDefaultParams();
};

struct AdjustableRewardResource {
    ZARN_RECORD(AdjustableRewardResource);
    ZARN_FIELD(key, std::string);
    ZARN_FIELD(resetPeriod, std::string);
    ZARN_FIELD(attempts, std::string);
    ZARN_FIELD(weight, float);
    ZARN_FIELD(awardStr, std::string);
};

}  // namespace zarn::config
