#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quality_settings.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "foundation/game_register.h"
#include "scene/visuals/light_manager.h"
#include "scene/visuals/mobile_shadow.h"
#include "tests/app/live_level_fixture.h"
#include "ui/menus/settings_menu.h"

namespace zarn::test {
namespace {

using battle::MobileShadow;
using ui::SettingsMenu;

MobileShadow& Shadow() {
    return Camera::Main()->Node().Get<MobileShadow>();
}

/// Where the ground shows at a point of the view.
Vector3 GroundAt(const Camera& view, Vector2 viewport) {
    const Vector3 from = view.ViewportToWorldPoint({viewport, 0});
    const Vector3 along = view.Node().Forward();
    return from + along * (from.y / -along.y);
}

class LiveShadowsTest : public LiveLevelFixture {};

// The chapter's camera takes the sun over: the sun lights the world through it alone, its blobs give way, and the
// shadow's texture reads the sunlight's depth, the focus halfway along what the shadow's camera sees, at its middle.
TEST_F(LiveShadowsTest, TheViewsShadowLooksAlongTheTaggedSunAtTheGroundInView) {
    MobileShadow& shadow = Shadow();
    const Camera& view = *Camera::Main();
    ASSERT_TRUE(shadow.IsEnabled());
    const GameObject* sun = Scene::FindWithTag(battle::LightManager::kShadowLightTag);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(shadow.SunLight.Get(), sun->Find<Light>());
    EXPECT_FALSE(shadow.SunLight->IsEnabled());
    EXPECT_EQ(view.projectedShadow.texture, shadow.ShadowTexture());
    EXPECT_FALSE(view.shadows.enabled) << "blobs under the projected shadow";

    const MobileShadow::Focus focus = shadow.FocusOn(view);
    const Vector4 mapped = shadow.ShadowMatrix() * Vector4(focus.center, 1);
    EXPECT_NEAR(mapped.x, 0.5f, 1e-3f);
    EXPECT_NEAR(mapped.y, 0.5f, 1e-3f);
    EXPECT_NEAR(mapped.z, 1.f / 3, 1e-3f);
    // The hero stands in the shadow's square, and so does the ground at each corner of the view.
    std::vector<Vector3> grounds{Player().Position()};
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
        grounds.push_back(GroundAt(view, corner));
    for (const Vector3& ground : grounds) {
        const Vector4 uv = shadow.ShadowMatrix() * Vector4(ground, 1);
        EXPECT_GT(std::min(uv.x, uv.y), 0.02f) << ground.x << ", " << ground.z;
        EXPECT_LT(std::max(uv.x, uv.y), 0.98f) << ground.x << ", " << ground.z;
    }
}

// However the view moves, the focus keeps to whole texels across the sunlight, so that the shadows' edges keep still.
TEST_F(LiveShadowsTest, TheFocusKeepsToWholeTexelsAsTheViewMoves) {
    MobileShadow& shadow = Shadow();
    GameObject& eye = Camera::Main()->Node();
    const Vector3 angles = EulerAngles(shadow.SunLight->Node().Rotation());
    const Quaternion light = Euler(angles.x, angles.y, 0);
    for (const float step : {0.f, 0.013f, 0.29f, 1.7f}) {
        eye.SetPosition(eye.Position() + Vector3(step, 0, step * 0.6f));
        const MobileShadow::Focus focus = shadow.FocusOn(*Camera::Main());
        const float texelsPerMetre = static_cast<float>(shadow.TextureSize) / (2 * focus.radius);
        const Vector3 texels = glm::inverse(light) * focus.center * texelsPerMetre;
        EXPECT_NEAR(texels.x, std::round(texels.x), 1e-2f) << step;
        EXPECT_NEAR(texels.y, std::round(texels.y), 1e-2f) << step;
    }
}

// A new size takes effect at the next frame with a texture of its own; softness adds the blur's two passes, the last of
// which fades the edges; the tint and the sun-only shading follow the settings too.
TEST_F(LiveShadowsTest, EachSettingOfTheShadowTakesEffectAtTheNextFrame) {
    MobileShadow& shadow = Shadow();
    for (const auto size : {MobileShadow::Dimension::x1024, MobileShadow::Dimension::x256}) {
        shadow.TextureSize = size;
        driver.RunFrame();
        EXPECT_EQ(shadow.ShadowTexture()->Width(), static_cast<int>(size));
        EXPECT_EQ(Camera::Main()->projectedShadow.texture, shadow.ShadowTexture());
    }
    using Kind = ImagePass::Kind;
    const auto kinds = [&] {
        std::vector<Kind> kinds;
        for (const ImagePass& pass : shadow.Passes()) kinds.push_back(pass.kind);
        return kinds;
    };
    shadow.SoftShadow = false;
    EXPECT_TRUE(kinds().empty()) << "a hard shadow is faded as it is drawn";
    shadow.SoftShadow = true;
    EXPECT_EQ(kinds(), (std::vector{Kind::BlurAcross, Kind::BlurDown}));
    EXPECT_EQ(shadow.Passes().front().fade, nullptr);
    EXPECT_EQ(shadow.Passes().back().fade, shadow.ShadowFadeTexture.get()) << "the last pass fades the edges";

    // The tint and the sun-only shading reach the view's meshes in the next frame, and leave with it.
    const ProjectedShadow& seen = Camera::Main()->projectedShadow;
    for (const bool on : {true, false}) {
        shadow.TintShadow = on;
        shadow.DirectLightOnly = on;
        shadow.ShadowColor = Color::Hex(0x5A4E9C);
        driver.RunFrame();
        EXPECT_EQ(seen.directLightOnly, on);
        EXPECT_EQ(seen.color, on ? shadow.ShadowColor : ShadowSettings().color);
    }
}

// A scene whose sun is not tagged for shadows, with no menu light left, has none; tagged again, they come back.
TEST_F(LiveShadowsTest, WithoutAShadowLightTheShadowsGoAndComeBackWithIt) {
    MobileShadow& shadow = Shadow();
    GameObject& sun = *Scene::FindWithTag(battle::LightManager::kShadowLightTag);
    auto& lights = GameRegister::Get<battle::LightManager>();
    sun.SetTag("Untagged");
    lights.InitShadowLight();
    driver.RunFrame();
    EXPECT_FALSE(shadow.IsEnabled());
    EXPECT_EQ(shadow.ShadowCamera(), nullptr);
    EXPECT_FALSE(Camera::Main()->projectedShadow.texture);

    sun.SetTag(battle::LightManager::kShadowLightTag);
    lights.InitShadowLight();
    driver.RunFrame();
    EXPECT_TRUE(shadow.IsEnabled());
    EXPECT_NE(shadow.ShadowCamera(), nullptr);
    EXPECT_EQ(Camera::Main()->projectedShadow.texture, shadow.ShadowTexture());
}

class ShadowSettingsTest : public GameFixture {};

// Each graphics level, tapped in the settings, sets the engine as its name says and is stored.
TEST_F(ShadowSettingsTest, EachQualityLevelSetsTheEngineAsItsNameSays) {
    StartAtMenus();
    Run("allow \"CreatePet is disabled!\"\ntap Settings\nuntil SettingsMenu/Close\nwait 1");
    struct Level {
        const char* button;
        const char* stored;
        int frameRate, vSync, textureLimit, samples;
        AnisotropicFiltering filtering;
        bool facePosition;
        ShadowQuality shadows;
        int shadowMap;
    };
    using enum AnisotropicFiltering;
    for (const Level& level : {Level{"High", "high", 60, 1, 0, 4, ForcedOn, true, ShadowQuality::HardOnly, 2048},
                               Level{"Medium", "medium", 60, 1, 0, 0, On, false, ShadowQuality::HardOnly, 512},
                               Level{"Low", "low", 30, 2, 1, 0, Off, false, ShadowQuality::None, 256}}) {
        Run(std::string("tap ") + level.button + "\nwait 0.5");
        const QualitySettings& quality = QualitySettings::Current();
        EXPECT_EQ(Time::TargetFrameRate(), level.frameRate) << level.button;
        EXPECT_EQ(quality.vSyncCount, level.vSync) << level.button;
        EXPECT_EQ(quality.masterTextureLimit, level.textureLimit) << level.button;
        EXPECT_EQ(quality.antiAliasing, level.samples) << level.button;
        EXPECT_EQ(quality.anisotropicFiltering, level.filtering) << level.button;
        EXPECT_EQ(quality.billboardsFaceCameraPosition, level.facePosition) << level.button;
        EXPECT_EQ(quality.shadows, level.shadows) << level.button;
        EXPECT_EQ(quality.ShadowMapSize(), level.shadowMap) << level.button;
        EXPECT_EQ(quality.shadowDistance, 20) << level.button;
        EXPECT_EQ(Preferences::GetString(SettingsMenu::GRAPHIC_OPTION), level.stored);
    }
}

// The graphics quality chosen in the settings reaches the shadows of the chapter entered afterwards.
TEST_F(ShadowSettingsTest, TheChosenQualityGivesTheChaptersShadowsTheirSizeAndSoftness) {
    StartAtMenus();
    Run("allow \"CreatePet is disabled!\"\ntap Settings\nuntil SettingsMenu/Close\nwait 1\ntap High\nwait 0.5\n"
        "tap SettingsMenu/Close\ngone SettingsMenu/Close");
    Run(drive::kEnterFirstFight);
    EXPECT_EQ(Shadow().TextureSize, MobileShadow::Dimension::x1024);
    EXPECT_TRUE(Shadow().SoftShadow);
    driver.RunFrame();
    EXPECT_EQ(Shadow().ShadowTexture()->Width(), 1024);
}

}  // namespace
}  // namespace zarn::test
