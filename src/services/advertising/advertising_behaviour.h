#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/advertising/ad_mediation.h"
#include "services/advertising/ad_request.h"
#include "services/advertising/interstitial.h"
#include "services/advertising/offer_wall.h"
#include "services/advertising/placement.h"

namespace zarn::services {

/// The game's one gateway to advertisements. Get it from the registry. It only reports that a video was watched: the
/// reward is the caller's business with the server.
class AdvertisingBehaviour final : public Object {
public:
    AdvertisingBehaviour();

    /// The first call starts the mediation service; later ones only change the user.
    void InitByUserId(const std::string& userId);

    bool IsRewardedVideoAvailable(bool checkServerReachable = true) const;
    /// Exactly one callback runs, unless a later video takes this one's place. A refusal has shown its toast already.
    void ShowRewardedVideo(const Placement& placement, Action onSuccess, Action onFail = {},
                           bool checkServerReachable = true);
    void AddCallbackOnRewardedVideoAvailable(Callback<void(bool)> handler) {
        onRewardedVideoAvailable_.Subscribe(std::move(handler));
    }

    /// A video has started and not yet closed.
    bool IsAdsShowInProgress() const { return adsShowInProgress_; }
    /// An advertisement of any kind covers the game, and the back key is its own.
    bool IsCoveringScreen() const;
    /// The reward of the latest video, which stays after it closes; nothing if it was not watched to the end.
    const std::optional<AdReward>& RewardPlacement() const { return rewardPlacement_; }
    /// False within `intervalMillis` of the last video, or of the last time this gave true.
    bool AdsDelayPassed(int64_t intervalMillis);

    Interstitial interstitial;
    OfferWall offerWall;

private:
    void LogVideoEvents();
    void OnOpened();
    void OnRewarded(const AdReward& reward);
    void OnClosed();
    void OnShowFailed(const std::string& error);
    void OnAvailabilityChanged(bool available);
    void EndVideo();

    IAdMediation& service_;
    bool isInited_ = false;
    bool adsShowInProgress_ = false;
    bool mutedForVideo_ = false;
    AdRequest request_;
    std::optional<AdReward> rewardPlacement_;
    Event<bool> onRewardedVideoAvailable_;
};

}  // namespace zarn::services
