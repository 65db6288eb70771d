#pragma once

// The start-up steps of the services that count installations. The last two need the platform's credentials.

namespace zarn::services {

struct AnalyticsEvent;

/// Tells the social network that the game has been opened.
void ActivateSocialEvents();
/// Starts install attribution, and passes push tokens on to it so that it can tell when the game is removed.
void StartInstallAttribution();

struct AttributionCrm {
    static void initialize();
    static void trackEvent(const AnalyticsEvent& event);
};

}  // namespace zarn::services
