/*
 * Checks where anchors, layouts and content fitting put widgets, mostly by comparing screen edges
 * with numbers worked out by hand. The tests build a small tree under the fixture's root, which
 * measures 1080 by 1920 units here, and then run frames or ask for a rebuild so that layouts take
 * effect. Sizes and anchored positions are in canvas units while ScreenRect is in pixels; the two
 * agree until a test changes the screen size.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/text.h"
#include "tests/support/widget_fixture.h"

namespace zarn {
namespace {

using WidgetLayoutTest = test::WidgetFixture;

/// Left, bottom, right and top on the screen, to the nearest pixel.
using Sides = std::array<int, 4>;

Sides SidesOf(const Widget& widget) {
    const Rect box = widget.ScreenRect();
    return {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x), RoundToInt(box.max.y)};
}

TEST_F(WidgetLayoutTest, AnchoringsPlaceAWidgetWhateverItsPivot) {
    // The margins of Fill run left, top, right, bottom: 20 from the top gives 1920 - 20 = 1900,
    // and 40 from the bottom gives 40. At puts the widget's own corner at the offset, so the right
    // edge is 1080 - 10 = 1070.
    const std::pair<Anchoring, Sides> cases[] = {
        {Anchoring::Fill({10, 20, 30, 40}), {10, 40, 1050, 1900}},
        {Anchoring::At(Align::kTopRight, {100, 50}, {-10, -20}), {970, 1850, 1070, 1900}},
        {Anchoring::Top(100, 10), {10, 1810, 1070, 1910}},
        {Anchoring::Bottom(100, 10), {10, 10, 1070, 110}},
        {Anchoring::Left(100, 10), {10, 10, 110, 1910}},
        {Anchoring::Right(100, 10), {970, 10, 1070, 1910}},
    };
    for (const auto& [anchoring, sides] : cases) {
        EXPECT_EQ(SidesOf(root.AddChild("A", anchoring)), sides);
        EXPECT_EQ(SidesOf(root.AddChild("B", anchoring.WithPivot(Align::kTopLeft))), sides);
    }
}

TEST_F(WidgetLayoutTest, AMovedObjectKeepsItsAnchoredPositionWhenItsParentGrows) {
    Widget& parent = AddBox({400, 400});
    Widget& child = parent.AddChild("Child", Anchoring::At(Align::kTopRight, {100, 100}));
    child.Node().SetLocalPosition({100, 0, 0});
    // The parent's top right corner is (200, 200) from its centre, and (100, 0) less that is
    // (-100, -200). Growing the parent moves the corner to (300, 400), which puts the child at
    // (200, 200).
    EXPECT_EQ(child.AnchoredPosition(), Vector2(-100, -200));
    parent.SetSize({600, 800});
    EXPECT_EQ(child.Node().LocalPosition(), Vector3(200, 200, 0));

    // Moving the lower left corner leaves the upper right one at (-50, -150), so the size becomes
    // 300 - 50 by 400 - 150.
    child.SetOffsetMin({-300, -400});
    EXPECT_EQ(child.OffsetMax(), Vector2(-50, -150));
    EXPECT_EQ(child.Size(), Vector2(250, 250));
}

TEST_F(WidgetLayoutTest, ANewParentKeepsEitherTheAnchoringOrThePlaceOnTheScreen) {
    Widget& cell = Widget::Create("Cell", nullptr, Anchoring::Top(50));
    // The holder is a plain object without a widget, so the cell takes its anchors from the 400
    // unit box above it, whose top edge is at 1160.
    GameObject& plainHolder = AddBox({400, 400}).Node().AddChild("Holder");
    cell.Node().SetParent(&plainHolder, Keep::Local);
    EXPECT_EQ(SidesOf(cell), (Sides{340, 1110, 740, 1160}));
    // The new parent spans heights 410 to 510. Keeping the anchoring would have moved the cell to
    // 460 to 510, whereas Keep::World leaves it where it was.
    cell.Node().SetParent(&AddBox({400, 100}, {0, -500}).Node(), Keep::World);
    EXPECT_EQ(SidesOf(cell), (Sides{340, 1110, 740, 1160}));
}

TEST_F(WidgetLayoutTest, TheReferenceResolutionFitsAnyScreenAndTheSafeAreaIsFollowed) {
    Widget& safe = root.AddChild("Safe");
    safe.Add<SafeArea>();
    Screen::SetSize(540, 1200);
    Screen::SetSafeArea(Rect{{0, 30}, {540, 1140}});
    RunFrames();
    // The smaller of the two ratios sets the scale, so the whole reference area fits. Here 540 /
    // 1080 = 0.5 beats 1200 / 1920, and the height becomes 1200 / 0.5 = 2400. On the wide screen
    // the height decides instead: 960 / 1920 = 0.5.
    EXPECT_EQ(root.Size(), Vector2(1080, 2400));
    EXPECT_EQ(SidesOf(safe), (Sides{0, 30, 540, 1140}));
    Screen::SetSize(1280, 960);
    RunFrames();
    EXPECT_EQ(root.Size(), Vector2(2560, 1920));
}

TEST_F(WidgetLayoutTest, ARowSharesSpareRoomAndClosesGaps) {
    Widget& row = root.AddChild("Row", Anchoring::Bottom(200));
    row.Add<RowLayout>(LineOptions{.spacing = 20, .padding = 10, .align = Align::kBottomLeft});
    Widget& fixed = row.AddChild("Fixed", Anchoring::Centered({120, 50}));
    Widget& back = row.AddChild("Back");
    back.Add<LayoutElement>(LayoutElementOptions{.ignore = true});
    Widget& one = row.AddChild("One", {});
    one.Add<LayoutElement>(LayoutElementOptions{.flexible = 1});
    Widget& two = row.AddChild("Two", {});
    two.Add<LayoutElement>(LayoutElementOptions{.flexible = 2});
    RunFrames();
    EXPECT_EQ(SidesOf(fixed), (Sides{10, 10, 130, 60}));
    // Padding leaves 1060 units, and the fixed box and two gaps take 160 of them. The remaining
    // 900 are shared 1 to 2, as 300 and 600.
    EXPECT_EQ(SidesOf(one), (Sides{150, 10, 450, 110}));
    EXPECT_EQ(SidesOf(two), (Sides{470, 10, 1070, 110}));
    // An ignored child takes no room and no gap, and keeps filling the row.
    EXPECT_EQ(SidesOf(back), SidesOf(row));

    fixed.Node().SetActive(false);
    two.Node().Destroy();
    RunFrames();
    // Hidden and destroyed children give up their gaps too, so the one that is left gets all 1060
    // units.
    EXPECT_EQ(SidesOf(one), (Sides{10, 10, 1070, 110}));
}

TEST_F(WidgetLayoutTest, NestedColumnsGrowAndShrinkWithWrappedTextInOneRebuild) {
    const auto makeColumn = [](Widget& widget) -> Widget& {
        widget.Add<FitContent>(FitContent::kHeight);
        widget.Add<ColumnLayout>(LineOptions{.padding = 10, .stretch = true});
        return widget;
    };
    Widget& outer = makeColumn(AddBox({340, 0}));
    Widget& inner = makeColumn(outer.AddChild("Inner"));
    auto& text = inner.AddChild("Text").Add<Text>("alpha bravo charlie delta", TextStyle{.size = 50});
    text.GetWidget().Add<FitContent>(FitContent::kHeight);
    // The rebuild is asked for at the innermost widget, yet it has to reach both columns around
    // it, since their heights depend on the text.
    text.GetWidget().RebuildLayout();
    ASSERT_GT(text.LineCount(), 1);
    // Two columns with 10 units of padding above and below add 40, and a line of text at size 50
    // is 60 high.
    EXPECT_NEAR(outer.Height(), 40 + 60 * text.LineCount(), 0.01);
    EXPECT_EQ(SidesOf(text.GetWidget())[3], SidesOf(outer)[3] - 20);

    auto& element = inner.Add<LayoutElement>(LayoutElementOptions{.minSize{0, 500}});
    RunFrames();
    // The minimum of 500 includes the inner column's own padding, so only the outer column's 20 is
    // added.
    EXPECT_NEAR(outer.Height(), 520, 0.01);

    // Changed while hidden, as a closed window is.
    outer.Node().SetActive(false);
    element.SetMinHeight(10);
    text.SetText("hi");
    RunFrames();
    outer.Node().SetActive(true);
    RunFrames();
    // The short text needs one line, so the height is 60 + 40. Changes made while the tree was
    // inactive must not be lost.
    EXPECT_NEAR(outer.Height(), 100, 0.01);
}

TEST_F(WidgetLayoutTest, AGridWrapsAtItsWidthAndLeavesCleanCellsAlone) {
    // The pivot at the top makes the grid grow downwards from the upper edge of the screen.
    Widget& grid = root.AddChild("Grid", Anchoring::Top(0).WithPivot(Align::kTop));
    auto& layout = grid.Add<GridLayout>(GridOptions{.cellSize{300, 100}, .spacing{30, 10}});
    grid.Add<FitContent>(FitContent::kHeight);
    for (int i = 0; i < 4; ++i) grid.AddChild("Cell");
    Widget& last = *grid.Children().back();
    RunFrames();
    // Three cells and two gaps take 960 of 1080 units and a fourth would not fit, so four cells
    // need two rows: 100 + 10 + 100. The spare 120 is split, which starts each row at 60.
    EXPECT_EQ(grid.Height(), 210);
    EXPECT_EQ(SidesOf(last), (Sides{60, 1710, 360, 1810}));

    // Moving a cell by hand does not make the grid dirty, so the shift of 5 stays until the
    // options change.
    last.Node().Translate({5, 0, 0});
    RunFrames();
    EXPECT_EQ(SidesOf(last)[0], 65);

    layout.SetOptions({.cellSize{300, 100}, .spacing{30, 10}, .alignLastRow = true});
    RunFrames();
    // The last row is now centred by itself: (1080 - 300) / 2 = 390. The rebuild also wipes out
    // the shift.
    EXPECT_EQ(SidesOf(last)[0], 390);
}

}  // namespace
}  // namespace zarn
