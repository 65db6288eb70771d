#pragma once

#include "services/advertising/ad_mediation.h"

namespace zarn::services {

class AdScreen;

/// Shows the `AdScreen` for every kind of advertisement, with the events that a real service would raise around it.
class LocalAdMediation final : public Object, public IAdMediation {
public:
    void SetUserId(const std::string& userId) override;
    void Init(const AdMediationOptions& options) override;
    void OnApplicationPause(bool paused) override;

    bool IsRewardedVideoAvailable() const override { return IsFree(); }
    void ShowRewardedVideo(const std::string& placementName) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded_; }
    bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string& placementName) override;

    bool IsOfferWallAvailable() const override { return initialized_; }
    void ShowOfferWall(const std::string& placementName) override;

private:
    bool IsFree() const { return initialized_ && !screen_; }
    /// Raises `onClosed`'s events first, and then announces the next video.
    void OpenScreen(const std::string& captionTerm, const std::string& placementName,
                    std::function<void(bool)> onClosed);

    Ref<AdScreen> screen_;
    bool initialized_ = false;
    bool interstitialLoaded_ = false;
    int totalCredits_ = 0;
};

}  // namespace zarn::services
