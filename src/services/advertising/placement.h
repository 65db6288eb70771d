#pragma once

#include <string>
#include <string_view>

namespace zarn::services {

/// A place in the game that offers a bonus for watching a video.
struct Placement {
    std::string_view Name;    ///< As the mediation service knows it.
    std::string_view AdType;  ///< As analytics reports it.

    static const Placement REWARD_CHEST, WHEEL, ENERGY, REVIVAL, OFFER, CREDIT, BONUS_COINS, BONUS_CREDITS,
        BONUS_TIME_REWARD, BONUS_STAGE_REWARD, ABILITY_SPIN, NPC_ABILITY, QUALIFY, SPEED_UP_CHEST_UNLOCK_TIME, COINS;

    static constexpr std::string_view UNKNOWN_AD_TYPE = "unknown";
    static std::string_view GetAdType(std::string_view name);

    std::string ToString() const;
    bool operator==(const Placement&) const = default;
};

inline constexpr char kDefaultInterstitial[] = "DefaultInterstitial";
inline constexpr char kDefaultOfferWall[] = "DefaultOfferWall";

}  // namespace zarn::services
