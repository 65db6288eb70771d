/*
 * Checks what a chapter's cinematic settings change and when. Init only takes the settings; the
 * effects come when the scene loader emits OnLoadFinished, which the tests emit by hand. Then the
 * level controller gets the top level and the owed picks, and the camera passes from its usual
 * components to the gliding one. ChoiceSpy records the windows opened on the way, so the tests can
 * tell picks owed from picks shown.
 */
#include <gmock/gmock.h>

#include "config/combat/chapter_components.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera_2d.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/cinematic_mode_controller.h"
#include "scene/runner/game_context.h"
#include "scene/runner/player_camera.h"
#include "scene/runner/scene_loader.h"
#include "scene/runner/scene_objects.h"
#include "tests/scene/runner/ability_choice_spy.h"
#include "tests/support/config_fixture.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

/// A chapter's camera as the scene builds it, and a hero far up the level.
class CinematicModeTest : public test::FoundationFixture {
protected:
    CinematicModeTest() {
        test::LoadShippedConfig();
        // The spy has to be registered before a pick is opened, or the windows would not reach it.
        GameRegister::Set<ILevelWindows>(windows);
        levels.OnNewGameStart(false);
        eye.SetTag("MainCamera");
        eye.Add<Camera>();
        eye.SetPosition({0, 12, -20});
        hero.SetPosition({3, 0, -4});
        SceneObjects::Current().playerObject = Leased(hero);
        RunFrames();
    }

    // SceneObjects::Current outlives the fixture, so it is reset lest the next test find this
    // one's hero.
    ~CinematicModeTest() override { SceneObjects::Current() = SceneObjects(); }

    // Adds a new component at each call, so a test keeps the reference to change the same settings
    // later.
    config::CinematicModeSettings& Settings() { return chapterRoot.Add<config::CinematicModeSettings>(); }
    void LoadingScreenGoes() { GameRegister::Get<SceneLoader>().OnLoadFinished.Emit(); }

    ChoiceSpy windows;
    AdventureLevelUpController& levels = GameRegister::Get<AdventureLevelUpController>();
    CinematicModeController& cinematic = GameRegister::Get<CinematicModeController>();
    GameObject& chapterRoot = GameObject::Create("Chapter");
    GameObject& eye = GameObject::Create("Camera");
    CameraFit& fit = eye.Add<CameraFit>();
    PlayerCamera& follow = eye.Add<PlayerCamera>();
    // Must be off at the start: chapters without cinematic settings are expected to leave it
    // disabled.
    FollowCamera2D& glide = eye.Add<FollowCamera2D>(false);
    GameObject& hero = GameObject::Create("Hero");
};

TEST_F(CinematicModeTest, ATrailerChapterGetsItsPicksTopLevelAndGlidingCameraOnceItsLoadingScreenGoes) {
    config::CinematicModeSettings& settings = Settings();
    settings.abilitiesOnStart = 3;
    cinematic.Init(Leased(settings));
    EXPECT_TRUE(windows.shown.empty()) << "nothing before the chapter is shown";

    LoadingScreenGoes();
    // Three picks are owed but one window is open, since the next waits for a choice.
    EXPECT_THAT(windows.shown, ElementsAre(-1)) << "the first of the owed picks opens";
    EXPECT_TRUE(windows.cinematic);
    EXPECT_THAT(windows.stoppedSpins, ElementsAre(-1));
    EXPECT_EQ(levels.NeedToPickAbilities(), 3);
    // The jump to the top level adds no picks of its own: the three owed are those of
    // abilitiesOnStart.
    EXPECT_EQ(levels.CurrentLvl(), levels.MaxLevel());
    EXPECT_FALSE(fit.IsEnabled());
    EXPECT_FALSE(follow.IsEnabled());
    ASSERT_TRUE(glide.IsEnabled());
    // The camera glides instead of jumping, so it gets three seconds and a small tolerance to
    // arrive.
    RunFor(3);
    EXPECT_NEAR(eye.Position().x, 3, 0.05f);
    // Depth follows the hero's -4 plus the fixed offset and x follows the hero's 3, while the
    // height stays at the 12 it began with.
    EXPECT_NEAR(eye.Position().z, -4 + CinematicModeController::kCameraOffset, 0.05f);
    EXPECT_EQ(eye.Position().y, 12);

    LoadingScreenGoes();  // A later scene's loading screen.
    // Applied a second time, the settings would raise this to 6.
    EXPECT_EQ(levels.NeedToPickAbilities(), 3) << "only once per chapter start";
}

TEST_F(CinematicModeTest, ChaptersWithoutEnabledSettingsPlayAsAlways) {
    struct Case {
        const char* what;
        bool present;
        bool enabled;
    };
    for (const Case& c : {Case{"no settings", false, true}, Case{"disabled settings", true, false}}) {
        SCOPED_TRACE(c.what);
        // Stays empty in the first case, so Init must accept a chapter without settings.
        Ref<config::CinematicModeSettings> settings;
        if (c.present) {
            settings = Leased(Settings());
            settings->enabled = c.enabled;
        }
        cinematic.Init(settings);
        LoadingScreenGoes();
        EXPECT_FALSE(cinematic.Enabled());
        EXPECT_TRUE(windows.shown.empty());
        // The fixture's OnNewGameStart put the level at 1, and nothing here may raise it.
        EXPECT_EQ(levels.CurrentLvl(), 1);
        EXPECT_TRUE(follow.IsEnabled());
        EXPECT_FALSE(glide.IsEnabled());
    }
}

TEST_F(CinematicModeTest, EachPartOfTheSettingsCanBeLeftOut) {
    config::CinematicModeSettings& settings = Settings();
    // No picks are asked for, yet setMaxLevel still takes effect: the parts do not depend on each
    // other.
    settings.abilitiesOnStart = 0;
    settings.experimentalCamera = false;
    cinematic.Init(Leased(settings));
    LoadingScreenGoes();
    EXPECT_TRUE(windows.shown.empty());
    EXPECT_EQ(levels.CurrentLvl(), levels.MaxLevel());
    // With the gliding camera declined, the usual component is not switched off.
    EXPECT_TRUE(fit.IsEnabled());
    EXPECT_FALSE(glide.IsEnabled());

    // A new chapter start replaces the settings of the one before.
    settings.setMaxLevel = false;
    // Puts the level back to 1; otherwise the top level reached above would hide whether
    // setMaxLevel is obeyed.
    levels.OnNewGameStart(false);
    cinematic.Init(Leased(settings));
    LoadingScreenGoes();
    EXPECT_EQ(levels.CurrentLvl(), 1);
}

}  // namespace
}  // namespace zarn::battle
