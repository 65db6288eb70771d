/*
 * Puts five final classes behind the tracking interfaces, so that callers deal with those
 * interfaces alone. The short calls are written here and turn into named events, which go through
 * the same event method that outside callers use. The longer methods are defined out of line.
 */
#pragma once

#include "engine/platform/device.h"
#include "services/analytics/tracking_backends.h"
#include "services/platform/advertising_identifier.h"

// The tracking services, as writers of the `EventJournal`. Their tokens are made up once for each installation.

namespace zarn::services {

class LocalSocialEvents final : public ISocialEvents {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(Action onDone) override;
    void ActivateApp() override { LogAppEvent({"activate_app"}); }
    void LogAppEvent(const AnalyticsEvent& event) override;

private:
    bool initialized_ = false;
};

class LocalAnalytics final : public IAnalyticsBackend {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SubscribeToPushToken(std::function<void(std::string)> onToken) override;
    void LogEvent(const AnalyticsEvent& event) override;
};

class LocalInstallAttribution final : public IInstallAttribution {
public:
    // The options are ignored, so the event carries its name alone.
    void Start(const AttributionOptions&) override { SendEvent({"start"}); }
    std::string DeviceId() override { return Device::UniqueIdentifier(); }
    // Records that a token was set, and leaves the token itself out of the event.
    void SetUninstallToken(const std::string&) override { SendEvent({"uninstall_token_set"}); }
    void SendEvent(const AnalyticsEvent& event) override;
};

class LocalCrm final : public ICrmBackend {
public:
    // Of all the options only the base URL goes into the event.
    void Start(const CrmOptions& options) override { TrackEvent({"start", {{"base_url", options.baseUrl}}}); }
    void TrackEvent(const AnalyticsEvent& event) override;
};

class LocalAdvertisingId final : public IAdvertisingIdSource {
public:
    bool Request(Callback<void(const AdvertisingId&)> onAnswer) override;
};

}  // namespace zarn::services
