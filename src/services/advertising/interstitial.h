#pragma once

#include <string>

#include "services/advertising/ad_request.h"

namespace zarn::services {

class AdvertisingBehaviour;
class IAdMediation;

/// Full-screen advertisements between games. Each request runs exactly one of its callbacks. Only
/// `AdvertisingBehaviour` makes one, since each listens to the mediation service: take it from the registry.
class Interstitial final : public Object {
public:
    /// Fails at once, and quietly, when the profile, the settings or the service's cap says that none is due.
    void ShowInterstitialIfNecessary(const std::string& placementName, Action onSuccess, Action onFail,
                                     bool checkServerReachable = true);
    void ShowInterstitial(const std::string& placementName, Action onSuccess, Action onFail,
                          bool checkServerReachable = true);

    bool IsInterstitialReady();
    void LoadInterstitial();
    bool IsPlacementCapped(const std::string& placementName) const;
    bool IsAdsShowInProgress() const { return adsShowInProgress_; }

private:
    friend AdvertisingBehaviour;
    Interstitial();

    bool IsDue(const std::string& placementName) const;
    void OnReady();
    void OnLoadFailed(const std::string& error);
    void OnShowSucceeded();
    void OnShowFailed(const std::string& error);
    void OnClosed();

    IAdMediation& service_;
    AdRequest request_;
    std::string placementName_;
    bool adsShowInProgress_ = false;
    bool canShowInterstitial_ = false;
    bool wasShown_ = false;
};

}  // namespace zarn::services
