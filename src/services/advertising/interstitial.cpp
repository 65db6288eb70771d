/*
 * Shows interstitials and reports those that were really seen. The service's ready and load
 * events, or a call to IsInterstitialReady, set the flag that ShowInterstitial consults. A show
 * then ends in OnShowFailed or in OnClosed, and the latter needs an earlier OnShowSucceeded to
 * count as a success. One request and one placement name are kept, both belonging to the latest
 * show.
 */
#include "services/advertising/interstitial.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "services/advertising/ad_mediation.h"
#include "services/analytics/profile_event_service.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::services {
namespace {

void Log(const std::string& line) {
    LogAd(" +-+-+ " + line);
}

}  // namespace

Interstitial::Interstitial() : service_(GameRegister::Get<IAdMediation>()) {
    InterstitialEvents& events = service_.interstitial;
    events.ready.Subscribe(this, &Interstitial::OnReady);
    events.loadFailed.Subscribe(this, &Interstitial::OnLoadFailed);
    events.showSucceeded.Subscribe(this, &Interstitial::OnShowSucceeded);
    events.showFailed.Subscribe(this, &Interstitial::OnShowFailed);
    events.closed.Subscribe(this, &Interstitial::OnClosed);
    events.opened.Subscribe(this, [] { Log("InterstitialAdOpenedEvent"); });
    events.clicked.Subscribe(this, [] { Log("InterstitialAdClickedEvent"); });
}

void Interstitial::ShowInterstitialIfNecessary(const std::string& placementName, Action onSuccess, Action onFail,
                                               bool checkServerReachable) {
    // Not being due is an ordinary outcome, so onFail is called directly: going through Refuse
    // would show the player an error toast.
    if (!IsDue(placementName)) return onFail();
    ShowInterstitial(placementName, std::move(onSuccess), std::move(onFail), checkServerReachable);
}

void Interstitial::ShowInterstitial(const std::string& placementName, Action onSuccess, Action onFail,
                                    bool checkServerReachable) {
    AdRequest request{std::move(onSuccess), std::move(onFail)};
    if (request.EndsWithoutService(checkServerReachable, "Interstitial в редакторе",
                                   "Реклама просмотрена, получите награду!"))
        return;

    Log("Try ShowInterstitial: placement=" + placementName);
    // This reads the remembered flag and does not ask the service again. The prefix is written out
    // because Refuse logs through LogAdWarning and bypasses the local Log.
    if (!canShowInterstitial_) return request.Refuse(" +-+-+ ShowInterstitial: canShowInterstitial - False");

    request_ = std::move(request);
    placementName_ = placementName;
    // Cleared for each show, so a success left from an earlier one cannot make this one count as
    // seen.
    wasShown_ = false;
    adsShowInProgress_ = true;
    service_.ShowInterstitial(placementName);
}

bool Interstitial::IsInterstitialReady() {
    // The flag keeps the service's real answer, and the editor's exception affects the returned
    // value alone. ShowInterstitial does not miss it, because in the editor it ends before reading
    // the flag.
    canShowInterstitial_ = service_.IsInterstitialReady();
    Log(Format("isInterstitialReady: {0}", canShowInterstitial_));
    return canShowInterstitial_ || Application::IsEditor();
}

void Interstitial::LoadInterstitial() {
    Log("LoadInterstitial");
    service_.LoadInterstitial();
}

bool Interstitial::IsPlacementCapped(const std::string& placementName) const {
    return service_.IsInterstitialPlacementCapped(placementName);
}

bool Interstitial::IsDue(const std::string& placementName) const {
    const auto& profile = GameRegister::Get<model::UserProfile>();
    const GameSettings& settings = GameSettings::Current();
    // The starting level is included: with InterstitialLevelStart at 5, a player at level 5 passes
    // and one at level 4 does not. The service is asked about the cap last, and only when the
    // other conditions hold.
    return profile.IsInterstitialAvailable() && settings.IsInterstitialEnabled &&
           profile.level >= settings.InterstitialLevelStart && !IsPlacementCapped(placementName);
}

void Interstitial::OnReady() {
    Log("InterstitialAdReadyEvent");
    canShowInterstitial_ = true;
}

void Interstitial::OnLoadFailed(const std::string& error) {
    Log("InterstitialAdLoadFailedEvent, error: " + error);
    canShowInterstitial_ = false;
}

void Interstitial::OnShowSucceeded() {
    Log("InterstitialAdShowSucceededEvent");
    wasShown_ = true;
}

// No close follows a failure, and a race's rewards may be waiting for the outcome.
void Interstitial::OnShowFailed(const std::string& error) {
    Log("InterstitialAdShowFailedEvent, error: " + error);
    wasShown_ = false;
    adsShowInProgress_ = false;
    request_.Fail();
}

void Interstitial::OnClosed() {
    Log("InterstitialAdClosedEvent");
    adsShowInProgress_ = false;
    // A close counts as success only after OnShowSucceeded. The exchange also uses up the mark, so
    // it cannot serve for another close.
    if (!std::exchange(wasShown_, false)) return request_.Fail();

    // Both reports go out before the callback, which may start another interstitial and overwrite
    // placementName_.
    GameRegister::Get<ProfileEventService>().FireProfileEventAsync("Interstitial", {{"PlacementName", placementName_}});
    StatisticEventsUtils::SendInterstitialEvent(placementName_);
    request_.Succeed();
}

}  // namespace zarn::services
