#include "engine/render/render_system.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/platform/quality_settings.h"
#include "engine/platform/window.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_baker.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

class RenderTest : public test::EngineFixture {
protected:
    RenderTest() {
        camera.background = Camera::Background::Solid;
        camera.Node().SetPosition({0, 12, -12});
        camera.Node().LookAt({});
    }

    GameObject& Place(const Shape& shape, Vector3 position, MaterialPtr material = {}) {
        GameObject& object = AddShape(world, "Thing", shape, std::move(material));
        object.SetPosition(position);
        return object;
    }

    void Shoot() {
        if (!Engine::Find<Window>()) Engine::Install<Window>(WindowOptions{.hidden = true});
        shot = Engine::Find<Window>()->Capture();
    }

    Color SeenAt(Vector3 point) const {
        const glm::ivec2 pixel = camera.WorldToScreenPoint(point);
        const uint8_t* bytes = &shot.pixels.at(4 * ((shot.height - 1 - pixel.y) * shot.width + pixel.x));
        return FromBytes({bytes[0], bytes[1], bytes[2], bytes[3]});
    }

    static RenderStats Stats() { return RenderSystem::Get().Measure(); }

    GameObject& world = GameObject::Create("World");
    Camera& camera = GameObject::Create("Camera").Add<Camera>();
    Screenshot shot;
};

TEST_F(RenderTest, OnlyEnabledThingsInViewAndOnTheCamerasLayersAreDrawn) {
    const Shape box = Shape::Box({1, 1, 1});
    GameObject& seen = Place(box, {});
    Place(box, {0, 0, -40});
    Place(box, {}).SetActive(false);
    Place(box, {}).SetLayer(5);
    camera.cullingMask = ~LayerBit(5);
    EXPECT_EQ(Stats().triangles, 12);
    seen.SetPosition({30, 0, 0});
    EXPECT_EQ(Stats().triangles, 0);
    seen.SetLocalScale({60, 1, 1});
    EXPECT_EQ(Stats().triangles, 12);
}

TEST_F(RenderTest, ASwarmOfMissilesWithTrailsAndLabelsTakesAHandfulOfCalls) {
    for (int i = 0; i < 200; ++i) {
        GameObject& missile =
            Place(Shape::Box(Vector3(0.2f)), {0, 0, i * 0.02f}, MakeMaterial({.color = Color::Hex(i)}));
        missile.Add<TrailRenderer>();
        missile.Add<BlobShadow>();
        missile.Add<PlateRenderer>();
        missile.Add<TextRenderer>("Hi");
    }
    RunFrames();
    world.Translate({0.5f, 0, 0});
    RunFrames();
    EXPECT_LE(Stats().drawCalls, 5);
    EXPECT_GT(Stats().triangles, 200 * 24);
}

TEST_F(RenderTest, BakingKeepsThePictureAndReplacesTheLastBake) {
    for (int i = 1; i <= 5; ++i) Place(Shape::Box({1, i, 1}, 0xFF0000), {i - 3, 0, 0}).Rotate({0, 30, 0});
    GameObject& holder = world.AddChild("Baker");
    holder.SetPosition({5, 1, 2});
    auto& baker = holder.Add<MeshBaker>();
    const RenderStats before = Stats();
    baker.BakeChildrenOf(world);
    EXPECT_EQ(Stats().drawCalls, 1);
    EXPECT_EQ(Stats().triangles, before.triangles);
    EXPECT_LT(Length(baker.Result().FindInChildren<MeshRenderer>()->WorldBounds().Center()), 1e-4f);

    Place(Shape::Box({1, 1, 1}), {});
    baker.BakeChildrenOf(world);
    EXPECT_EQ(Stats().triangles, 12);
}

TEST_F(RenderTest, AShadowFallsOnTheFloorBelowItsCasterButNotOnALedgeAbove) {
    Place(Shape::Plane({20, 20}), {});
    Place(Shape::Plane({1, 1}), {2, 5, 0});
    // Large enough to be drawn without the shadows when none comes near it.
    Place(Shape::Plane({4, 4}), {0, 0.5f, -6});
    for (const float x : {-2.f, 2.f})
        Place({}, {x, 2, 0}).Add<BlobShadow>(ShadowShape{.size = Vector2(2), .height = 0});
    for (const int samples : {0, 4}) {
        QualitySettings::Current().antiAliasing = samples;
        Shoot();
        EXPECT_GT(SeenAt({0, 0, -3}).r, 0.95f);
        EXPECT_LT(SeenAt({-2, 0, 0}).r, 0.85f);
        EXPECT_GT(SeenAt({2, 5, 0}).r, 0.95f);
        EXPECT_EQ(SeenAt({0, 0.5f, -6}), SeenAt({0, 0, -3}));
    }
}

TEST_F(RenderTest, TheSkyShowsWhereNothingCoversItAndASkyOfOneColourIsAClear) {
    camera.background = Camera::Background::Sky;
    camera.environment.zenith = Color::Hex(0x0000FF);
    camera.environment.horizon = Color::Hex(0xFFFFFF);
    camera.environment.nadir = Color::Hex(0x00FF00);
    camera.Node().SetPosition({0, 0, -10});
    camera.Node().LookAt({});
    Place(Shape::Box({1, 1, 1}, 0xFF0000).Glowing(), {});
    Shoot();
    EXPECT_EQ(SeenAt({}), Color::Hex(0xFF0000));
    const Color above = SeenAt({0, 4, 0}), below = SeenAt({0, -4, 0});
    EXPECT_GT(above.b, above.r + 0.3f);
    EXPECT_GT(below.g, below.r + 0.3f);
    EXPECT_EQ(Stats().drawCalls, 2);

    // Looking down, all that shows of this sky is its horizon.
    camera.environment.nadir = camera.environment.horizon;
    camera.Node().SetPosition({0, 10, -2});
    camera.Node().LookAt({});
    EXPECT_EQ(Stats().drawCalls, 1);
    Shoot();
    EXPECT_EQ(SeenAt({}), Color::Hex(0xFF0000));
    EXPECT_EQ(SeenAt({3, 0, 0}), Color::Hex(0xFFFFFF));
}

TEST_F(RenderTest, TheScreenIsClearedOnceNoCameraPaintsItAnyMore) {
    Place(Shape::Box({1, 1, 1}, 0xFF0000).Glowing(), {});
    Shoot();
    EXPECT_EQ(SeenAt({}), Color::Hex(0xFF0000));
    camera.SetEnabled(false);
    Shoot();
    EXPECT_EQ(SeenAt({}), kBlack);
}

TEST_F(RenderTest, GlassBlendsOverWhatIsBehindItAndHidesBehindWhatIsInFront) {
    const MaterialPtr glass = MakeMaterial({.color = Color::Hex(0x0000FF, 0.5f), .glow = 1});
    Place(Shape::Plane({8, 8}), {0, 0.1f, 0}, glass);
    Place(Shape::Plane({20, 20}, 0xFF0000).Glowing(), {});
    Place(Shape::Plane({1, 1}, 0x00FF00).Glowing(), {2, 1, 0});
    Shoot();
    EXPECT_NEAR(SeenAt({}).r, 0.5f, 0.02f);
    EXPECT_NEAR(SeenAt({}).b, 0.5f, 0.02f);
    EXPECT_EQ(SeenAt({2, 1, 0}), Color::Hex(0x00FF00));
}

TEST_F(RenderTest, ATextureShowsWhatItsCameraSawInTheSameFrame) {
    auto& portrait = GameObject::Create("Portrait").Add<Camera>();
    portrait.Node().SetPosition({100, 0, -3});
    portrait.background = Camera::Background::Solid;
    portrait.targetTexture = std::make_shared<RenderTexture>(64, 64);
    Place(Shape::Box({9, 4, 0.1f}, 0xFFFF00).Glowing(), {100, 2, 0});
    Place(Shape::Plane({4, 4}), {},
          MakeMaterial({.glow = 1,
                        .texture = portrait.targetTexture,
                        .textureScale = Vector2(0.25f),
                        .textureOffset = Vector2(0.5f)}));
    Shoot();
    EXPECT_EQ(SeenAt({0, 0, 1}), Color::Hex(0xFFFF00));
    EXPECT_EQ(SeenAt({0, 0, -1}), kBlack);
}

// The cameras' own shadows follow the graphics quality: none at all, or a square of its distance ahead of the view.
TEST_F(RenderTest, TheQualityDecidesWhetherTheCamerasShadowsFallAndHowFarAhead) {
    Place(Shape::Plane({60, 60}), {});
    for (const float z : {0.f, 12.f})
        Place({}, {0, 2, z}).Add<BlobShadow>(ShadowShape{.size = Vector2(2), .height = 0});
    QualitySettings& quality = QualitySettings::Current();
    struct Case {
        ShadowQuality shadows;
        float distance;
        bool nearShaded, farShaded;
    };
    for (const Case& c : {Case{ShadowQuality::HardOnly, 20, true, false}, Case{ShadowQuality::HardOnly, 45, true, true},
                          Case{ShadowQuality::None, 45, false, false}}) {
        quality.shadows = c.shadows;
        quality.shadowDistance = c.distance;
        Shoot();
        EXPECT_EQ(SeenAt({0, 0, 0}).r < 0.85f, c.nearShaded) << c.distance;
        EXPECT_EQ(SeenAt({0, 0, 12}).r < 0.85f, c.farShaded) << c.distance;
        EXPECT_GT(SeenAt({6, 0, 6}).r, 0.95f);
    }
}

// The map's square keeps to whole texels of the quality's resolution, so that shadows keep still as the view moves.
TEST_F(RenderTest, TheShadowMapsSquareKeepsToWholeTexelsOfTheQualitysResolution) {
    camera.Node().SetPosition({0.031f, 12, -12.017f});
    for (const auto resolution : {ShadowResolution::Low, ShadowResolution::VeryHigh}) {
        QualitySettings::Current().shadowResolution = resolution;
        DrawList list;
        list.Begin(camera, nullptr);
        const float texel = QualitySettings::Current().shadowDistance / QualitySettings::Current().ShadowMapSize();
        const Vector2 texels = list.GetShadowArea().corner / texel;
        EXPECT_NEAR(texels.x, std::round(texels.x), 1e-3f);
        EXPECT_NEAR(texels.y, std::round(texels.y), 1e-3f);
    }
    EXPECT_EQ(QualitySettings{.shadowResolution = ShadowResolution::VeryHigh}.ShadowMapSize(), 2048);
}

// Each step of the texture limit shows a texture with mip maps one level coarser: a checker of single texels, seen
// close, turns to the grey of its next level.
TEST_F(RenderTest, TheTextureLimitShowsCoarserLevelsOfTexturesWithMipMaps) {
    const auto checker = [](bool mipmaps) {
        auto texture = std::make_shared<Texture>(4, 4, Texture::Options{.repeat = true, .mipmaps = mipmaps});
        texture->Fill([](Vector2 uv) { return (int(uv.x * 4) + int(uv.y * 4)) % 2 ? kWhite : kBlack; });
        return texture;
    };
    camera.Node().SetPosition({0, 5, -1});
    camera.Node().LookAt({});
    // A tile over each plane, whose texture coordinates are its metres.
    for (const bool mipmaps : {true, false}) {
        Place(Shape::Plane({2, 2}).Glowing(), {mipmaps ? -1.2f : 1.2f, 0, 0},
              MakeMaterial({.texture = checker(mipmaps), .textureScale = Vector2(0.5f)}));
    }
    const auto contrast = [&](float x) {
        const float a = SeenAt({x - 0.25f, 0, 0.25f}).r, b = SeenAt({x + 0.25f, 0, 0.25f}).r;
        return std::abs(a - b);
    };
    // The textures are first drawn under the limit, so their mip maps are made while it holds.
    for (const int limit : {1, 0}) {
        QualitySettings::Current().masterTextureLimit = limit;
        Shoot();
        EXPECT_EQ(contrast(-1.2f) > 0.8f, limit == 0) << limit;
        if (limit > 0) EXPECT_NEAR(SeenAt({-1.2f, 0, 0.25f}).r, 0.5f, 0.05f) << "the mean of the checker";
        EXPECT_GT(contrast(1.2f), 0.8f) << "without mip maps a texture shows all it has";
    }
}

// Anisotropic filtering gives a texture with mip maps what it asks for, at least the forced amount, or nothing; and
// what the GL samples it with once it is bound follows, up to what the GL can do.
TEST_F(RenderTest, AnisotropicFilteringFollowsTheQualityForTexturesWithMipMaps) {
    if (!Engine::Find<Window>()) Engine::Install<Window>(WindowOptions{.hidden = true});
    constexpr GLenum kMaxAnisotropy = 0x84FE, kMaxAnisotropyLimit = 0x84FF;  // Left out of the GLES 3 headers.
    GLfloat limit = 0;
    glGetFloatv(kMaxAnisotropyLimit, &limit);
    glGetError();  // Without the extension the query is refused, and no GL call follows.
    Texture asking(8, 8, {.mipmaps = true, .anisotropy = 4});
    const Texture flat(8, 8, {.anisotropy = 4});
    struct Case {
        AnisotropicFiltering filtering;
        float anisotropy;
    };
    for (const Case& c : {Case{AnisotropicFiltering::On, 4}, Case{AnisotropicFiltering::Off, 1},
                          Case{AnisotropicFiltering::ForcedOn, QualitySettings::kForcedAnisotropy}}) {
        QualitySettings::Current().anisotropicFiltering = c.filtering;
        EXPECT_EQ(asking.WantedSampling().anisotropy, c.anisotropy);
        EXPECT_EQ(flat.WantedSampling().anisotropy, 1);
        if (limit <= 0) continue;
        asking.Bind();
        GLfloat sampled = 0;
        glGetTexParameterfv(GL_TEXTURE_2D, kMaxAnisotropy, &sampled);
        EXPECT_EQ(sampled, std::clamp(c.anisotropy, 1.f, limit)) << "as the GL samples it";
    }
    EXPECT_GT(limit, 0) << "this GL filters without anisotropy, so what it samples with went unchecked";
}

// Shadows are drawn into half floats wherever the GL can draw into them, which either extension of float colour
// buffers allows; textures of floats alone do not.
TEST(RenderTextureTest, DrawsHalfFloatsWhereTheGlNamesEitherFloatColourBuffer) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"GL_OES_texture_half_float GL_OES_texture_float", false},
        {"GL_EXT_color_buffer_half_float", true},
        {"GL_OES_texture_float GL_EXT_color_buffer_float GL_KHR_debug", true},
    };
    for (const auto& [extensions, draws] : cases)
        EXPECT_EQ(RenderTexture::DrawsHalfFloats(extensions), draws) << extensions;
}

// Pictures that turn to the camera lie in the view's plane, or, when the quality asks, square to the line to its eye.
TEST_F(RenderTest, PicturesThatFaceTheCameraTurnToItsPositionWhenTheQualityAsks) {
    const Vector3 aside(6, 3, 0);
    for (const bool facePosition : {false, true}) {
        QualitySettings::Current().billboardsFaceCameraPosition = facePosition;
        DrawList list;
        list.Begin(camera, nullptr);
        const auto [right, up] = list.GetView().FacingAt(aside);
        const Vector3 facing = Normalized(glm::cross(right, up));
        const Vector3 expected = facePosition ? Normalized(aside - camera.Node().Position()) : camera.Node().Forward();
        EXPECT_NEAR(glm::dot(facing, expected), 1, 1e-4f) << facePosition;
    }
}

}  // namespace
}  // namespace zarn
