/*
 * Checks what widgets look like by painting them into a mesh, turning that into a bitmap in
 * software and reading single pixels as hex strings. One test compares this rasterizer with a
 * capture from a real window, so that the pixel checks speak for the shader as well. Others count
 * vertices and batches, or test the sprite table and its error reports. The screen is set so that
 * one unit is one pixel, with y counted from the bottom.
 */
#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particle_graphic.h"
#include "engine/widgets/sprites.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_painter.h"
#include "engine/widgets/widget_system.h"
#include "tests/support/widget_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// Paints on a screen of 100 by 100 units and pixels.
class WidgetPaintingTest : public test::WidgetFixture {
protected:
    static constexpr int kSide = 100;

    WidgetPaintingTest() {
        Screen::SetSize(kSide, kSide);
        // Must match the screen size set above, or the coordinates in the tests would no longer be
        // pixels.
        root.Node().Get<Canvas>().SetReferenceResolution(Vector2(kSide));
    }

    // Returns a reference to the painter's own mesh, which the next call clears and fills again.
    // Copy out any number that has to outlive it.
    const WidgetMesh& Paint() {
        painter.Clear();
        WidgetSystem::Get().Paint(painter);
        return painter.Mesh();
    }

    /// "RRGGBBAA", premultiplied.
    std::string PixelAt(int x, int y) {
        const Bitmap picture = Rasterize(Paint(), kSide, kSide);
        const uint8_t* p = picture.At(x, y);
        return Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f}.ToHex();
    }

    WidgetPainter painter;
};

TEST_F(WidgetPaintingTest, ABoxHasRoundCornersAnOutlineAndALip) {
    root.Add<Image>(
        BoxStyle{.radius = 30, .color = kRed, .outline = 5, .outlineColor = kBlue, .lip = 10, .lipColor = kBlack});
    // The corner pixel lies outside the curve of radius 30 and stays empty. Going up the middle,
    // the outline comes first, then the lip, then the fill.
    EXPECT_EQ(PixelAt(2, 2), "00000000");
    EXPECT_EQ(PixelAt(50, 2), "0000FFFF");
    EXPECT_EQ(PixelAt(50, 10), "000000FF");
    EXPECT_EQ(PixelAt(50, 90), "FF0000FF");
}

TEST_F(WidgetPaintingTest, FillsShowTheirShare) {
    auto& image = root.Add<Image>();
    const auto filledCorners = [&](FillMethod method, float amount) {
        // The method is a plain field and the amount goes through a setter, so both are set before
        // the four corners are read.
        image.fillMethod = method;
        image.SetFillAmount(amount);
        std::string corners;  // Clockwise from the top right.
        for (const auto& [x, y] : {std::pair{80, 80}, {80, 20}, {20, 20}, {20, 80}})
            corners += PixelAt(x, y) == "FFFFFFFF" ? '#' : '.';
        return corners;
    };
    // A quarter from the left covers x up to 25. That takes in the two points at x = 20, which are
    // the last two in the string.
    EXPECT_EQ(filledCorners(FillMethod::FromLeft, 0.25f), "..##");
    EXPECT_EQ(filledCorners(FillMethod::FromRight, 0.25f), "##..");
    EXPECT_EQ(filledCorners(FillMethod::FromBottom, 0.25f), ".##.");
    EXPECT_EQ(filledCorners(FillMethod::FromTop, 0.25f), "#..#");
    // The radial fill starts at the top and runs clockwise, so a quarter covers the top right
    // corner and three quarters leave out the top left.
    EXPECT_EQ(filledCorners(FillMethod::Radial, 0.25f), "#...");
    EXPECT_EQ(filledCorners(FillMethod::Radial, 0.75f), "###.");
    EXPECT_EQ(filledCorners(FillMethod::Radial, 0), "....");
}

TEST_F(WidgetPaintingTest, GroupsFadeAndGreyAndClipsCut) {
    Widget& window = AddBox({40, 40});
    window.Add<Clipper>();
    // The image is wider than the window around it, which spans 30 to 70, so the pixel at x = 10
    // shows whether the clip cuts.
    window.AddChild("Large", Anchoring::Centered({100, 100})).Add<Image>(kRed);
    EXPECT_EQ(PixelAt(10, 50), "00000000");
    auto& group = root.Add<WidgetGroup>(0.4f);
    window.Add<WidgetGroup>(0.5f);
    // Alphas multiply down the tree: 0.4 * 0.5 = 0.2, which is 51 of 255, or 33 in hex. The red
    // channel has the same value because colours are premultiplied.
    EXPECT_EQ(PixelAt(50, 50), "33000033");
    group.grey = true;
    // Red weighs about 0.3 in the grey, and 0.3 * 51 is about 15, or 0F in hex. The alpha does not
    // change.
    EXPECT_EQ(PixelAt(50, 50), "0F0F0F33");
    group.SetAlpha(0);
    // A tree that is faded out completely adds no vertices at all, rather than transparent ones.
    EXPECT_TRUE(Paint().vertices.empty());
}

TEST_F(WidgetPaintingTest, AWidgetIsOnTheScreenWhileSomeOfItWouldBeDrawn) {
    Widget& window = AddBox({40, 40});
    window.Add<Clipper>();
    Widget& page = window.AddChild("Page", Anchoring::Centered({40, 40}));
    page.Add<Image>(kRed);
    // Each reason for being out of sight is undone before the next is tried, so a false result has
    // a single cause.
    const auto onScreen = [&] { return WidgetSystem::Get().IsOnScreen(page); };
    EXPECT_TRUE(onScreen());
    // Page and clip are both 40 wide, so a shift of 39 leaves one unit in view and a shift of 41
    // leaves none.
    page.SetAnchoredPosition({39, 0});
    EXPECT_TRUE(onScreen()) << "a sliver shows";
    page.SetAnchoredPosition({41, 0});
    EXPECT_FALSE(onScreen()) << "slid out of its clip";

    page.SetAnchoredPosition({0, 0});
    auto& group = window.Add<WidgetGroup>(0);
    EXPECT_FALSE(onScreen()) << "faded out";
    group.SetAlpha(1);
    auto& canvas = root.Node().Get<Canvas>();
    canvas.SetEnabled(false);
    EXPECT_FALSE(onScreen()) << "its canvas is off";
    canvas.SetEnabled(true);
    window.Node().SetActive(false);
    EXPECT_FALSE(onScreen()) << "inactive";
    window.Node().SetActive(true);
    EXPECT_TRUE(onScreen());
}

TEST_F(WidgetPaintingTest, CellsShareOneBatchAndThoseOutOfSightCostNothing) {
    const auto addCell = [&](float x) {
        Widget& cell = AddBox({20, 20}, {x, 0});
        cell.Add<Image>(BoxStyle{.radius = 4, .outline = 1});
        cell.Add<Image>(EmojiArt{U'💎'});
        cell.Add<Text>("9", TextStyle{.size = 10, .outline = 0.1f});
    };
    // The cells overlap, one unit apart, and mix boxes, emoji and outlined text. Drawing them in
    // order must still not break the mesh into a batch per widget.
    for (int i = 0; i < 20; ++i) addCell(i);
    EXPECT_LE(Paint().batches.size(), 2u);
    const size_t vertices = Paint().vertices.size();
    // This cell lies far beyond the 100 unit screen, so it must be dropped before it adds
    // vertices.
    addCell(500);
    EXPECT_EQ(Paint().vertices.size(), vertices);
}

TEST_F(WidgetPaintingTest, ParticlesDrawInTheirWidgetsTurnInsideItsClipAndMoveWithIt) {
    Widget& holder = root.AddChild("Holder");
    holder.Add<Clipper>();
    // A single burst with a lifetime of 10 leaves exactly one particle to look at after one
    // second. It is wide enough to reach under the cover and past the clip set later.
    auto& sparks = holder.AddChild("Sparks", Anchoring::At(Align::kLeft, Vector2(10), {50, 0}))
                       .Add<ParticleGraphic>(ParticleSettings{.burst = 1,
                                                              .lifetime = 10,
                                                              .look = ParticleLook::Square,
                                                              .size = 60,
                                                              .colors = {kRed},
                                                              .worldSpace = false});
    root.AddChild("Cover", Anchoring::Left(30)).Add<Image>(kBlue);
    RunFor(1);
    ASSERT_EQ(sparks.Particles().ParticleCount(), 1);
    const auto isRed = [this](int x) { return PixelAt(x, 50) == "FF0000FF"; };
    // The cover is a later sibling of the holder, so it hides the particle where the two overlap.
    EXPECT_EQ(PixelAt(25, 50), "0000FFFF");
    EXPECT_TRUE(isRed(45) && isRed(60));

    // The holder now ends at x = 50, so its clip cuts the particle there. The anchor is on the
    // left, so the particle itself stays put.
    holder.Place(Anchoring::Fill({0, 0, 50, 0}));
    EXPECT_TRUE(isRed(45));
    EXPECT_EQ(PixelAt(60, 50), "00000000");

    // Moving the holder's left edge by 20 carries the living particle along, because it is not
    // simulated in world space.
    holder.Place(Anchoring::Fill({20, 0, 0, 0}));
    EXPECT_TRUE(isRed(85));
    EXPECT_EQ(PixelAt(45, 50), "00000000");
}

TEST_F(WidgetPaintingTest, TheShaderDrawsWhatTheRasterizerDoes) {
    root.Add<Image>(BoxStyle{.color = kBlue, .bottomColor = kRed});
    AddBox({60, 40}, {-10, 20}).Add<Image>(BoxStyle{.radius = 12, .outline = 3, .lip = 4, .shadow = 6});
    AddBox({40, 40}, {20, -20}).Add<Image>(EmojiArt{U'🏆'}).grey = true;
    AddBox({50, 40}, {-20, -20}).Add<Text>("Яg", TextStyle{.size = 30, .outline = 0.1f});
    const Screenshot shot = Engine::Install<Window>(WindowOptions{.hidden = true}).Capture();
    const Bitmap expected = Rasterize(Paint(), kSide, kSide);
    int worst = 0;
    // Runs over all four channels of each pixel. The capture starts with the top row and the
    // bitmap with the bottom one, hence the flipped y: index 0 is compared with the bitmap at (0,
    // 99).
    for (int i = 0; i < kSide * kSide * 4; ++i)
        worst =
            std::max(worst, std::abs(shot.pixels[i] - expected.At(i / 4 % kSide, kSide - 1 - i / 4 / kSide)[i % 4]));
    // Leaves room for small differences in smoothing and rounding between the two, out of 255.
    EXPECT_LT(worst, 24);
}

TEST_F(WidgetPaintingTest, AMissingSpriteIsOneErrorAndAPlaceholder) {
    auto& image = root.Add<Image>("noSuchSprite");
    // Asks for the same missing name again, which must not report it twice. It is disabled so that
    // the placeholder below comes from the first image.
    root.Add<Image>("noSuchSprite").SetEnabled(false);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("noSuchSprite")));
    EXPECT_EQ(PixelAt(10, 50), "FF00FFFF");
    image.SetSprite("");
    EXPECT_TRUE(Paint().vertices.empty());
}

TEST_F(WidgetPaintingTest, TheShippedSpriteTableIsSound) {
    EXPECT_THAT(Sprites::Problems(), testing::IsEmpty());
}

TEST_F(WidgetPaintingTest, FaultyTableEntriesAreReportedAndTheRestLoad) {
    // Two entries, testDot and testLoop, are expected to raise no problem, although testLoop names
    // itself. The other five each break a different rule and match one message each.
    Sprites::Load(R"({
        "testDot": {"size": [60, 30], "layers": [{"sprite": "shapeCircle", "color": "#FF0000", "scale": 0.5, "offset": [0.25, 0]}]},
        "testLoop": {"sprite": "testLoop"},
        "iconCross": "❌", "testTypo": {"emoji": "❌", "colour": "#FF0000"}, "testWord": "ab",
        "testLetter": "Ж", "testLost": {"sprite": "nowhere"}
    })",
                  "test.json");
    EXPECT_THAT(Sprites::Problems(), testing::UnorderedElementsAre(HasSubstr("already defined"),
                                                                   HasSubstr("\"colour\""), HasSubstr("single emoji"),
                                                                   HasSubstr("font lacks"), HasSubstr("\"nowhere\"")));

    // Painting a sprite that refers to itself has to come to an end. It covers the whole screen
    // and must leave the pixel in the middle empty.
    root.Add<Image>("testLoop");
    // The native size turns the box into 60 by 30. The layer's offset is a share of that size:
    // 0.25 * 60 = 15 puts the dot's centre at 50 + 15 = 65.
    AddBox({1, 1}).Add<Image>("testDot").SetNativeSize();
    EXPECT_EQ(PixelAt(65, 50), "FF0000FF");
    EXPECT_EQ(PixelAt(50, 50), "00000000");
}

}  // namespace
}  // namespace zarn
