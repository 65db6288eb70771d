#pragma once

#include <vector>

#include "engine/core/event.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonCell;
class View;

/// The idle reward of the campaign: the time gathered, counting up while open, and its awards, taken plainly, with
/// the coins doubled for crystals, or with more coins after a video.
class TimeRewardPopup final : public PopupWindow {
public:
    static View Layout();

    /// Opens once the server has said what has gathered.
    void Show();
    void Hide();
    void OnTakeClick();
    void OnCreditsClick();
    void OnAdsClick();

    Ref<Text> totalPlaytime;
    Ref<Text> coinsIncome;
    Ref<Text> itemsIncome;
    std::vector<Ref<CommonCell>> rewardCells;
    Ref<Button> adsButton;
    Ref<Button> creditsButton;
    Ref<Text> adsButtonDescription;
    Ref<Text> creditsButtonDescription;
    Ref<Text> price;
    /// Says that nothing has gathered yet, in place of the cells.
    Ref<GameObject> emptyText;
    Ref<Button> takeButton;

private:
    void UpdateMenu();
    void UpdateTimeText();
    void LateUpdate() override;
    bool HasAwards() const;

    double responseRealTime_ = 0;
    float timeToUpdate_ = 1;
    int bonusCreditsPrice_ = 0;
    ScopedConnection videoAvailability_;
};

}  // namespace zarn::ui
