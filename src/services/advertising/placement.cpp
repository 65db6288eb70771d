/*
 * Defines the video placements and translates a placement's service name into its analytics type.
 * The definitions feed one table, which is checked for duplicates during compilation and searched
 * by GetAdType at run time.
 */
#include "services/advertising/placement.h"

#include <algorithm>

#include "engine/core/format.h"

namespace zarn::services {

// Inside its own body Placement is still incomplete, so the header can declare these only as
// const; constexpr here lets the table and the assertions below use them during compilation. Their
// views point at string literals, which last as long as the program.
constexpr Placement Placement::REWARD_CHEST{"DefaultRewardedVideo", "free_chest"};
constexpr Placement Placement::WHEEL{"WheelAds", "wheel_ads"};
constexpr Placement Placement::ENERGY{"EnergyAds", "energy_ads"};
constexpr Placement Placement::REVIVAL{"RevivalAds", "revival_ads"};
constexpr Placement Placement::OFFER{"OfferAds", "offer_ads"};
constexpr Placement Placement::CREDIT{"CreditAds", "credit_ads"};
constexpr Placement Placement::BONUS_COINS{"BonusCoinsAds", "bonus_coins_ads"};
constexpr Placement Placement::BONUS_CREDITS{"BonusCreditsAds", "bonus_credits_ads"};
constexpr Placement Placement::BONUS_TIME_REWARD{"BonusTimeRewardAds", "bonus_time_reward_ads"};
constexpr Placement Placement::BONUS_STAGE_REWARD{"BonusStageRewardAds", "bonus_stage_reward_ads"};
constexpr Placement Placement::ABILITY_SPIN{"AbilitySpinAds", "ability_spin_ads"};
constexpr Placement Placement::NPC_ABILITY{"NpcAbilityAds", "npc_ability_ads"};
constexpr Placement Placement::QUALIFY{"QualifyAds", "qualify_ads"};
constexpr Placement Placement::SPEED_UP_CHEST_UNLOCK_TIME{"SpeedUpChestUnlockTime", "speed_up_chest_unlock_time"};
constexpr Placement Placement::COINS{"CoinsAds", "coins_ads"};

namespace {

// A new placement must be listed here as well as defined above. One that is left out escapes the
// duplicate checks, and GetAdType answers "unknown" for its name.
constexpr Placement kPlacements[] = {Placement::REWARD_CHEST,
                                     Placement::WHEEL,
                                     Placement::ENERGY,
                                     Placement::REVIVAL,
                                     Placement::OFFER,
                                     Placement::CREDIT,
                                     Placement::BONUS_COINS,
                                     Placement::BONUS_CREDITS,
                                     Placement::BONUS_TIME_REWARD,
                                     Placement::BONUS_STAGE_REWARD,
                                     Placement::ABILITY_SPIN,
                                     Placement::NPC_ABILITY,
                                     Placement::QUALIFY,
                                     Placement::SPEED_UP_CHEST_UNLOCK_TIME,
                                     Placement::COINS};

// The pointer to member lets one function check either field. Each value is counted over the whole
// table, its own entry included, so a count of 1 means unique. Were two entries named "WheelAds",
// both would count 2 and the build would stop.
constexpr bool AreUnique(std::string_view Placement::* field) {
    return std::ranges::all_of(kPlacements, [&](const Placement& placement) {
        return std::ranges::count(kPlacements, placement.*field, field) == 1;
    });
}

static_assert(AreUnique(&Placement::Name), "A placement with this name already exists");
static_assert(AreUnique(&Placement::AdType), "A placement with this ad type already exists");

}  // namespace

std::string_view Placement::GetAdType(std::string_view name) {
    // Compares whole names, case included, and looks at Name alone: "WheelAds" gives "wheel_ads",
    // while passing "wheel_ads" gives "unknown".
    const auto* found = std::ranges::find(kPlacements, name, &Placement::Name);
    return found == std::end(kPlacements) ? UNKNOWN_AD_TYPE : found->AdType;
}

std::string Placement::ToString() const {
    return Format("Name: {0}, Type: {1}", Name, AdType);
}

}  // namespace zarn::services
