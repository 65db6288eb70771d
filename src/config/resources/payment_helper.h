#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/resources/currency_resource.h"
#include "config/resources/payment_resource.h"

// Products, offers, letters and wheel sectors all say what they give in one kind of text:
//
//     COINS_BY_CHAPTER: start:100, growPc:[50, 20]; RANDOM_EQUIP: count:2, chances:[RARE:70, EPIC:30]; CREDITS: 50

namespace zarn::config {

class ResourceManager;

/// An amount of coins that grows from chapter to chapter.
class CoinsByChapterRate {
public:
    /// The first percentage is the growth of chapter 2; the last also holds for every chapter after it.
    CoinsByChapterRate(int start, const std::vector<int>& growPercentages);

    /// Raised to a multiple of 10 at each step.
    int ChapterToCoins(int chapter) const;
    /// A fraction.
    float GetGrow(int chapter) const;

    /// What a chapter's amount is worth in crystals.
    void SetCreditsPrice(int price) { creditsPrice_ = price; }
    int CoinsToCredits(int chapter, int coins) const;
    /// Lowered to a multiple of 10.
    int CreditsToCoins(int chapter, int credits) const;

private:
    float CoinsPerCredit(int chapter) const;

    int start_;
    std::vector<float> growth_;
    int creditsPrice_ = 0;
};

/// One entry of such a text. A parameter's name also matches the end of a longer name, and its last match counts.
struct PaymentEntry {
    /// Whether a value may stand without its name.
    enum class Bare { No, Allowed };

    /// Throws for an entry without a colon.
    static std::vector<PaymentEntry> ParseAll(std::string_view paymentParams);

    std::string typeName;
    std::optional<PaymentType> type;  ///< Nothing for an unknown name.
    std::string parameters;

    /// Digits only: no sign and no point.
    std::optional<int> Number(std::string_view name, Bare bare = Bare::No) const;
    /// Empty when there is no such list.
    std::vector<int> Numbers(std::string_view name) const;
    std::vector<std::string> Words(std::string_view name, Bare bare = Bare::No) const;

    /// Of a `COINS_BY_CHAPTER` entry.
    CoinsByChapterRate Rate() const;
};

class PaymentHelper {
public:
    using RewardParams = std::vector<PaymentResource::RewardParam>;

    /// `chapter` decides the amount of `COINS_BY_CHAPTER`. An unknown type is kept, with a warning.
    static RewardParams ExtractPaymentParams(std::string_view paymentParams, int chapter);
    static RewardParams ExtractPaymentParams(std::string_view paymentParams, int chapter,
                                             const ResourceManager& resources);
    /// The rarities in the chances of the first equipment entry that has any.
    static std::vector<protocol::ResourceRarity> ExtractChestRarities(std::string_view paymentParams);

    // By the first `COINS_BY_CHAPTER` entry; 0 when there is none, or an unknown entry comes before it.
    static float GetGrow(std::string_view paymentParams, int chapter);
    static int CreditsToCoins(std::string_view paymentParams, int chapter, int credits, int creditsPrice);
    static int CoinsToCredits(std::string_view paymentParams, int chapter, int coins, int creditsPrice);

    static bool IsEquipment(PaymentType type);
    static bool IsScroll(PaymentType type);
    static bool IsRewardDisplayed(PaymentType type);
    static PaymentType ToRandomPaymentType(CurrencyCategory category);
    static std::string GetPaymentIconKey(PaymentType type);
};

}  // namespace zarn::config
