#pragma once

#include <array>

#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class View;

/// Asks, at chosen levels after a game, for a rating of the game, and pays for one once.
class RateApplicationService : public Object {
public:
    static constexpr const char* kShowLevelKey = "RateAppShowedPrefs3";
    static constexpr const char* kRewardPayment = "rate.app.reward.1";
    static constexpr std::array SHOW_ON_LVLS{2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50};

    /// `onCloseAction` runs in every case: after the prompt, or at once when there is none to show.
    void RateIfNeed(Action onCloseAction);
    void ShowRateAppRewardPopup();
    void RateApplication();
    void DisableShowing();
    void SetShowLvl(int lvl);
    void ReceiveRateAppReward();
    /// The level after which the prompt comes next, or -1.
    static int NextShowLevel(int from, int level);
    bool IsRewardAvailable() const;

private:
    Routine ShowLater(Action onCloseAction);
};

/// The question whether to rate the game. The main menu has two: the prompt after a game, which also offers never to
/// ask again, and the one behind the play pages' button, which the player asked for.
class RateApplicationPopup final : public SheetWindow {
public:
    /// The prompt after a game.
    static View Layout();
    /// The one behind the button.
    static View RewardLayout();

    void Show(Action onCloseAction);
    void Hide();
    void HideWithoutAction();
    void HideNeverShow();
    void RateClick();

    Ref<Text> rewardAmount;

private:
    static View Layout(std::string name, std::string title, std::string text, bool offersNever);

    Action onCloseAction_;
};

/// Shown while the rating's reward has not been taken.
class RateAppRewardButton final : public Component {
public:
    static View Layout();
    void SetVisible(bool value);
    /// Hides every such button once the reward is taken.
    static void RefreshAll();

protected:
    void OnEnabled() override;

private:
    Routine Follow();
};

}  // namespace zarn::ui
