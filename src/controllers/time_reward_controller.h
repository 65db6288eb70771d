#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "protocol/features/rewards.h"

namespace zarn::controllers {

/// The reward that gathers on the server as time passes. A failure calls nothing.
class TimeRewardController : public AbstractController {
public:
    TimeRewardController();

    /// Loads the times that the last session saw.
    void Init();

    /// Asks what has gathered; `callback` finds it in `GetState`.
    void GetTimeReward(Action callback);
    /// Gives and shows the awards. `bonus` is `NONE`, or what pays for doubling them: `CREDITS` or `ADVERTISING`.
    /// Crystals are taken off here, at the price of the coins last shown.
    void TakeReward(protocol::WithdrawKindEnum bonus, Action onSuccess = {});

    const std::optional<protocol::TimeRewardStateResponse>& GetState() const { return state_; }
    bool HasRewards() const { return state_ && !state_->awards.empty(); }
    /// How full the reward is, from 0 to 1.
    float TimeRewardFactor() const;

    // In seconds.
    int MaxTimeRewardValue() const { return maxValue_; }
    int CurrentTimeRewardValue() const { return currentValue_; }
    void ChangeMaxTimeRewardValue(int seconds);
    void ChangeCurrentTimeRewardValue(int seconds);

    /// The check and the show function for `ConcurrentPopupCollisionController`.
    bool GetReadyToShowPopupOnStartup() const;
    void ShowOnStartIfNecessary();

private:
    void OnState(const protocol::TimeRewardStateResponse& response);
    /// In crystals; 0 while there is nothing to double.
    int DoublingPrice() const;
    void OnTaken(const protocol::Awards& awards);
    void StoreValues() const;
    void UpdateTimeRewardLabel() const;

    std::optional<protocol::TimeRewardStateResponse> state_;
    Action onState_;
    int maxValue_ = 12 * 3600;
    int currentValue_ = 0;
    bool isReadyToShowPopupOnStartup_ = false;
    bool isPopupWasShown_ = false;
};

}  // namespace zarn::controllers
