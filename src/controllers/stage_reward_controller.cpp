/*
 * Claims stage rewards through the server and tells which rewards are reached, taken or still
 * open. The queries combine the reward table from the resource manager with the chapter progress
 * and the taken ids in the profile, so they keep no state of their own. `TakeReward` is what
 * changes that state: the server's answer replaces the taken ids, and the queries follow from then
 * on.
 */
#include "controllers/stage_reward_controller.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/main_menu_view.h"
#include "model/profile/user_profile.h"
#include "protocol/features/rewards.h"

namespace zarn::controllers {

void StageRewardController::TakeReward(const Reward& reward, Callback<void(bool taken)> onTake, bool hasAdsBonus,
                                       ErrorCallback onFail) {
    if (!RequireReachableServer()) {
        // `onFail` may be empty and is checked before each call, while `onTake` is called
        // unchecked and so has to be set.
        if (onFail) onFail(ErrorEnum::NET_CONNECT_ERROR);
        return;
    }
    ShowLoading();
    protocol::StageRewardRequest request;
    request.stageId = reward.id;
    request.advertisingBonus = hasAdsBonus;
    connection_.Send<protocol::StageRewardResponse>(
        std::move(request),
        {Owner::Forever(),
         [this, onTake](const protocol::StageRewardResponse& response) {
             HideLoading();
             if (!response.IsOk()) {
                 Get<IBankMessages>().ShowError(response.ErrEnum(), response.errMessage);
                 onTake(false);
                 return;
             }
             // The answer carries the full list, so it replaces the set instead of adding one id.
             // This comes before the tabs are updated and `onTake` runs, so that both already find
             // the reward taken.
             profile_.stageRewardsTaken = {response.stageRewards.begin(), response.stageRewards.end()};
             Get<ProductReceivingService>().GiveAndShow(response.awards);
             Get<IMainMenuView>().UpdatePlayTabs();
             onTake(true);
         }},
        {Owner::Forever(), [onFail](ErrorEnum error) {
             HideLoading();
             Get<IBankMessages>().ShowError(error);
             if (onFail) onFail(error);
         }});
}

bool StageRewardController::IsRewarded(int stageRewardId) const {
    return profile_.stageRewardsTaken.contains(stageRewardId);
}

bool StageRewardController::IsReached(const Reward& reward) const {
    return config::IsReached(reward, profile_.currentChapter, profile_.chapterProgress);
}

bool StageRewardController::IsAvailableReward(const Reward& reward) const {
    return IsReached(reward) && !IsRewarded(reward.id);
}

std::vector<const StageRewardController::Reward*> StageRewardController::GetAvailableRewards() const {
    std::vector<const Reward*> available;
    for (const Reward& reward : Get<config::ResourceManager>().GetStageRewardResources()) {
        // The pointers lead into the resource manager's table and are not copies, so they must not
        // outlive it.
        if (IsAvailableReward(reward)) available.push_back(&reward);
    }
    return available;
}

const StageRewardController::Reward* StageRewardController::GetAvailableReward() const {
    const auto available = GetAvailableRewards();
    return available.empty() ? nullptr : available.front();
}

const StageRewardController::Reward* StageRewardController::GetNextReward() const {
    for (const Reward& reward : Get<config::ResourceManager>().GetStageRewardResources()) {
        // Claims play no part here: a reward that is reached but not yet taken is passed over too.
        if (!IsReached(reward)) return &reward;
    }
    return nullptr;
}

}  // namespace zarn::controllers
