/*
 * Turns the player's progress into JSON requests to the statistics server. The reporting methods
 * gather named values and hand them to FireProfileEventAsync, which builds the body and starts a
 * routine to send it. Chapter and hero come from the profile and the combat figures from the
 * battle, all read at the moment of the event. The outcome goes to the network monitor, and in
 * development builds to the log as well.
 */
#include "services/analytics/profile_event_service.h"

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "foundation/bytes.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/record/json_codec.h"
#include "model/profile/user_profile.h"
#include "net/http/http_client.h"
#include "net/monitor/network_monitor.h"
#include "services/analytics/play_counters.h"
#include "services/settings/service_settings.h"

namespace zarn::services {
namespace {

/// The server refused the event's content, which still shows that it is there.
constexpr int kUnprocessable = 422;
constexpr int kDefaultHero = 1;

// The parameters are added after the three standard members, so one that is named deviceId,
// profileId or eventType takes the place of the standard value, and of two with the same name the
// later one wins. Numbers travel as texts: chapter 3 is sent as "3".
std::string BodyOf(std::string_view eventType, const std::vector<EventParameter>& parameters) {
    OrderedMap<std::string, std::string> members{{"deviceId", Device::UniqueIdentifier()},
                                                 {"profileId", ToText(GameRegister::Get<model::UserProfile>().id)},
                                                 {"eventType", std::string(eventType)}};
    for (const EventParameter& parameter : parameters) {
        if (parameter.text) members.insert_or_assign(parameter.name, *parameter.text);
    }
    return ToJson(members);
}

void LogOutcome(const net::DraskHttpClient& client, int elapsed, const std::string& body) {
    if (client.IsSuccess())
        return MobileLogger::log(Format("SUCCESS in {0} ms: event {1} to {2}", elapsed, body, client.Url()));
    MobileLogger::logWarning(Format("FAILED in {0} ms: event {1} to {2} because of {3} ({4})", elapsed, body,
                                    client.Url(), client.ErrorCode(), client.ErrorText()));
}

// The body is taken by value because the routine is suspended while the request runs, and a
// reference to the caller's string could dangle by then.
Routine Send(std::string body) {
    const GameSettings& settings = GameSettings::Current();
    const auto client =
        net::DraskHttpClientFactory::CreateHttpClient(StatsAddress("record-event/"), settings.MainHttpConnectTimeout,
                                                      settings.MainHttpTimeout, Bytes(body.begin(), body.end()));
    const double startedAt = Time::RealTime();
    co_await client->Send();

    // The clock counts in seconds: a difference of 0.25 is reported as 250 ms.
    const int elapsed = RoundToInt((Time::RealTime() - startedAt) * 1000);
    // The monitor judges the connection, so a 422 counts as a success for it. LogOutcome goes by
    // IsSuccess alone.
    const bool success = client->IsSuccess() || client->ResponseStatusCode() == kUnprocessable;
    GameRegister::Get<net::NetworkMonitor>().OnResult(success, elapsed, success ? "" : client->ErrorText(), false);
    if (Application::IsDevelopmentBuild()) LogOutcome(*client, elapsed, body);
}

// Keeps zero counts out of the event: IfAny(0) is empty and its member is dropped, while IfAny(3)
// is sent as "3".
std::optional<int> IfAny(int count) {
    return count > 0 ? std::optional(count) : std::nullopt;
}

// Sorting makes the text independent of the order in which the abilities were gained: the values
// 12, 3, 3 give "3,3,12". Duplicates stay in.
std::string AscendingNumbers(const std::vector<config::AbilityType>& abilities) {
    std::vector<int> numbers;
    for (const config::AbilityType ability : abilities) numbers.push_back(static_cast<int>(ability));
    std::ranges::sort(numbers);
    return Join(numbers, ",");
}

int ChapterHeroId() {
    const auto& hero = GameRegister::Get<model::UserProfile>().sceneData.hero;
    return hero ? hero->id : kDefaultHero;
}

}  // namespace

RoutineHandle ProfileEventService::FireProfileEventAsync(std::string_view eventType,
                                                         const std::vector<EventParameter>& parameters) {
    // BodyOf has finished before the routine starts, so neither the event type nor the parameters
    // need to outlive this call.
    return StartRoutine(this, Send(BodyOf(eventType, parameters)));
}

void ProfileEventService::FireAppLaunch() {
    FireProfileEventAsync(
        APP_LAUNCH,
        {{"deviceModel", Device::Model()}, {"os", Device::OperatingSystem()}, {"ver", GameSettings::PROTOCOL_VERSION}});
}

void ProfileEventService::OnChapterStarted(const model::SceneData&, const config::BaseChapterDef&,
                                           const ChapterStartParams&) {
    FireProfileEventAsync(ENTER_BATTLE, {{"chapter", GetChapterNumber()}});
}

void ProfileEventService::OnChapterResumed(int stage, const config::BaseChapterDef&) {
    // The event type is the same as for a fresh start; only the presence of resumedFrom tells the
    // two apart.
    FireProfileEventAsync(ENTER_BATTLE, {{"chapter", GetChapterNumber()}, {"resumedFrom", stage}});
}

void ProfileEventService::ReportStageCleared(int stage, const std::string& stagePrefabName) {
    const auto [hp, counters] = GameRegister::Get<IHeroStandingSource>().GetHeroStanding();
    // Stays empty when there were no attacks, which avoids a division by zero and leaves avgDamage
    // out. The division drops the remainder: 100 damage in 3 attacks gives 33.
    std::optional<int> averageDamage;
    if (counters.attacksCount > 0) averageDamage = counters.totalDamage / counters.attacksCount;

    // Health, losses, healing and total damage are sent even when they are 0. The four counts that
    // go through IfAny are not, so a missing one means zero.
    FireProfileEventAsync(STAGE_CLEARED, {{"hero", ChapterHeroId()},
                                          {"chapter", GetChapterNumber()},
                                          {"stage", stage},
                                          {"prefabName", stagePrefabName},
                                          {"hp", hp},
                                          {"hpLost", counters.totalHpLost},
                                          {"hpHealed", counters.totalHeal},
                                          {"abilities", AscendingNumbers(counters.abilities)},
                                          {"totalDamage", counters.totalDamage},
                                          {"avgDamage", averageDamage},
                                          {"revivals", IfAny(counters.revivalsCount)},
                                          {"crits", IfAny(counters.critCount)},
                                          {"headShots", IfAny(counters.headShotCount)},
                                          {"beenDamaged", IfAny(counters.beenDamagedCount)}});
}

}  // namespace zarn::services
