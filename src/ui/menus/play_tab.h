#pragma once

#include <string>

#include "engine/core/math.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::inline engine {
class Animator;
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::config {
struct SceneResource;
}

namespace zarn::ui {

class FreeCrystalsButton;
class RateAppRewardButton;

/// What the campaign and runner pages share: the chapter that both show and play, its title and progress, and the
/// play button, which stays locked from the first tap until the game has loaded or the attempt has failed.
class PlayTab : public MainMenuTab {
public:
    static constexpr int ENERGY_PLAY_COST = 5;
    static constexpr const char* SELECTED_CHAPTER_NUMBER_PREF = "SELECTED_CHAPTER_NUMBER_PREF";

    virtual void UpdateMenu() = 0;
    virtual void SelectChapter(int number) = 0;
    /// The chapter that both pages show and play. It is one preference, so choosing it on either page chooses it on
    /// the other too; none before the first `InitChapter`.
    static const config::SceneResource* SelectedChapter();
    /// The selected chapter's number, or the first chapter's while none is selected.
    static int SelectedChapterNumber();
    /// The selected chapter's scene, for the log; empty while none is selected.
    static std::string SelectedSceneName();
    bool IsPlayLocked() const { return playLocked_; }
    /// Shows the free-crystals button when a video, the server and the day's offer allow it, and asks again once a
    /// video becomes available.
    void InitFreeCrystalsButton();
    /// Shows the rating's reward button while the server is reachable and the reward has not been taken.
    void InitRateAppRewardButton();
    /// The red "!" on the time-reward button.
    void SetVisibleRedLabelOnTimeRewardButton(bool value);
    /// What the time away has earned, which only the server can say.
    static void OnTimeRewardBtnClick();
    static void OnSelectChapterClick();

    /// Its bools "HasStageReward" and "HasTimeReward" light the glows behind those two buttons.
    static constexpr const char* kHasStageReward = "HasStageReward";
    static constexpr const char* kHasTimeReward = "HasTimeReward";

    Ref<Button> playBtn;
    Ref<GameObject> stageRewardBtn;
    Ref<Animator> animator;
    Ref<Text> chapterName;
    Ref<Text> curChapterProgress;
    Ref<FreeCrystalsButton> freeCrystalsButton;
    Ref<RateAppRewardButton> rateAppRewardButton;
    Ref<GameObject> timeRewardNotificationLabel;

protected:
    /// The chapter from the preference, lowered to the profile's when it is beyond it.
    void InitChapter();
    /// Selects the profile's chapter when none is selected or the selected one is beyond it.
    void CheckSelectedChapter();
    void ShowTitleAndProgress();
    /// Marks the time-reward button while a time reward waits.
    void ShowTimeRewardMark();
    /// The milestone button shakes for good while a reached milestone waits, one shake however often this runs, and
    /// both reward buttons glow while theirs wait.
    void ShowWaitingRewards();
    /// The page's animator, which plays the reward buttons' glows.
    void AddRewardAnimator();
    void StoreSelectedChapter(int number);
    void LockPlay(bool locked);
    /// The button may be pressed only when this and `LockPlay` both allow it.
    void SetPlayAvailable(bool available);
    /// The energy purchase box when the player has less than a game costs.
    static bool HasEnergyToPlay();
    /// A game needs the server, and the race server that the handshake names. False, with the reason shown, when
    /// either is missing.
    static bool CanReachServers();
    /// Asks for a full-screen advertisement to be made ready as a game starts, so that one can follow it.
    static void LoadInterstitialIfNeeded();

    bool freshInstall = false;

private:
    bool stageRewardShakes_ = false;
    Vector3 stageRewardRest_{0};
    bool playLocked_ = false;
    bool playAvailable_ = true;
    bool waitsForVideo_ = false;
    bool waitsForTutorial_ = false;
};

}  // namespace zarn::ui
