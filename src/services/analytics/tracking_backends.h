#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"

// The four outside services that hear of the player's progress.

namespace zarn::services {

struct AnalyticsEvent {
    using Value = std::variant<int, std::string>;

    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;

    /// For services that take nothing but texts.
    AnalyticsEvent WithTextValues() const;
    bool operator==(const AnalyticsEvent&) const = default;
};

/// A social network's app events.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Action onDone) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const AnalyticsEvent& event) = 0;
};

ZARN_ENUM(DependencyStatus, Available, Unavailable);

/// Analytics, which also hands out the device's address for push notifications. It calls back on any thread.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SubscribeToPushToken(std::function<void(std::string)> onToken) = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

struct AttributionOptions {
    std::string developerKey;
    std::string customerUserId;
    bool debug = false;
};

/// Finds out which advertisement brought a player in.
class IInstallAttribution {
public:
    virtual ~IInstallAttribution() = default;

    virtual void Start(const AttributionOptions& options) = 0;
    /// What the service calls this installation. Check-ins pass it on to our server.
    virtual std::string DeviceId() = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;
    virtual void SendEvent(const AnalyticsEvent& event) = 0;
};

struct CrmOptions {
    std::string baseUrl;
    std::string appToken;
    std::string externalDeviceId;
    bool production = true;
};

/// A second attribution service, which marketing uses.
class ICrmBackend {
public:
    virtual ~ICrmBackend() = default;

    virtual void Start(const CrmOptions& options) = 0;
    virtual void TrackEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace zarn::services
