#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/toggle.h"
#include "foundation/game_register.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/settings_menu.h"

namespace zarn::test {
namespace {

TEST_F(GameFixture, FreeCrystalsForAVideoOnBothPlayPages) {
    StartAtMenus();
    Run(R"(
        shot free_crystals_runner.png
        tap Campaign
        until CampaignPage/Play
        wait 1
        expect CampaignPage/FreeCrystals
    )");
    const int creditsBefore = Server().Profile().credits;
    Run(R"(
        tap CampaignPage/FreeCrystalsButton/Button
        wait 6
        expect RewardingPopup/Count "x10"
    )");
    EXPECT_EQ(Server().Profile().credits, creditsBefore + 10);
    // The offer waits out its cooldown on both pages.
    Run(R"(
        expect Crystals/Amount ")" +
        std::to_string(creditsBefore + 10) + R"("
        wait 3
        tap RewardingPopup/CloseCollider
        gone RewardingPopup/Title
        absent CampaignPage/FreeCrystals
        tap Runner
        until RunnerPage/Play
        wait 1
        absent RunnerPage/FreeCrystals
    )");
}

// The player has turned the sound off and kept the music; a video silences the game and leaves both switches and their
// stored choices as they were, so that nothing is left to give back.
TEST_F(GameFixture, AVideoSilencesTheGameAndLeavesTheSoundSwitchesAsTheyWere) {
    StartAtMenus();
    const ui::SettingsMenu& settings = *ui::AppMenu::Main().settingsMenu;
    const auto expectSwitches = [&](bool sound, bool music) {
        EXPECT_EQ(settings.soundBtn->IsChecked(), sound);
        EXPECT_EQ(settings.musicBtn->IsChecked(), music);
        EXPECT_EQ(Audio::IsSoundEnabled(), sound);
        EXPECT_EQ(Audio::IsMusicEnabled(), music);
        EXPECT_EQ(Preferences::GetString("SoundSettings"), sound ? "on" : "off");
        // Never stored until the music is turned once: the scene starts with it on.
        EXPECT_EQ(Preferences::GetString("MusicSettings", "on"), music ? "on" : "off");
    };
    Run(R"(
        tap Settings
        until SettingsMenu/Close
        wait 0.5
        tap SettingsMenu/Sound
        tap SettingsMenu/Close
        gone SettingsMenu/Close
        wait 1
    )");
    // Closing the window leaves the music playing.
    expectSwitches(false, true);
    Run(R"(
        tap Campaign
        until CampaignPage/Play
        wait 1
        tap CampaignPage/FreeCrystalsButton/Button
        wait 1
    )");
    expectSwitches(false, true);
    EXPECT_TRUE(Audio::IsMuted());
    Run("wait 5\nexpect RewardingPopup/Count \"x10\"");
    expectSwitches(false, true);
    EXPECT_FALSE(Audio::IsMuted());
}

}  // namespace
}  // namespace zarn::test
