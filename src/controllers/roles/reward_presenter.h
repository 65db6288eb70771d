#pragma once

#include <vector>

#include "protocol/profile/awards.h"

namespace zarn::controllers {

/// Shows awards that are already in the profile, under the title "Rewards".
class IRewardPresenter {
public:
    virtual ~IRewardPresenter() = default;

    virtual void ShowRewards(const protocol::Awards& awards) = 0;
    virtual void ShowLevelUp(const std::vector<int32_t>& levels, const protocol::Awards& awards, bool closeByTap,
                             bool showTweensOnClose) = 0;
    /// The server now knows of the level-up, so the popup may offer to double it: `RefreshButtons(false)`.
    virtual void RefreshLevelUpButtons() = 0;
    virtual void ShowTimeRewardPopup() = 0;
};

}  // namespace zarn::controllers
