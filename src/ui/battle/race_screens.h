#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/widgets/text.h"
#include "runner/episodes/race_screens.h"
#include "runner/race/race_overlay.h"

namespace zarn::inline engine {
class Button;
class Image;
class WidgetGroup;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// The big 3, 2, 1 before a race.
class CountDownPopup final : public Component, public runner::ICountDownPopup {
public:
    static const std::array<Color, 3> COLORS;

    void SetCount(int count) override;
    void SetEnable(bool enabled) override;

    Ref<Text> counter;
    Ref<GameObject> turnIcon;
};

/// Over a race: how many have qualified, the round, a line of news, the way out, and the course's name on test
/// servers.
class RunnerUI final : public Component, public runner::IRaceOverlay {
public:
    void Show() override;
    void Hide() override;
    void SetQualified(int count) override;
    void ShowPopupText(std::string_view key, float duration, Color color) override;
    void OnExitClick();

    Ref<Text> qualifiedLabel;
    Ref<Text> qualifiedCount;
    Ref<Text> roundCount;
    Ref<Text> popupText;
    Ref<Text> debugText;
    Ref<GameObject> exitBtn;

private:
    void OnApplicationPaused(bool paused) override;
    void SetQualifiedLabel();
    void SetRoundCount();

    int qualificationCount_ = 0;
    RoutineHandle popupHiding_;
};

/// The end of a course: won or lost, the place, the cups and gold, and two ways to race a lost one again.
class FinishPopupMenu final : public Component {
public:
    static constexpr float WON_PLACE_POS_Y = 250;
    static constexpr float LOSE_PLACE_POS_Y = 260;
    /// Real seconds before it may be closed.
    static constexpr float ShowTime = 2;
    static constexpr float FadeOutTime = 0.8f;

    void Show(const runner::LevelFinishView& view, Action onHide, Action onRestartByAds,
              Action onRestartByCreditsOrLife);
    void Hide();
    /// Goes without running any of its callbacks: the race it ended has been left, and so has a replay being bought.
    void Dismiss();
    void OnRestartByAdsClick();
    void OnRestartByCreditsOrLifeClick();

    Ref<GameObject> crown;
    Ref<GameObject> youWonBG;
    Ref<Text> youWonText;
    Ref<WidgetGroup> fadedGroup;
    Ref<Text> place;
    Ref<GameObject> placeContainer;
    Ref<Text> cups;
    Ref<Text> gold;
    Ref<GameObject> tips;
    Ref<GameObject> tapToClose;
    Ref<Button> closeBtn;
    Ref<GameObject> restartByAds;
    Ref<GameObject> restartByCreditsOrLife;
    Ref<Text> creditsOrLifePrice;
    Ref<Image> creditsOrLifeIcon;

private:
    void Update() override;
    void Restart(Action& restart);
    void BuyReplay(bool afterBank);
    void OnBuyReplayFailed(net::ErrorEnum code, bool afterBank);
    /// While a replay is being bought the popup cannot be closed.
    void SetBuying(bool buying);
    static void SetValue(Text& text, int value);

    Action onHide_;
    Action onRestartByAds_;
    Action onRestartByCreditsOrLife_;
    double shownAt_ = 0;
    bool closable_ = false;
    bool buying_ = false;
    int purchase_ = 0;  ///< Counts the popup's showings and leavings, so that a late answer knows its own.
};

/// What a race shows: the three above, and the main menu around it. One canvas that outlives the scenes.
class RaceScreens final : public Component, public runner::IRaceScreens {
public:
    static View Layout();

    runner::ICountDownPopup& CountDown() override { return *countDown; }
    void ShowLevelFinish(const runner::LevelFinishView& view, Action onClose, Action onRestartByAds,
                         Action onRestartByCreditsOrLife) override;
    void ShowFortuneWheel(protocol::FortuneWheelType type, bool withAdsOption, Action onClose) override;
    void ShowMatchResult(int place, Callback<void(bool isAdsShowed)> onClose) override;
    void ShowChapterResult(Callback<void(bool isAdsShowed)> onClose) override;
    void ShowRoundError(net::ErrorEnum code, Action onClose) override;
    bool IsRunnerTabActive() override;
    void ShowMainMenu(bool runnerPage) override;
    void ShowChestReceived(const protocol::ChestItem& chest) override;
    bool ShowChangeNameIfNeed() override;
    void RateIfNeed() override;
    /// Takes down whatever a race left standing, however it was left: the overlay, the count and an unanswered finish
    /// popup. The canvas outlives the race, so anything left up would show over the next chapter.
    void Close();

    Ref<CountDownPopup> countDown;
    Ref<RunnerUI> runnerUI;
    Ref<FinishPopupMenu> finishPopup;
};

/// Builds the race's screens and lets the registry hand them, and the match, to whoever asks: the race itself and the
/// runner tab. Start-up calls it once, after the main menu exists.
void BindRaceRoles();

}  // namespace zarn::ui
