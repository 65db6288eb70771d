#pragma once

#include "engine/core/callback.h"
#include "scene/runner/level_windows.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::config {
struct ChapterResource;
}

namespace zarn::ui {

class AngelEventPopup;
class BattleUI;
class FortuneWheelEventPopup;
class GameOverMenu;
class MerchantEventPopup;
class NewAbilityWindow;
class PauseMenu;
class TrainerEventPopup;
class VictoryMenu;
struct EarnedThings;
class View;

/// The interface of a running level: it owns the overlay and the windows that open over the level and the floating
/// numbers over its creatures, and takes the player back to the main menu when the run ends or is left.
class SceneMenu final : public Component, public battle::ILevelWindows, public battle::IMerchantWindow {
public:
    /// Seconds of game time between a death and the revive window.
    static constexpr float kShowMenuDelay = 1;

    /// Built once, with the main menu, which holds it (`MainMenu::sceneMenu`) and through which the rest reaches it.
    static View Layout();

    void Init();
    /// On while a level runs. Either way the wheel gives the top bar back and closes.
    void SetEnabled(bool enabled);
    /// The back key while a level runs: the pause menu, or its resume.
    void OnExit();
    void QuitToMainMenu(Action beforeMainMenu);
    /// The pause menu's way home. Over a result it is the result's own close.
    void LeaveThroughPauseMenu();
    /// Ends a pending revive, its delay and its window without an outcome: none of them may report the run afterwards.
    void CancelRevive();
    MainMenuScreenIndex GetSceneIndex() const;

    void ShowAbilityChoice(int level, Callback<void(config::AbilityType)> onSelected, Action onHide) override;
    void ShowReviveMenu(Action onRevivedByWastedLife, Action onRevivedByPurchasedLife, Action onRejected) override;
    void ShowVictoryMenu() override;
    void ShowTrainer(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected,
                     Action onHide) override;
    void ShowAngel(std::vector<config::AbilityType> abilities, Callback<void(config::AbilityType)> onSelected) override;
    void ShowFortuneWheel(Action onHide) override;
    bool IsAbilityChoiceOpen() const override;
    void StopAbilityChoiceSpin() override;
    void SetAbilityChoiceCinematic() override;
    void ShowMerchant(int merchantIx, Action onHide) override;
    /// A run lost for good: its result on the victory screen, which reports it. No pick opens over it.
    void ShowChapterResult(Callback<void(bool isAdsShowed)> onClose);

    Ref<BattleUI> battleUI;
    Ref<PauseMenu> pauseMenu;
    Ref<VictoryMenu> victoryMenu;
    Ref<NewAbilityWindow> newAbilityWindow;
    Ref<GameOverMenu> gameOverMenu;
    Ref<TrainerEventPopup> trainerEventPopup;
    Ref<AngelEventPopup> angelEventPopup;
    Ref<FortuneWheelEventPopup> fortuneWheelPopup;
    Ref<MerchantEventPopup> merchantEventPopup;

private:
    void ForgetOpenWindows();
    void OnVictoryMenuClosed(const config::ChapterResource* unlockedNewChapter, const EarnedThings& earned);
    /// Announces the chapter that a victory opened and selects it; `onClose` runs once the announcement has gone.
    void ShowNewChapter(const config::ChapterResource& chapter, Action onClose);
    void OnLoadedAfterQuit(bool loaded, Action beforeMainMenu, bool wasTutorial, MainMenuScreenIndex tab);

    Lifetime revive_;        // From a death to its outcome; leaving the level ends it.
    Lifetime runEnd_;        // From a victory to its result window; leaving the level ends it.
    bool runEnded_ = false;  // From the result window's coming until it has closed: no more picks.
};

}  // namespace zarn::ui
