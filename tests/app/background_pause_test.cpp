/*
 * Sends the app to the background and back during a chapter fight and during a race, then checks
 * the pause menu and the game clock, where a scale of 0 is stopped and 1 is running. The menu must
 * open over a running fight or race, but not over an ability choice or a countdown.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "foundation/game_register.h"
#include "runner/race/race_level_runner.h"
#include "tests/app/live_level_fixture.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

/// The player switches to another app and back.
void SendToBackgroundAndBack() {
    // No frame runs between the two calls, so the effects are seen in the frames the tests run
    // afterwards.
    Engine::Current().SetApplicationPaused(true);
    Engine::Current().SetApplicationPaused(false);
}

ui::PauseMenu& Pause() {
    return *ui::AppMenu::Main().sceneMenu->pauseMenu;
}

class ChapterInBackgroundTest : public LiveLevelFixture {};

TEST_F(ChapterInBackgroundTest, TheFightWaitsBehindThePauseMenuUnlessAWindowHasStoppedItAlready) {
    SendToBackgroundAndBack();
    Run("wait 1\nexpect PauseMenu/Resume");
    EXPECT_EQ(Time::Scale(), 0);
    // Coming back changes nothing: the player resumes.
    Run("tap PauseMenu/Resume\ngone PauseMenu/Resume");
    EXPECT_EQ(Time::Scale(), 1);

    // Over a pick, the pick stays alone and the fight stays stopped.
    auto& windows = GameRegister::Get<battle::ILevelWindows>();
    // Both callbacks are empty because nothing is picked here; the window is opened only to stop
    // the fight.
    windows.ShowAbilityChoice(2, {Owner::Forever(), [](config::AbilityType) {}}, {Owner::Forever(), [] {}});
    Run("wait 1");
    SendToBackgroundAndBack();
    Run("wait 1");
    EXPECT_FALSE(Pause().IsOpen());
    EXPECT_TRUE(windows.IsAbilityChoiceOpen());
    EXPECT_EQ(Time::Scale(), 0);
}

class RaceInBackgroundTest : public GameFixture {
protected:
    RaceInBackgroundTest() { StartAtMenus(); }
};

TEST_F(RaceInBackgroundTest, TheRaceWaitsBehindThePauseMenuOnceItHasStartedButNotDuringItsCountdown) {
    Run("tap RunnerPage/Play\nuntil CountDownPopup/Counter 30");
    const auto* race = GameRegister::Find<runner::RaceLevelRunner>();
    ASSERT_TRUE(race && race->isStartCountDown());
    SendToBackgroundAndBack();
    // One frame is enough for the menu to show itself, and short enough that the countdown is not
    // waited out.
    driver.RunFrame();
    EXPECT_FALSE(Pause().IsOpen()) << "the countdown was stopped";

    // The countdown has to end by itself within the limit, which also shows that the trip to the
    // background did not leave it stuck.
    ASSERT_TRUE(driver.RunUntil([&] { return !race->isStartCountDown(); }, 20));
    Run("wait 1");
    SendToBackgroundAndBack();
    Run("wait 1\nexpect PauseMenu/Resume");
    EXPECT_EQ(Time::Scale(), 0);
    Run("tap PauseMenu/Resume\ngone PauseMenu/Resume");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace zarn::test
