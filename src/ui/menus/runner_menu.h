#pragma once

#include "net/command/error_enum.h"
#include "services/chapter_start_params.h"
#include "ui/menus/play_tab.h"

namespace zarn::inline engine {
class Image;
class Widget;
}  // namespace zarn::inline engine

namespace zarn::protocol {
struct PvpPlayResponse;
}

namespace zarn::ui {

class MainMenu;
class View;

/// The page that starts a race against the recorded runs of other players, and the first-run tutorial race.
class RunnerMenu final : public PlayTab {
public:
    static View Layout();

    void Init();
    void UpdateMenu() override;
    void SelectChapter(int number) override;
    /// The race fee, and whether a race may be asked for.
    void SetPrice(int price, bool available);
    void StartTutorial();
    /// Matches the player with rivals for the chapter's races and loads the first course behind the loading screen;
    /// `callback` runs once the race is there. The tutorial's races when `params` start from the tutorial.
    void LoadChapter(int chapterNumber, services::ChapterStartParams params, Action callback = {});

    Ref<Text> Pvp1PriceButtonText;
    Ref<Image> Pvp1Icon;
    Ref<Image> Pvp1IconPre;
    Ref<Widget> Pvp1ButtonContainer;
    Ref<Text> reachLevelText;

private:
    void OnPlayBtnClick();
    void OnPlayAnswer(const protocol::PvpPlayResponse& answer);
    void OnAttemptFailed(net::ErrorEnum error);
    void TryLoadRunnerScene();
    void LoadRunnerScene(bool tutorial);
    void OnEpisodeStarted(net::ErrorEnum code, int chapterNumber, const Action& callback);
    void BackToMenu();
};

}  // namespace zarn::ui
