#include "scene/visuals/mobile_shadow.h"

#include "engine/platform/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape.h"
#include "scene/layers.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using battle::MobileShadow;

// A block on a ground that casts nothing, as a chapter's walls and pools' rims stand, under a sun from the chapters'
// angle, seen from above by a camera with the projected shadow.
class MobileShadowPictureTest : public EngineFixture {
protected:
    MobileShadowPictureTest() {
        Engine::Install<Window>(WindowOptions{.hidden = true});
        GameObject& sun = GameObject::Create("Sun");
        sun.SetLocalEulerAngles({55, -35, 0});
        shadow.SunLight = Leased(sun.Add<Light>());
        shadow.CastShadowLayers = kAllLayers & ~LayerBit(battle::Layers::kGround);
        view.background = Camera::Background::Solid;
        view.Node().SetPosition({0, 16, -16});
        view.Node().LookAt({});
        shadow.ShadowDistance = 26;
        shadow.NearPlaneOffset = 0.8f;
        AddShape(GameObject::Create("Ground"), "Ground", Shape::Plane({40, 40}, 0x9C9C9C))
            .SetLayer(battle::Layers::kGround);
    }

    Color SeenAt(Vector3 point) const {
        const glm::ivec2 pixel = view.WorldToScreenPoint(point);
        const uint8_t* bytes = &shot.pixels.at(4 * ((shot.height - 1 - pixel.y) * shot.width + pixel.x));
        return FromBytes({bytes[0], bytes[1], bytes[2], bytes[3]});
    }

    void Shoot() {
        RunFrames(2);
        shot = Engine::Find<Window>()->Capture();
    }

    Camera& view = GameObject::Create("Camera").Add<Camera>();
    MobileShadow& shadow = view.Node().Add<MobileShadow>();
    Screenshot shot;
};

// Ground that the sun reaches, right up to the foot of a lit side, is as bright as open ground: a caster's edge in the
// shadow's texture, where its texels are part empty, shades nothing that lies as near the sun as the caster does.
TEST_F(MobileShadowPictureTest, TheGroundAtTheFootOfLitSidesIsAsBrightAsOpenGround) {
    constexpr float kHalf = 1;
    GameObject& wall = GameObject::Create("Wall");
    AddShape(wall, "Block", Shape::Box({2 * kHalf, 0.8f, 2 * kHalf}).At(0, 0.4f, 0));
    AddShape(wall, "Rim", Shape::Box({2 * kHalf, 0.07f, 2 * kHalf}).At(-4, 0.035f, 0));
    // The lit sides face +x and -z, and the view sees the ground at their feet.
    std::vector<Vector3> feet;
    for (const float centre : {0.f, -4.f}) {
        for (float along = -0.9f; along <= 0.9f; along += 0.06f) {
            for (const float gap : {0.03f, 0.08f, 0.15f}) {
                feet.push_back({centre + kHalf + gap, 0, along});
                feet.push_back({centre + along, 0, -kHalf - gap});
            }
        }
    }
    for (const auto [size, soft] :
         {std::pair(MobileShadow::Dimension::x256, false), std::pair(MobileShadow::Dimension::x512, false),
          std::pair(MobileShadow::Dimension::x1024, true)}) {
        shadow.TextureSize = size;
        shadow.SoftShadow = soft;
        Shoot();
        const Color open = SeenAt({3.5f, 0, -3});
        int dark = 0;
        for (const Vector3& foot : feet) dark += SeenAt(foot).r < open.r - 2.f / 255;
        EXPECT_EQ(dark, 0) << static_cast<int>(size) << " of " << feet.size();
        EXPECT_LT(SeenAt({-1.15f, 0, 0}).r, open.r - 0.1f) << "beside the block, in its shadow";
    }
}

}  // namespace
}  // namespace zarn::test
