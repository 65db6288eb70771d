#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

/// The awards of a new level. While a video can be watched it offers the award once more, with the crystals doubled;
/// then only OK or the video closes it.
class LevelUpPopup final : public RewardingPopup {
public:
    static View Layout();

    void Show(const protocol::Awards& awards, std::string_view titleKey, bool enableCloseCollider = true,
              Action closeCallBack = {}, bool showTweensOnClosePopup = false) override;
    /// The levels whose awards a video repeats.
    void SetRewardedLevels(std::vector<int32_t> levels) { levels_ = std::move(levels); }
    /// Offers the video when `enableCloseCollider` is false and one is available; otherwise a tap closes it.
    void RefreshButtons(bool enableCloseCollider);
    void OnAdsClick();

    Ref<Button> okButton;
    Ref<Button> adsButton;
    Ref<Image> adsIcon;
    Ref<GameObject> buttonsContainer;
    Ref<Text> levelDescription;

private:
    void RefreshButtonsRow();
    void OnRepeatedAward(const protocol::Awards& awards);

    std::vector<int32_t> levels_;
    ScopedConnection videoAvailability_;
};

}  // namespace zarn::ui
