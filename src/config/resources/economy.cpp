/*
 * Works out levels, chest grades, prices and video counts from the config tables and the numbers
 * passed in. The functions keep no state between calls and parse the texts in rows, such as price
 * strings, anew each time. CoinBonusFor joins the helpers: RequiredProduct finds the pack, PriceOf
 * reads its price in credits, and PaymentHelper converts with it in both directions.
 */
#include "config/resources/economy.h"

#include <cmath>

#include "config/cfg.h"
#include "config/resources/payment_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zarn::config {

using protocol::WithdrawKindEnum;

namespace {

constexpr int kBestRunChest = 4;
constexpr double kSecondsPerHour = 3600;
constexpr std::string_view kCoinExchangeProduct = "coin_exchange.1";
/// The pack whose price says what coins are worth in each chapter.
constexpr std::string_view kCoinRateProduct = "coins.growing.3";
constexpr int kVideoWorthInCredits = 15;

const PaymentResource& RequiredProduct(const ResourceManager& resources, std::string_view key) {
    if (const PaymentResource* product = resources.GetPaymentResource(key)) return *product;
    throw Error(Format("The Payments table lacks {0}", key));
}

}  // namespace

EarnedThingsByExp EarnedByExperience(const ResourceManager& resources, int level, int experience) {
    EarnedThingsByExp earned{.level = level, .experience = experience};
    for (;;) {
        const LevelExpResource* row = resources.GetExpResource(earned.level);
        // The climb ends at a level without a row or with a cost of 0 or less, and the rest of the
        // points stay. With costs of 100, 150 and 200 from level 1 on, 270 points at level 1 leave
        // 170 at level 2, then 20 at level 3.
        if (!row || row->experience <= 0 || earned.experience < row->experience) return earned;
        earned.experience -= row->experience;
        // `passedLevels` gets the level reached, while the awards come from the row just paid for,
        // that of the level being left.
        earned.passedLevels.push_back(++earned.level);
        earned.awards.insert(earned.awards.end(), row->awards.begin(), row->awards.end());
    }
}

float RunExperience(int oneGameExp, int expBonus, float share) {
    const float half = static_cast<float>(expBonus + oneGameExp) * 0.5f;
    // With 100, 20 and a share of 0.5, half is 60 and the result 90; a share of 1 gives the full
    // 120.
    return half + share * half;
}

int RunChestGrade(int stagesPassed, int totalStages) {
    if (totalStages <= 0) return 0;
    const float fifth = static_cast<float>(totalStages) / (kBestRunChest + 1);
    // Of 20 stages a fifth is 4, so 11 stages give 2.75, cut to 2; all 20 would give 5, which the
    // cap holds at 4.
    return static_cast<int>(std::min<float>(kBestRunChest, static_cast<float>(stagesPassed) / fifth));
}

int ChestBoostPrice(int secondsLeft) {
    // Multiplying first keeps whole hours exact: 3600 seconds cost 5, and 3601 cost 6.
    return static_cast<int>(std::ceil(static_cast<double>(secondsLeft) * kBoostHourCreditsPrice / kSecondsPerHour));
}

bool IsReached(const StageRewardResource& reward, int currentChapter, int chapterProgress) {
    return reward.chapter < currentChapter || (reward.chapter == currentChapter && reward.stage <= chapterProgress);
}

std::optional<int> PriceOf(const PaymentResource& product, WithdrawKindEnum kind) {
    const auto prices = PaymentResource::ExtractPriceString(product.priceString);
    const auto found = prices.find(EnumName(kind));
    if (found == prices.end()) return std::nullopt;
    return kind == WithdrawKindEnum::ADVERTISING ? 1 : TryParse<int>(found->second).value_or(0);
}

int CoinExchangeRate(const ResourceManager& resources) {
    return PaymentResource::ExtractIntValue(RequiredProduct(resources, kCoinExchangeProduct).paymentParams);
}

CoinBonus CoinBonusFor(const ResourceManager& resources, int chapter, int coins) {
    const PaymentResource& pack = RequiredProduct(resources, kCoinRateProduct);
    const int packPrice = PriceOf(pack, WithdrawKindEnum::CREDITS).value_or(0);
    return {
        .creditsPrice = PaymentHelper::CoinsToCredits(pack.paymentParams, chapter, coins, packPrice),
        .mostForVideo = PaymentHelper::CreditsToCoins(pack.paymentParams, chapter, kVideoWorthInCredits, packPrice)};
}

DailyVideos DailyVideos::Of(const OrderedMap<std::string, std::string>& counters, std::string_view namePayment) {
    const auto found = counters.find(namePayment);
    if (found == counters.end()) return {};
    const std::vector<std::string> parts = Split(found->second, ",");
    // A text without a comma counts as no counter, and a count that is no integer as 0.
    return parts.size() < 2 ? DailyVideos{} : DailyVideos{parts[0], TryParse<int>(parts[1]).value_or(0)};
}

std::string DailyVideos::ToString() const {
    // `Of` splits this text again, so the order and the comma must match there.
    return Format("{0},{1}", day, used);
}

FastBattleParams FastBattleParams::Of(const ChapterResource& chapter) {
    const CfgValue settings = CfgValue::Parse(chapter.fastBattle);
    const auto& record = settings.As<CfgRecord>();
    // Keeps the chapter's address, so the chapter must outlive the result.
    return {.scene = &chapter,
            .priceSet = PriceSet::ParseText(Cfg::GetStringOrThrow(record, "price")),
            .coinsLoot = Cfg::GetIntOrThrow(record, "coinsLoot")};
}

std::string FastBattleParams::ToString() const {
    return Format("FastBattleParams{{scene={0}, price={1}, coinsLoot={2}}}", scene->sceneName, priceSet, coinsLoot);
}

}  // namespace zarn::config
