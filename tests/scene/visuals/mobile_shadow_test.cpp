#include <gtest/gtest.h>

#include "engine/platform/quality_settings.h"
#include "engine/render/light.h"
#include "scene/visuals/mobile_shadow.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

class MobileShadowTest : public test::EngineFixture {
protected:
    MobileShadowTest() {
        shadow.SunLight = GameObject::Create("Sun").Add<Light>();
        shadow.Init();
    }

    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    MobileShadow& shadow = eye.Add<MobileShadow>();
};

// The lowest quality level draws no shadows, and none draws them farther than the level allows.
TEST_F(MobileShadowTest, TheQualityLevelTurnsShadowsOffAndLimitsTheirDistance) {
    QualitySettings& quality = QualitySettings::Current();
    quality.shadowDistance = 20;
    shadow.Init();
    EXPECT_TRUE(camera.shadows.enabled);
    EXPECT_EQ(camera.shadows.distance, 20);

    shadow.ShadowDistance = 12;
    shadow.Init();
    EXPECT_EQ(camera.shadows.distance, 12);

    quality.shadows = ShadowQuality::None;
    shadow.Init();
    EXPECT_FALSE(camera.shadows.enabled);
    quality = {};
}

}  // namespace
}  // namespace zarn::battle
