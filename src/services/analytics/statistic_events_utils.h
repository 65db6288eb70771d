#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "protocol/profile/awards.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::config {
struct Price;
}

namespace zarn::services {

/// One function for each analytics event. A failing service is reported as a bug and never troubles the caller.
struct StatisticEventsUtils {
    static void SendTutorialBeginEvent();
    static void SendTutorialCompleteEvent();

    static void SendStartBattleEvent(int chapterNum);
    static void SendResumeBattleEvent(int chapterNum, int resumedFrom);
    static void SendClearStageEvent(int chapterNum, int stage);
    static void SendChapterCompleteEvent(int chapterNumber);
    static void SendLevelUpEvent(int character, int level, int steps);
    static void SendUnlockAchievementEvent(int achievementId);
    static void SendRewardAchievementEvent(int achievementId);

    static void SendEarnVirtualCurrencyEvent(const std::string& currencyName, int value);
    /// For the first award of credits, the first of coins, and every scroll.
    static void TrySendEarnVirtualCurrencyEvent(std::span<const protocol::GenericAwardStructure> awards);
    static void TrySendEarnVirtualCurrencyEvent(int credits, int coins,
                                                const OrderedMap<protocol::CurrencyType, int>& scrolls = {});
    static void SendSpendVirtualCurrencyEvent(const std::string& itemName, const std::string& currencyName, int value);
    /// For the credits, coins and scrolls in the price.
    static void TrySendSpendVirtualCurrencyEvent(const std::string& itemName, const config::Price& price);

    static void SendAdWatchedEvent(std::string_view placementName);
    static void SendInterstitialEvent(std::string_view placementName);
};

}  // namespace zarn::services
