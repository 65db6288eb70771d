/*
 * Reads the texts that say what a product gives, and works out amounts, least rarities and icons
 * from them. `PaymentEntry::ParseAll` cuts a text into entries, and `Lookup` then finds a named
 * value inside one entry's parameters with one of the `Read` functions. `ExtractPaymentParams`
 * builds one reward per entry on top of that, while the coin conversions go through `FindRate` to
 * the first `COINS_BY_CHAPTER` entry. Nothing is cached, so each call parses its text again.
 */
#include "config/resources/payment_helper.h"

#include <algorithm>

#include "config/parsing.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/game_register.h"

namespace zarn::config {

using namespace protocol;
using Bare = PaymentEntry::Bare;

namespace {

constexpr int kCoinStep = 10;
constexpr std::string_view kDigits = "0123456789";

// Each of these reads one form of value from the very start of a text.

std::optional<int> ReadNumber(std::string_view text) {
    // Stops at the first character that isn't a digit, so "2,chances" gives 2. Without a digit at
    // the very start there is no number.
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    return digits.empty() ? std::nullopt : std::optional(Parse<int>(digits));
}

std::optional<std::vector<std::string>> ReadWords(std::string_view text) {
    // The search starts after the opening bracket and stops at either kind, so a list within a
    // list is refused, as is one that never closes.
    const size_t end = text.find_first_of("[]", 1);
    if (!text.starts_with('[') || end == text.npos || text[end] != ']') return std::nullopt;
    std::vector<std::string> words = Split(text.substr(1, end - 1), ",");
    // An empty list or an empty word, as in "[]" or "[RARE,,EPIC]", makes the whole list
    // unreadable.
    if (words.empty() || std::ranges::count(words, "") > 0) return std::nullopt;
    return words;
}

std::optional<std::vector<int>> ReadNumbers(std::string_view text) {
    const auto words = ReadWords(text);
    if (!words) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& word : *words) {
        // One word that isn't all digits spoils the whole list; no partial list comes back.
        if (word.find_first_not_of(kDigits) != word.npos) return std::nullopt;
        numbers.push_back(Parse<int>(word));
    }
    return numbers;
}

template <class Value>
std::optional<Value> Lookup(std::string_view parameters, std::string_view name, Bare bare,
                            std::optional<Value> (*read)(std::string_view)) {
    // Braces and white space go first, so that a value directly follows its label's colon. `text`
    // points into `cleaned`, which has to outlive it.
    const std::string cleaned = Without(parameters, "{} \t\r\n\v\f");
    const std::string_view text = cleaned;
    const std::string label = std::string(name) + ':';
    std::optional<Value> found;
    // A bare value is sought only when the label is nowhere in the text, and the first place that
    // can be read wins. With "count:x,5" the label is there, so the 5 isn't taken and nothing is
    // found.
    if (bare == Bare::Allowed && text.find(label) == text.npos) {
        for (size_t at = 0; at < text.size() && !found; ++at) found = read(text.substr(at));
    }
    // Goes through every match and lets later ones replace earlier ones. A match whose value can't
    // be read is passed over: "count:2,count:x" still gives 2.
    for (size_t at = text.find(label); at != text.npos; at = text.find(label, at + 1)) {
        if (auto value = read(text.substr(at + label.size()))) found = std::move(value);
    }
    return found;
}

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    if (std::ranges::count(list, value) == 0) list.push_back(value);
}

/// The words that are names of `E` once their weights are cut off, without repeats.
template <NamedEnum E>
std::vector<E> NamesAmong(const std::vector<std::string>& words) {
    std::vector<E> values;
    for (const std::string& word : words) {
        if (const auto value = TryParseName<E>(KeyOf(word))) AddOnce(values, *value);
    }
    return values;
}

/// Works out the least that an equipment entry gives, and narrows its key when it gives one category only.
void ApplyChances(const PaymentEntry& entry, const ResourceManager& resources, PaymentResource::RewardParam& reward) {
    const std::vector<std::string> chances = entry.Words("chances", Bare::Allowed);
    // Without chances the reward keeps its own key and the COMMON minimum, and `categories` isn't
    // looked at.
    if (chances.empty()) return;
    auto rarities = NamesAmong<ResourceRarity>(chances);
    auto categories = NamesAmong<CurrencyCategory>(entry.Words("categories"));

    // Chances may name single items instead of rarities. Each item then counts with the rarity and
    // category of its resource, and items without a resource are skipped.
    if (const auto items = NamesAmong<CurrencyType>(chances); !items.empty()) {
        std::vector<CurrencyCategory> itemCategories;
        std::optional<ResourceRarity> lowest;
        for (const CurrencyType item : items) {
            const CurrencyResource* resource = resources.FindCurrencyResource(item);
            if (!resource) continue;
            lowest = std::min(lowest.value_or(resource->rarity), resource->rarity);
            AddOnce(itemCategories, resource->category);
        }
        // When only items are named, their categories replace the entry's own list. Once a rarity
        // is named too, the entry's `categories` stands.
        if (rarities.empty()) categories = itemCategories;
        // If none of the named items has a resource, COMMON is assumed, so nothing better is
        // promised.
        rarities.push_back(lowest.value_or(ResourceRarity::COMMON));
    }

    // Compares enum values, so `ResourceRarity` has to be declared from the lowest rarity up.
    if (!rarities.empty()) reward.MinRarityChance = std::ranges::min(rarities);
    if (categories.size() != 1) return;
    const PaymentType narrowed = PaymentHelper::ToRandomPaymentType(categories.front());
    // `RANDOM_EQUIP` means that the category has no type of its own, so the key stays. With
    // chances given and "categories:[RING]", the key becomes `RANDOM_RING`.
    if (narrowed != PaymentType::RANDOM_EQUIP) reward.Key = EnumName(narrowed);
}

std::optional<CoinsByChapterRate> FindRate(std::string_view paymentParams, int creditsPrice = 0) {
    for (const PaymentEntry& entry : PaymentEntry::ParseAll(paymentParams)) {
        if (!entry.type) break;
        if (entry.type != PaymentType::COINS_BY_CHAPTER) continue;
        CoinsByChapterRate rate = entry.Rate();
        rate.SetCreditsPrice(creditsPrice);
        return rate;
    }
    return std::nullopt;
}

}  // namespace

CoinsByChapterRate::CoinsByChapterRate(int start, const std::vector<int>& growPercentages) : start_(start) {
    for (const int percentage : growPercentages) growth_.push_back(static_cast<float>(percentage) / 100);
}

int CoinsByChapterRate::ChapterToCoins(int chapter) const {
    // Leaves room for the raise below, which adds at most 9 and so can't overflow an `int`.
    constexpr int kMostCoins = std::numeric_limits<int>::max() - kCoinStep;
    int amount = start_;
    // Growth compounds from chapter 2 on, and chapter 1 gives the start unrounded. With start 100
    // and growth 50 and 20, chapters 2 to 4 give 150, 180 and 220, the last raised from 216. Each
    // raised amount feeds the next step, so the steps can't be merged into one multiplication.
    for (int reached = 2; reached <= chapter; ++reached) {
        amount = std::min(TruncateToInt((GetGrow(reached) + 1) * static_cast<float>(amount)), kMostCoins);
        if (const int remainder = amount % kCoinStep) amount += kCoinStep - remainder;
    }
    return amount;
}

float CoinsByChapterRate::GetGrow(int chapter) const {
    if (growth_.empty()) return 0;
    // The first entry belongs to chapter 2, hence the offset. With 50 and 20, chapter 3 gives 0.2,
    // and so does chapter 10.
    return chapter >= 2 && chapter - 2 < std::ssize(growth_) ? growth_[chapter - 2] : growth_.back();
}

int CoinsByChapterRate::CoinsToCredits(int chapter, int coins) const {
    return TruncateToInt(static_cast<float>(coins) / CoinsPerCredit(chapter));
}

// Both cuts go downwards. At 150 coins for 60 crystals one crystal is worth 2.5 coins, so 5
// crystals make 12.5, then 12, then 10.
int CoinsByChapterRate::CreditsToCoins(int chapter, int credits) const {
    const int coins = TruncateToInt(CoinsPerCredit(chapter) * static_cast<float>(credits));
    return coins - coins % kCoinStep;
}

float CoinsByChapterRate::CoinsPerCredit(int chapter) const {
    // The price starts at 0, so `SetCreditsPrice` has to come before a conversion; this also keeps
    // the division below from dividing by zero.
    if (creditsPrice_ <= 0) throw Error("Coins can't be converted without a price in crystals");
    return static_cast<float>(ChapterToCoins(chapter)) / static_cast<float>(creditsPrice_);
}

std::vector<PaymentEntry> PaymentEntry::ParseAll(std::string_view paymentParams) {
    std::vector<PaymentEntry> entries;
    // Dropping empty pieces allows a semicolon at the end of the text.
    for (const std::string& text : Split(Without(paymentParams, " \n"), ";", EmptyPieces::Drop)) {
        // Only the first colon separates the type; the later ones belong to the parameters, as in
        // "RANDOM_EQUIP:count:2".
        const KeyValue halves = SplitAtFirstColon(text);
        const std::string name(Trim(halves.key));
        entries.push_back({name, TryParseName<PaymentType>(name), std::string(Trim(halves.value))});
    }
    return entries;
}

std::optional<int> PaymentEntry::Number(std::string_view name, Bare bare) const {
    return Lookup(parameters, name, bare, ReadNumber);
}

std::vector<int> PaymentEntry::Numbers(std::string_view name) const {
    return Lookup(parameters, name, Bare::No, ReadNumbers).value_or(std::vector<int>());
}

std::vector<std::string> PaymentEntry::Words(std::string_view name, Bare bare) const {
    return Lookup(parameters, name, bare, ReadWords).value_or(std::vector<std::string>());
}

CoinsByChapterRate PaymentEntry::Rate() const {
    // Without `growPc` nothing grows, but the raise to a multiple of 10 still applies: with
    // neither parameter, chapter 1 gives 1 and chapter 2 gives 10.
    return {Number("start").value_or(1), Numbers("growPc")};
}

PaymentHelper::RewardParams PaymentHelper::ExtractPaymentParams(std::string_view paymentParams, int chapter) {
    return ExtractPaymentParams(paymentParams, chapter, GameRegister::Get<ResourceManager>());
}

PaymentHelper::RewardParams PaymentHelper::ExtractPaymentParams(std::string_view paymentParams, int chapter,
                                                                const ResourceManager& resources) {
    RewardParams rewards;
    for (const PaymentEntry& entry : PaymentEntry::ParseAll(paymentParams)) {
        auto& reward = rewards.emplace_back();
        reward.Key = entry.typeName;
        // The raw parameters are the amount for plain types, so "CREDITS: 50" gives "50". The
        // branches below replace them where the amount has to be worked out.
        reward.Value = entry.parameters;
        reward.HeroId = entry.Number("hero").value_or(0);
        if (!entry.type) {
            Console::LogWarning("Unknown payment type " + entry.typeName + "! cannot extract payment params properly");
        } else if (IsEquipment(*entry.type)) {
            reward.Value = std::to_string(entry.Number("count").value_or(1));
            ApplyChances(entry, resources, reward);
        } else if (entry.type == PaymentType::COINS_BY_CHAPTER) {
            reward.Value = std::to_string(entry.Rate().ChapterToCoins(chapter));
        } else if (entry.type == PaymentType::RANDOM_SCROLL) {
            reward.Value = std::to_string(entry.Number("count", Bare::Allowed).value_or(1));
        }
    }
    return rewards;
}

std::vector<ResourceRarity> PaymentHelper::ExtractChestRarities(std::string_view paymentParams) {
    for (const PaymentEntry& entry : PaymentEntry::ParseAll(paymentParams)) {
        if (!entry.type || !IsEquipment(*entry.type)) continue;
        const std::vector<std::string> chances = entry.Words("chances", Bare::Allowed);
        // The search ends here even if the chances name items only, and the result is then empty.
        if (!chances.empty()) return NamesAmong<ResourceRarity>(chances);
    }
    return {};
}

float PaymentHelper::GetGrow(std::string_view paymentParams, int chapter) {
    const auto rate = FindRate(paymentParams);
    return rate ? rate->GetGrow(chapter) : 0;
}

int PaymentHelper::CreditsToCoins(std::string_view paymentParams, int chapter, int credits, int creditsPrice) {
    const auto rate = FindRate(paymentParams, creditsPrice);
    return rate ? rate->CreditsToCoins(chapter, credits) : 0;
}

int PaymentHelper::CoinsToCredits(std::string_view paymentParams, int chapter, int coins, int creditsPrice) {
    const auto rate = FindRate(paymentParams, creditsPrice);
    return rate ? rate->CoinsToCredits(chapter, coins) : 0;
}

bool PaymentHelper::IsEquipment(PaymentType type) {
    using enum PaymentType;
    // Relies on the order in `PaymentType`: a value added between these two would count as
    // equipment. `RANDOM_EQUIP` is declared outside the range and needs its own test.
    return type == RANDOM_EQUIP || (RANDOM_POTION <= type && type <= RANDOM_AMULET);
}

bool PaymentHelper::IsScroll(PaymentType type) {
    using enum PaymentType;
    // Depends on the declared order in the same way, with `RANDOM_SCROLL` outside the range.
    return type == RANDOM_SCROLL || (BELT_SCROLL <= type && type <= SOCKS_SCROLL);
}

bool PaymentHelper::IsRewardDisplayed(PaymentType type) {
    using enum PaymentType;
    return type != COIN_EXCHANGE && type != FORTUNE_WHEEL && type != ABILITY_SPIN;
}

PaymentType PaymentHelper::ToRandomPaymentType(CurrencyCategory category) {
    switch (category) {
        case CurrencyCategory::POTION: return PaymentType::RANDOM_POTION;
        case CurrencyCategory::RING: return PaymentType::RANDOM_RING;
        case CurrencyCategory::SOCKS: return PaymentType::RANDOM_SOCKS;
        case CurrencyCategory::BELT: return PaymentType::RANDOM_BELT;
        case CurrencyCategory::AMULET: return PaymentType::RANDOM_AMULET;
        case CurrencyCategory::SCROLL: return PaymentType::RANDOM_SCROLL;
        default: return PaymentType::RANDOM_EQUIP;
    }
}

std::string PaymentHelper::GetPaymentIconKey(PaymentType type) {
    using enum PaymentType;
    switch (type) {
        case UNDEFINED: return "unknownScroll";
        case CREDITS: return "crystalIcon";
        case COINS: return "bigCoin";
        case ENERGY: return "energyIcon";
        case LIFE: return "resurrection";
        case RANDOM_EQUIP: return "randomForluck";
        case EPIC_CHEST_KEY: return "epic_chest_key";
        case GOLD_CHEST_KEY: return "gold_chest_key";
        case RANDOM_POTION: return "randomPotion";
        case RANDOM_BELT: return "randomBelt";
        case RANDOM_RING: return "randomRing";
        case RANDOM_SOCKS: return "randomBoot";
        case RANDOM_AMULET: return "randomAmulet";
        case ABILITY_TOKEN: return "abilityToken";
        case FAST_BATTLE_TOKEN: return "fastBattleToken";
        case EQUIP_REROLL_RUNE: return "rock";
        // Covers the scrolls, but also types without a picture of their own, such as `CHEST` and
        // `SKIN`.
        default: return "randomScroll";
    }
}

}  // namespace zarn::config
