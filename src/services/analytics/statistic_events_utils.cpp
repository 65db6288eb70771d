/*
 * Builds the game's analytics events and sends each one to several outside services. The methods
 * for single events put together a log line, an event and, where needed, a Routing, and pass them
 * to Send, which tries the social network, analytics, install attribution and the CRM in that
 * order. The two settings and the Routing decide which of them are told. The TrySend methods split
 * awards and prices into single currency events. In the editor an event gets no further than its
 * log line.
 */
#include "services/analytics/statistic_events_utils.h"

#include <algorithm>

#include "config/resources/price.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "services/advertising/placement.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/attribution.h"
#include "services/analytics/profile_event_service.h"

namespace zarn::services {
namespace {

using namespace protocol;

/// How an event's way to the services differs from the usual.
struct Routing {
    // Off unless an event asks for it. The two tutorial events, start_battle and chapter_completed
    // do.
    bool toCrm = false;
    // When empty, the event's own name is used.
    std::string socialName;
    /// For advertisements, which say where each went, so that a missing one can be traced.
    std::string adType;
    // A plain function pointer, so a replacement cannot capture anything and has to fetch the
    // service from the register itself. It is called only while FirebaseTrackAllStatistic is on.
    void (*logToAnalytics)(const AnalyticsEvent&) = [](const AnalyticsEvent& event) {
        GameRegister::Get<AnalyticsService>().LogEvent(event);
    };
};

// Used for chapter_completed, whose chapter_number of 5 thus reaches analytics as the text "5",
// not as a number.
void LogAsTexts(const AnalyticsEvent& event) {
    GameRegister::Get<AnalyticsService>().LogEvent(event.WithTextValues());
}

// The answer may come after this function has returned, so the callback holds its own copy of the
// event. With any status but Available the event is dropped.
void LogAfterOwnCheck(const AnalyticsEvent& event) {
    auto& analytics = GameRegister::Get<AnalyticsService>();
    analytics.CheckDependencies({analytics, [&analytics, event](DependencyStatus status) {
                                     Console::Log(
                                         Format("-000- try SendTutorialBeginEvent, dependencyStatus: {0}", status));
                                     if (status == DependencyStatus::Available) analytics.LogEvent(event);
                                 }});
}

// An exception ends the block it was thrown in, and whatever follows in that block is skipped.
// What must run regardless of an earlier failure needs a call of its own.
void ReportingFailure(const std::function<void()>& send) {
    try {
        send();
    } catch (const std::exception& e) {
        DebugUtils::reportBug(e);
    }
}

void Send(const std::string& logLine, const AnalyticsEvent& event, const Routing& routing = {}) {
    Console::Log("--- " + logLine);
    if (Application::IsEditor()) return;

    // Called after a service has returned, so one that throws leaves no line. For advertisements,
    // the last line therefore shows how far the event got.
    const auto sent = [&](std::string_view destination) {
        if (!routing.adType.empty())
            Console::Log(Format("--- {0}: {1} got ad_type {2}", event.name, destination, routing.adType));
    };
    // These three services share one guard: if the social network throws, analytics and
    // attribution do not get this event. The CRM has a separate guard below and is still told.
    ReportingFailure([&] {
        const GameSettings& settings = GameSettings::Current();
        const std::string& socialName = routing.socialName.empty() ? event.name : routing.socialName;
        if (settings.FbTrackAllStatistic) {
            GameRegister::Get<ISocialEvents>().LogAppEvent({socialName, event.parameters});
            sent("social");
        }
        if (settings.FirebaseTrackAllStatistic) {
            routing.logToAnalytics(event);
            sent("analytics");
        }
        // Neither of the two settings governs attribution; it gets each event that comes this far,
        // with its numbers turned into texts.
        GameRegister::Get<IInstallAttribution>().SendEvent(event.WithTextValues());
        sent("attribution");
    });
    if (routing.toCrm) ReportingFailure([&] { AttributionCrm::trackEvent(event); });
}

// Scrolls come in several types, so an earned one is named by the key of its currency resource.
// Credits and coins go by the name of their award kind.
std::string CurrencyName(CurrencyType type) {
    return GameRegister::Get<config::ResourceManager>().GetCurrencyResource(type).currencyTypeKey;
}

// Only the default interstitial has a type of its own; other placements get the type for unknown
// advertisements.
std::string getInterstitialType(std::string_view placementName) {
    return std::string(placementName == kDefaultInterstitial ? "exit_from_battle" : Placement::UNKNOWN_AD_TYPE);
}

}  // namespace

void StatisticEventsUtils::SendTutorialBeginEvent() {
    Send("SendTutorialBeginEvent", {"tutorial_begin"}, {.toCrm = true, .logToAnalytics = LogAfterOwnCheck});
}

void StatisticEventsUtils::SendTutorialCompleteEvent() {
    Send("SendTutorialCompleteEvent", {"tutorial_complete"}, {.toCrm = true});
    // Send makes this check only for itself. Without it here, finishing the tutorial in the editor
    // would still post an event to the statistics server.
    if (Application::IsEditor()) return;
    ReportingFailure(
        [] { GameRegister::Get<ProfileEventService>().FireProfileEventAsync(ProfileEventService::TUTORIAL_EVENT); });
}

void StatisticEventsUtils::SendStartBattleEvent(int chapterNum) {
    Send(Format("SendStartBattleEvent, chapterNum: {0}", chapterNum),
         {"start_battle", {{"chapter_number", chapterNum}}}, {.toCrm = true});
}

void StatisticEventsUtils::SendResumeBattleEvent(int chapterNum, int resumedFrom) {
    Send(Format("SendResumeBattleEvent, chapterNum: {0}, resumedFrom: {1}", chapterNum, resumedFrom),
         {"resume_battle", {{"chapter_number", chapterNum}, {"resumed_from", resumedFrom}}});
}

void StatisticEventsUtils::SendClearStageEvent(int chapterNum, int stage) {
    Send(Format("SendClearStageEvent, chapterNum: {0}, stage: {1}", chapterNum, stage),
         {"clear_stage", {{"chapter_number", chapterNum}, {"stage", stage}}});
}

void StatisticEventsUtils::SendChapterCompleteEvent(int chapterNumber) {
    Send(Format("SendChapterCompleteEvent, chapterNumber: {0}", chapterNumber),
         {"chapter_completed", {{"chapter_number", chapterNumber}}}, {.toCrm = true, .logToAnalytics = LogAsTexts});
}

void StatisticEventsUtils::SendLevelUpEvent(int character, int level, int steps) {
    Send(Format("SendLevelUpEvent, character: {0}, level: {1}, steps: {2}", character, level, steps),
         {"level_up", {{"character", character}, {"level", level}, {"steps", steps}}});
}

void StatisticEventsUtils::SendUnlockAchievementEvent(int achievementId) {
    Send(Format("SendUnlockAchievementEvent, achievementId: {0}", achievementId),
         {"unlock_achievement", {{"achievement_id", achievementId}}});
}

void StatisticEventsUtils::SendRewardAchievementEvent(int achievementId) {
    Send(Format("SendRewardAchievementEvent, achievementId: {0}", achievementId),
         {"reward_achievement", {{"achievement_id", achievementId}}});
}

void StatisticEventsUtils::SendEarnVirtualCurrencyEvent(const std::string& currencyName, int value) {
    Send(Format("SendEarnVirtualCurrencyEvent, currencyName: {0}, value: {1}", currencyName, value),
         {"earn_virtual_currency", {{"virtual_currency_name", currencyName}, {"value", value}}});
}

// Events go out as credits, coins, then scrolls, whatever the order of the awards. For credits 50,
// scroll 3, credits 20 there are two events: 50 credits and 3 scrolls. Counts are passed on as
// they are, without a check for zero.
void StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(std::span<const GenericAwardStructure> awards) {
    for (const AwardKindEnum kind : {AwardKindEnum::CREDITS, AwardKindEnum::COINS}) {
        const auto first = std::ranges::find(awards, kind, &GenericAwardStructure::awardKind);
        if (first != awards.end()) SendEarnVirtualCurrencyEvent(EnumName(kind), first->count);
    }
    for (const GenericAwardStructure& award : awards) {
        // For a scroll award the item id is the currency type, which picks the name.
        if (award.awardKind == AwardKindEnum::SCROLL)
            SendEarnVirtualCurrencyEvent(CurrencyName(CurrencyType{award.itemId}), award.count);
    }
}

void StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(int credits, int coins,
                                                           const OrderedMap<CurrencyType, int>& scrolls) {
    // Credits and coins of zero or less send nothing, while each entry in the map sends an event
    // whatever its count. With 100 credits, 0 coins and one scroll entry, two events go out.
    if (credits > 0) SendEarnVirtualCurrencyEvent(EnumName(AwardKindEnum::CREDITS), credits);
    if (coins > 0) SendEarnVirtualCurrencyEvent(EnumName(AwardKindEnum::COINS), coins);
    for (const auto& [type, count] : scrolls) SendEarnVirtualCurrencyEvent(CurrencyName(type), count);
}

void StatisticEventsUtils::SendSpendVirtualCurrencyEvent(const std::string& itemName, const std::string& currencyName,
                                                         int value) {
    Send(Format("SendSpendVirtualCurrencyEvent, itemName: {0}, currencyName: {1}, value: {2}", itemName, currencyName,
                value),
         {"spend_virtual_currency",
          {{"item_name", itemName}, {"virtual_currency_name", currencyName}, {"value", value}}});
}

void StatisticEventsUtils::TrySendSpendVirtualCurrencyEvent(const std::string& itemName, const config::Price& price) {
    using enum WithdrawKindEnum;
    // Each matching component makes an event of its own under the same item name, so a price of
    // 100 coins and 2 scrolls gives two. Other kinds are passed over.
    for (const config::PriceComponent& component : price.components) {
        const WithdrawKindEnum kind = component.priceKind;
        if (kind == CREDITS || kind == COINS || kind == SCROLL)
            SendSpendVirtualCurrencyEvent(itemName, EnumName(kind), component.amount);
    }
}

void StatisticEventsUtils::SendAdWatchedEvent(std::string_view placementName) {
    const std::string adType(Placement::GetAdType(placementName));
    // The social network gets this event as fb_ad_watched, the other services as ad_watched. The
    // type goes into the event and also into the Routing, which turns on the log line for each
    // destination.
    Send(Format("SendAdWatchedEvent, placementName: {0}", placementName), {"ad_watched", {{"ad_type", adType}}},
         {.socialName = "fb_ad_watched", .adType = adType});
}

void StatisticEventsUtils::SendInterstitialEvent(std::string_view placementName) {
    const std::string adType = getInterstitialType(placementName);
    Send(Format("SendInterstitialEvent, placementName: {0}", placementName),
         {"interstitial_watched", {{"ad_type", adType}}}, {.adType = adType});
}

}  // namespace zarn::services
