/*
 * Opens the offer wall and waits for the service to credit a task. The wall may be shown only when
 * the service has it available and SetAuthorized has been called; canShowOfferwall_ remembers the
 * two combined. Closing the wall does not settle the request, which stays stored until a credit, a
 * failure or a newer request.
 */
#include "services/advertising/offer_wall.h"

#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "net/connection/main_connection.h"
#include "protocol/features/inbox.h"
#include "services/advertising/ad_mediation.h"

namespace zarn::services {
namespace {

void Log(const std::string& line) {
    LogAd(" =-=-= " + line);
}

}  // namespace

OfferWall::OfferWall() : service_(GameRegister::Get<IAdMediation>()) {
    OfferWallEvents& events = service_.offerWall;
    events.availabilityChanged.Subscribe(this, &OfferWall::OnAvailabilityChanged);
    events.credited.Subscribe(this, &OfferWall::OnCredited);
    events.creditsFailed.Subscribe(this, &OfferWall::OnCreditsFailed);
    events.showFailed.Subscribe(this, &OfferWall::OnShowFailed);
    events.closed.Subscribe(this, &OfferWall::OnClosed);
    events.opened.Subscribe(this, [] { Log("OfferwallOpenedEvent"); });
}

void OfferWall::SetAuthorized() {
    isAuthorized_ = true;
    // Availability reported before authorization was announced as false, so it is worked out again
    // here. If the service was already available, listeners got false then and get true now,
    // without waiting for another event from the service.
    OnAvailabilityChanged(service_.IsOfferWallAvailable());
}

bool OfferWall::IsOfferwallAvailable() {
    const bool available = service_.IsOfferWallAvailable();
    Log(Format("IsOfferwallAvailable: {0}, isAuthorized: {1}", available, isAuthorized_));
    // Refreshes the flag that ShowOfferwall reads, but tells no listener;
    // onOfferwallAvailableAction is raised only through OnAvailabilityChanged.
    canShowOfferwall_ = available && isAuthorized_;
    return canShowOfferwall_ || Application::IsEditor();
}

void OfferWall::ShowOfferwall(const std::string& placementName, Action onSuccess, Action onFail,
                              bool checkServerReachable) {
    AdRequest request{std::move(onSuccess), std::move(onFail)};
    if (request.EndsWithoutService(checkServerReachable, "Offerwall в редакторе",
                                   "Задание выполнено, получите награду!"))
        return;

    Log("Try OfferWall.ShowOfferwall: placement=" + placementName);
    if (!canShowOfferwall_) return request.Refuse(" =-=-= OfferWall.ShowOfferwall: canShowOfferwall - False");

    // Replaces a request that may still be waiting for its credit, whose callbacks then no longer
    // run.
    request_ = std::move(request);
    adsShowInProgress_ = true;
    service_.ShowOfferWall(placementName);
}

void OfferWall::OnAvailabilityChanged(bool available) {
    Log(Format("OfferwallAvailableEvent, isOfferwallAvailable: {0}, isAuthorized: {1}", available, isAuthorized_));
    canShowOfferwall_ = available && isAuthorized_;
    onOfferwallAvailableAction.Emit(canShowOfferwall_);
}

void OfferWall::OnCredited(int credits, int totalCredits) {
    // The amounts are logged and go no further: the success callback learns that something was
    // credited, not how much.
    Log(Format("OfferwallAdCreditedEvent, current credits = {0}, totalCredits = {1}", credits, totalCredits));
    adsShowInProgress_ = false;
    request_.Succeed();
}

void OfferWall::OnCreditsFailed(const std::string& error) {
    Log("GetOfferwallCreditsFailedEvent, error: " + error);
    // Whether the wall is on screen is a separate matter from fetching credits, so
    // adsShowInProgress_ is left alone.
    request_.Fail();
}

// Nothing can be credited for a wall that never opened.
void OfferWall::OnShowFailed(const std::string& error) {
    Log("OfferwallShowFailedEvent, error: " + error);
    adsShowInProgress_ = false;
    request_.Fail();
}

void OfferWall::OnClosed() {
    Log("OfferwallClosedEvent");
    adsShowInProgress_ = false;
    // Rewards arrive as letters, so the inbox is requested as soon as the player returns. Neither
    // callback runs here, because a task may be credited after the close.
    GameRegister::Get<net::MainConnection>().Post(protocol::GetInboxRequest());
}

}  // namespace zarn::services
