#pragma once

#include <vector>

#include "config/resources/reward_resources.h"
#include "controllers/abstract_controller.h"

namespace zarn::controllers {

/// The campaign's milestones, each of which can be claimed once it has been reached. Lists are in table order.
class StageRewardController : public AbstractController {
public:
    using Reward = config::StageRewardResource;

    /// Gives and shows the awards. `onTake` hears the server's answer, false when it refused; when no answer comes,
    /// or the server is known to be out of reach, the player is told and `onFail` hears of it instead.
    void TakeReward(const Reward& reward, Callback<void(bool taken)> onTake, bool hasAdsBonus,
                    ErrorCallback onFail = {});

    bool IsRewarded(int stageRewardId) const;
    bool IsAvailableReward(const Reward& reward) const;
    std::vector<const Reward*> GetAvailableRewards() const;
    int GetAvailableRewardsCount() const { return static_cast<int>(GetAvailableRewards().size()); }
    /// Both give null when there is none.
    const Reward* GetAvailableReward() const;
    const Reward* GetNextReward() const;

private:
    bool IsReached(const Reward& reward) const;
};

}  // namespace zarn::controllers
