#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/analytics/tracking_backends.h"

namespace zarn::services {

/// Holds events back until the analytics service is ready, and brings its push token to the main thread.
class AnalyticsService final : public Object {
public:
    AnalyticsService();

    bool IsReady() const { return isReady_; }
    void LogEvent(AnalyticsEvent event);
    /// Has the service check itself again, and reports on the main thread.
    void CheckDependencies(Callback<void(DependencyStatus)> onDone);
    /// Calls back at once when a token has come already, and otherwise for each one that comes.
    void OnTokenReceivedEvent(Callback<void(const std::string&)> callback);

private:
    void OnChecked(DependencyStatus status);
    void SubscribeToPushToken();
    void OnToken(const std::string& token);

    IAnalyticsBackend& backend_;
    bool isReady_ = false;
    bool hasFailed_ = false;
    std::vector<AnalyticsEvent> waiting_;
    std::optional<std::string> token_;
    Event<const std::string&> onTokenReceivedEvent_;
};

}  // namespace zarn::services
