#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace zarn::services {

enum class AdUnit { RewardedVideo, OfferWall, Interstitial };

struct AdMediationOptions {
    std::string appKey;
    std::vector<AdUnit> units;
    bool debug = false;  ///< Adapters log, and the integration is validated.
    bool trackNetworkState = false;
    bool clientSideRewards = false;
};

/// The mediation service's record of a video's reward.
struct AdReward {
    std::string placementName;

    std::string ToString() const { return placementName; }
};

/// A video raises `opened`, `started`, then `ended` and `rewarded` if it is watched to the end, and `closed`.
struct RewardedVideoEvents {
    Event<bool> availabilityChanged;
    Event<> opened, started, ended, closed;
    Event<const AdReward&> rewarded, clicked;
    Event<const std::string&> showFailed;
};

/// An interstitial raises `opened`, `showSucceeded` and `closed`, or else `showFailed` alone.
struct InterstitialEvents {
    Event<> ready, opened, showSucceeded, clicked, closed;
    Event<const std::string&> loadFailed, showFailed;
};

struct OfferWallEvents {
    Event<bool> availabilityChanged;
    Event<> opened, closed;
    /// With the credits just earned, and those earned in all.
    Event<int, int> credited;
    Event<const std::string&> showFailed, creditsFailed;
};

/// The outside service that delivers advertisements. Its events come on the main thread.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Init(const AdMediationOptions& options) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string& placementName) const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;

    virtual bool IsOfferWallAvailable() const = 0;
    virtual void ShowOfferWall(const std::string& placementName) = 0;

    RewardedVideoEvents video;
    InterstitialEvents interstitial;
    OfferWallEvents offerWall;
};

}  // namespace zarn::services
