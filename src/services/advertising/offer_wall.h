#pragma once

#include <string>

#include "engine/core/event.h"
#include "services/advertising/ad_request.h"

namespace zarn::services {

class AdvertisingBehaviour;
class IAdMediation;

/// Tasks done outside the game, whose rewards come as letters. It is offered once the server knows the player. Only
/// `AdvertisingBehaviour` makes one, since each listens to the mediation service: take it from the registry.
class OfferWall final : public Object {
public:
    void SetAuthorized();
    bool IsOfferwallAvailable();
    /// `onSuccess` runs when a task is credited, which may be long after the wall has closed, or never.
    void ShowOfferwall(const std::string& placementName, Action onSuccess, Action onFail = {},
                       bool checkServerReachable = true);
    bool IsAdsShowInProgress() const { return adsShowInProgress_; }

    Event<bool> onOfferwallAvailableAction;

private:
    friend AdvertisingBehaviour;
    OfferWall();

    void OnAvailabilityChanged(bool available);
    void OnCredited(int credits, int totalCredits);
    void OnCreditsFailed(const std::string& error);
    void OnShowFailed(const std::string& error);
    void OnClosed();

    IAdMediation& service_;
    AdRequest request_;
    bool isAuthorized_ = false;
    bool canShowOfferwall_ = false;
    bool adsShowInProgress_ = false;
};

}  // namespace zarn::services
