#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/resources/price.h"
#include "engine/core/ordered_map.h"
#include "protocol/profile/awards.h"

// The sums that the game and its server must both get the same answer to. Any thread may use them.

namespace zarn::config {

class ResourceManager;
struct ChapterResource;
struct PaymentResource;
struct StageRewardResource;

/// Seconds for one point of energy.
inline constexpr int kEnergyRestorePeriod = 720;
inline constexpr int kItemsToFuse = 3;
/// Crystals for each hour that a chest has left.
inline constexpr int kBoostHourCreditsPrice = 5;

/// Where some experience takes a player.
struct EarnedThingsByExp {
    int level = 0;
    /// What is left over at that level.
    int experience = 0;
    std::vector<int32_t> passedLevels;
    protocol::Awards awards;
};

/// `experience` is all that the player has at `level`, the new points included.
EarnedThingsByExp EarnedByExperience(const ResourceManager& resources, int level, int experience);
/// Half for turning up, half for the `share` of the chapter's stages cleared.
float RunExperience(int oneGameExp, int expBonus, float share);
/// The chest of a run through the current chapter: a grade for each fifth of it, up to 4. 0 is none.
int RunChestGrade(int stagesPassed, int totalStages);
/// In crystals, rounded up.
int ChestBoostPrice(int secondsLeft);
bool IsReached(const StageRewardResource& reward, int currentChapter, int chapterProgress);

/// Nothing when the product can't be had for that kind. A video costs 1, and a value that is no integer counts as 0.
std::optional<int> PriceOf(const PaymentResource& product, protocol::WithdrawKindEnum kind);
/// Coins for one crystal. Throws when the tables lack the exchange.
int CoinExchangeRate(const ResourceManager& resources);

/// The offer to double the coins of a run or of the time reward.
struct CoinBonus {
    /// There is no offer while this is 0.
    int creditsPrice = 0;
    /// A video doubles the coins too, but adds no more than this.
    int mostForVideo = 0;
};

CoinBonus CoinBonusFor(const ResourceManager& resources, int chapter, int coins);

/// How many videos have bought products of one family on one local date.
struct DailyVideos {
    /// "yyyy-MM-dd"
    std::string day;
    int used = 0;

    /// Blank for a family without a counter.
    static DailyVideos Of(const OrderedMap<std::string, std::string>& counters, std::string_view namePayment);

    /// The day the count goes on under: today, or a later day stored while the device's clock stood ahead, so that
    /// setting the clock back never offers the day's videos again. Days compare as text, being "yyyy-MM-dd".
    std::string_view DayFrom(std::string_view today) const { return day > today ? std::string_view(day) : today; }
    int UsedOn(std::string_view today) const { return day == DayFrom(today) ? used : 0; }
    /// As the profile keeps it.
    std::string ToString() const;
};

/// What one fast battle of a chapter costs and gives.
struct FastBattleParams {
    const ChapterResource* scene = nullptr;
    PriceSet priceSet;
    int coinsLoot = 0;

    /// Throws when the chapter's `fastBattle` text lacks either.
    static FastBattleParams Of(const ChapterResource& chapter);

    std::string ToString() const;
};

}  // namespace zarn::config
