/*
 * Gathers the fixed strings by which code looks up products, recognises their families, names
 * spending and picks price sprites. The suffixes are a loose guide: a template needs its number
 * filled in first, while a `_NAME` can be a family, an unfinished prefix or a complete key.
 */
#pragma once

#include <string_view>

namespace zarn::controllers {

/// The keys of the payments table that the code knows. "{0}" stands for a number.
struct ProductKeys {
    using Key = std::string_view;

    static constexpr Key CHEST_GOLD_PAYMENT_KEY = "chest.gold.1";
    static constexpr Key CHEST_EPIC_PAYMENT_KEY = "chest.epic.1";
    static constexpr Key CHEST_FREE_PAYMENT_KEY = "chest.free.1";
    // These three are the keys above without their final number: `chest.gold.1` without `.1`.
    static constexpr Key CHEST_GOLD_PAYMENT_NAME = "chest.gold";
    static constexpr Key CHEST_EPIC_PAYMENT_NAME = "chest.epic";
    static constexpr Key CHEST_FREE_PAYMENT_NAME = "chest.free";
    // `GetDefaultEpicChestBunchPaymentName` picks one of these two by a game setting.
    static constexpr Key EPIC_CHESTS_BUNCH_PAYMENT_KEY = "chest.epic.10";
    static constexpr Key EPIC_CHESTS_KEY_BUNCH_PAYMENT_KEY = "chest.key.epic.10";
    // Filled with the discount's number: 2 gives `chest.gold.discount.2`.
    // `GetNextDiscountChestResource` counts upwards through these.
    static constexpr Key CHEST_GOLD_DISCOUNT_PAYMENT_KEY_TEMPLATE = "chest.gold.discount.{0}";
    static constexpr Key CHEST_EPIC_DISCOUNT_PAYMENT_KEY_TEMPLATE = "chest.epic.discount.{0}";
    static constexpr Key CHEST_EPIC_BUNCH_DISCOUNT_PAYMENT_KEY_TEMPLATE = "chest.epic.10.discount.{0}";
    static constexpr Key CHEST_FREE_DISCOUNT_PAYMENT_KEY_TEMPLATE = "chest.free.discount.{0}";
    static constexpr Key COIN_EXCHANGE_PAYMENT_KEY_TEMPLATE = "coin_exchange.{0}";
    static constexpr Key LIFE_BY_CREDITS_PAYMENT_KEY_TEMPLATE = "life.{0}";
    // Despite the suffix this is a complete key, which `IsRevivalAdsAvailable` passes straight to
    // the product lookup; the next one is used in the same way.
    static constexpr Key LIFE_BY_ADS_PAYMENT_NAME = "life.advertising.1";
    static constexpr Key CREDITS_BY_ADS_PAYMENT_NAME = "credits.advertising.10";
    static constexpr Key ENERGY_BY_CREDITS_PAYMENT_NAME = "energy.20";
    static constexpr Key ENERGY_BY_ADS_PAYMENT_NAME = "energy.5";
    // Ends in a dot, so it is a prefix and names no product until a number follows, as in the key
    // below.
    static constexpr Key WHEEL_BY_ADS_PAYMENT_NAME = "wheel.advertising.";
    static constexpr Key WHEEL_BY_ADS_PAYMENT_KEY = "wheel.advertising.1";
    static constexpr Key WHEEL_FREE_PAYMENT_NAME = "wheel.free.";
    static constexpr Key ABILITY_SPIN_PAYMENT_NAME = "ability.spin.1";
    static constexpr Key NPC_ABILITY_PAYMENT_NAME = "npc.ability.1";
    static constexpr Key RATE_APP_REWARD_PAYMENT_NAME = "rate.app.reward.1";
    static constexpr Key REPEAT_CHAPTER_AWARD_PAYMENT_NAME = "repeat.chapter.award.1";
    static constexpr Key REPEAT_CHAPTER_AWARD_ADS_PAYMENT_NAME = "repeat.chapter.award.ads.1";
    static constexpr Key REPEAT_CHAPTER_AWARD_CREDITS_PAYMENT_NAME = "repeat.chapter.award.credits.1";
    static constexpr Key COINS_GROWING_1 = "coins.growing.1";
    static constexpr Key COINS_GROWING_3 = "coins.growing.3";

    // Pieces of keys, by which a product's family is known.
    static constexpr Key DISCOUNT = "discount";
    static constexpr Key OFFER_KEY_NAME = "offer";
    // A key can hold several pieces: `chest.gold.discount.2` has both `chest` and `discount`.
    static constexpr Key CHEST = "chest";
    static constexpr Key COIN = "coin";

    // What the spending statistics call things that are not products.
    static constexpr Key TALENTS = "talents";
    static constexpr Key FAST_BATTLE = "fast_battle";

    // The sprites of prices.
    static constexpr Key ADVERTISING_ICON_NAME = "advertising";
    // `GetPriceIcon` returns these names. Both kinds of video price share the one above, and kinds
    // without a sprite get an empty name.
    static constexpr Key CRYSTAL_ICON_NAME = "crystalIcon";
    static constexpr Key COIN_ICON_NAME = "coinIcon";
    static constexpr Key GOLD_CHEST_KEY_NAME = "gold_chest_key";
    static constexpr Key EPIC_CHEST_KEY_NAME = "epic_chest_key";
};

}  // namespace zarn::controllers
