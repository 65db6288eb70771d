/*
 * Starts the social, install attribution and CRM backends with the login and settings they need,
 * and forwards events to the CRM. The login is read when a backend starts, so it must be known by
 * then.
 */
#include "services/analytics/attribution.h"

#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "services/analytics/analytics_service.h"
#include "services/platform/abstract_platform_dependent.h"
#include "services/settings/service_settings.h"
#include "services/settings/user_settings.h"

namespace zarn::services {
namespace {

std::string Login() {
    return GameRegister::Get<AbstractPlatformDependent>().GetLogin();
}

void ActivateApp() {
    GameRegister::Get<ISocialEvents>().ActivateApp();
}

void TrackUninstalls(const std::string& pushToken) {
    GameRegister::Get<IInstallAttribution>().SetUninstallToken(pushToken);
    MobileLogger::log("Install attribution received a push token");
}

}  // namespace

void ActivateSocialEvents() {
    auto& social = GameRegister::Get<ISocialEvents>();
    // An SDK that is already initialized is activated at once; otherwise activation is left to the
    // callback of Init.
    social.IsInitialized() ? ActivateApp() : social.Init({Owner::Forever(), ActivateApp});
}

void StartInstallAttribution() {
    GameRegister::Get<IInstallAttribution>().Start(
        {ServiceSettings::Current().attributionDeveloperKey, Login(), UserSettings::IsAttributionDebug()});
    // If a token has already come, TrackUninstalls runs inside this call, so Start is placed
    // before it.
    GameRegister::Get<AnalyticsService>().OnTokenReceivedEvent({Owner::Forever(), TrackUninstalls});
}

void AttributionCrm::initialize() {
    const ServiceSettings& settings = ServiceSettings::Current();
    GameRegister::Get<ICrmBackend>().Start({StatsAddress(settings.crmPath), settings.crmAppToken, Login()});
}

void AttributionCrm::trackEvent(const AnalyticsEvent& event) {
    // The CRM receives the result of WithTextValues, not the event as it was passed in.
    GameRegister::Get<ICrmBackend>().TrackEvent(event.WithTextValues());
}

}  // namespace zarn::services
