/*
 * Queues analytics events until the backend's dependency check is done, then sends them or drops
 * them. The constructor starts that check, and OnChecked makes the one decision that LogEvent
 * follows afterwards. The push token takes its own path, from the backend through the main thread
 * to OnToken and its subscribers.
 */
#include "services/analytics/analytics_service.h"

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/main_thread.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::services {

AnalyticsService::AnalyticsService() : backend_(GameRegister::Get<IAnalyticsBackend>()) {
    CheckDependencies({this, [this](DependencyStatus status) { OnChecked(status); }});
}

void AnalyticsService::LogEvent(AnalyticsEvent event) {
    Console::Log(Format("AnalyticsService.LogEvent: {0}, IsReady: {1}", event.name, isReady_));
    if (isReady_) {
        backend_.LogEvent(event);
    } else if (!hasFailed_) {
        // After a failed check events are dropped, since nothing would empty the queue any more.
        waiting_.push_back(std::move(event));
    }
}

void AnalyticsService::CheckDependencies(Callback<void(DependencyStatus)> onDone) {
    // The result goes to the caller's callback alone. Only the constructor passes OnChecked, so a
    // later check does not change isReady_.
    backend_.CheckAndFixDependencies(
        [onDone](DependencyStatus status) { MainThread::Post(onDone.GetOwner(), [=] { onDone(status); }); });
}

void AnalyticsService::OnTokenReceivedEvent(Callback<void(const std::string&)> callback) {
    if (token_) return callback(*token_);
    onTokenReceivedEvent_.Subscribe(std::move(callback));
}

void AnalyticsService::OnChecked(DependencyStatus status) {
    // The queue is emptied before the status is examined, so a failure discards the waiting events
    // and a success sends them in the order they came.
    const std::vector<AnalyticsEvent> waiting = std::exchange(waiting_, {});
    if (status != DependencyStatus::Available) {
        hasFailed_ = true;
        return MobileLogger::logError(Format("The analytics service can't start: {0}", status));
    }
    SubscribeToPushToken();
    isReady_ = true;
    for (const AnalyticsEvent& event : waiting) Guarded([&] { backend_.LogEvent(event); });
}

void AnalyticsService::SubscribeToPushToken() {
    try {
        backend_.SubscribeToPushToken([this, self = Owner(this)](std::string token) {
            MainThread::Post(self, [this, token] { OnToken(token); });
        });
        MobileLogger::log("Subscribed to push tokens");
    } catch (const std::exception& e) {
        MobileLogger::logError("Cannot subscribe to push tokens", e);
    }
}

void AnalyticsService::OnToken(const std::string& token) {
    // Stored before the event is raised, so a handler that asks for the token meanwhile gets this
    // one at once.
    token_ = token;
    MobileLogger::log("Received a push token");
    onTokenReceivedEvent_.Emit(token);
}

}  // namespace zarn::services
