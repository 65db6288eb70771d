/*
 * Stands in for the social, analytics, attribution, customer and advertising identifier services
 * on the local machine. Events go to the `EventJournal` under each service's name, and identifiers
 * are random tokens kept in the `ProtectedStore`. Answers arrive through the main thread's queue
 * or a worker, as the interface calls for.
 */
#include "services/stand_ins/local_tracking.h"

#include "engine/core/main_thread.h"
#include "engine/platform/device.h"
#include "engine/platform/protected_store.h"
#include "services/stand_ins/event_journal.h"
#include "services/stand_ins/on_worker.h"

namespace zarn::services {
namespace {

std::string MadeUpToken(std::string_view key) {
    constexpr size_t kTokenBytes = 16;
    // Made on first use and then read back, so a later call with the same key gives the same
    // token.
    if (ProtectedStore::Get(key).empty()) ProtectedStore::Set(key, SecureRandomHex(kTokenBytes));
    return ProtectedStore::Get(key);
}

}  // namespace

void LocalSocialEvents::Init(Action onDone) {
    initialized_ = true;
    MainThread::Post(onDone.GetOwner(), onDone);
}

void LocalSocialEvents::LogAppEvent(const AnalyticsEvent& event) {
    EventJournal::Append("social", event);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    RunOnWorker([&] { onDone(DependencyStatus::Available); });
}

void LocalAnalytics::SubscribeToPushToken(std::function<void(std::string)> onToken) {
    // The token is fetched while the lambda is being made, so the store is used on the caller's
    // thread and not on the worker.
    RunOnWorker([&, token = MadeUpToken("local.pushToken")] { onToken(token); });
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
    EventJournal::Append("analytics", event);
}

void LocalInstallAttribution::SendEvent(const AnalyticsEvent& event) {
    EventJournal::Append("attribution", event);
}

void LocalCrm::TrackEvent(const AnalyticsEvent& event) {
    EventJournal::Append("crm", event);
}

bool LocalAdvertisingId::Request(Callback<void(const AdvertisingId&)> onAnswer) {
    const AdvertisingId answer{MadeUpToken("local.advertisingId"), true};
    // Captured by copy, since the task outlives this call.
    MainThread::Post(onAnswer.GetOwner(), [=] { onAnswer(answer); });
    return true;
}

}  // namespace zarn::services
