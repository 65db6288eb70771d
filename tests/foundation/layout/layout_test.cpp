/*
 * Checks helpers that change widgets and scene objects: alpha, fades, text punches, safe areas,
 * canvas rotation, size binding and centring by colliders. Tests build small trees under a root
 * canvas or a screen of a given size, let frames or seconds pass where the helper works over time,
 * and then compare positions, sizes and alphas.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "foundation/layout/bind_rect_transform.h"
#include "foundation/layout/canvas_scaler_rotate_updater.h"
#include "foundation/layout/graphics_helper.h"
#include "foundation/layout/pivot_by_bounds_aligner.h"
#include "foundation/layout/safe_area_position.h"
#include "tests/support/foundation_fixture.h"

namespace zarn {
namespace {

// The base fixture is constructed before the members, so the root canvas can rely on what the
// fixture has set up.
class LayoutTest : public test::FoundationFixture {
protected:
    /// A canvas whose units are pixels.
    static Widget& MakeScreen(Vector2 size, Rect safeArea) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Screen::SetSafeArea(safeArea);
        Canvas& canvas = Canvas::Create("Screen");
        canvas.SetReferenceResolution(size);
        return canvas.GetWidget();
    }

    Widget& root = Canvas::Create("Root").GetWidget();
};

TEST_F(LayoutTest, AlphaReachesDirectChildrenOnly) {
    Image& own = root.Add<Image>();
    Image& child = root.AddChild("Child").Add<Image>();
    Image& grandchild = root.AddChild("Bare").AddChild("Grandchild").Add<Image>();
    GraphicsHelper::SetAlphaForAll(root.Node(), 0.5f);
    // The three alphas travel in one vector so that they are compared at once. Given a node, the
    // helper skips the node's own image; given an image, as below, it includes that image. Neither
    // form reaches the grandchild.
    EXPECT_EQ(Vector3(own.Alpha(), child.Alpha(), grandchild.Alpha()), Vector3(1, 0.5f, 1));
    GraphicsHelper::SetAlphaForAll(own, 0.25f);
    EXPECT_EQ(Vector3(own.Alpha(), child.Alpha(), grandchild.Alpha()), Vector3(0.25f, 0.25f, 1));
}

TEST_F(LayoutTest, AFadeCanEndDisabledAtTheAlphaItBeganWith) {
    Image& image = root.Add<Image>(kWhite.WithAlpha(0.8f));
    GraphicsHelper::TweenAlpha(image, 0, 0, 1, 0, true);
    RunFor(0.5);
    // Halfway through, the alpha has left 0.8 but is not yet zero. The fade is over by 1.1
    // seconds.
    EXPECT_THAT(image.Alpha(), testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    RunFor(0.6);
    EXPECT_FALSE(image.IsEnabled());
    // The starting alpha is put back once the image is disabled, so enabling it again would show
    // it as before rather than invisible.
    EXPECT_EQ(image.Alpha(), 0.8f);
}

TEST_F(LayoutTest, APunchedTextChangesAsThePunchBeginsEvenWhilePaused) {
    // With the time scale at zero, the punch can go on only if it runs on unscaled time.
    Time::SetScale(0);
    Text& label = root.AddChild("Label").Add<Text>("1");
    GraphicsHelper::SetTextPunch(label, "2", 0.5f);
    // The punch is delayed by 0.5 seconds: after 0.4 the old text still stands, and after 0.55 the
    // new one is there.
    RunFor(0.4);
    EXPECT_EQ(label.GetText(), "1");
    RunFor(0.15);
    EXPECT_EQ(label.GetText(), "2");
    GraphicsHelper::SetTextPunch(label, "3");
    RunFor(0.2);
    EXPECT_EQ(label.GetText(), "3");
    // The second punch began while the first was barely under way, and the scale must still come
    // back to exactly 1 instead of keeping a part of the first.
    EXPECT_EQ(label.Node().LocalScale(), Vector3(1));
}

TEST_F(LayoutTest, HelpersLeaveDestroyedTargetsAlone) {
    const Ref<Text> label = root.AddChild("Label").Add<Text>();
    // The rebuild is due in two frames, but the label is destroyed before that. Running three
    // frames takes the test past the moment when the rebuild would touch it.
    GraphicsHelper::ForceRebuildAfterFrames(*label, 2);
    label->Node().Destroy();
    RunFrames(3);
    // The reference no longer leads to a live label, and both helpers must accept that without
    // failing.
    GraphicsHelper::SetText(label, "late");
    GraphicsHelper::SetParentActive(label, false);
    GraphicsHelper::SetParentActive(root, false);
    EXPECT_TRUE(root.Node().IsActive());
}

TEST_F(LayoutTest, WidgetsMoveOrShrinkClearOfANotch) {
    Widget& upright = MakeScreen({1125, 2436}, {{0, 102}, {1125, 2304}});
    Widget& title = upright.AddChild("Title", Anchoring::At(Align::kTop, {100, 50}, {0, -25}));
    // The position is taken before the component is added, because adding it moves the title at
    // once, without a frame in between.
    const Vector3 before = title.Node().Position();
    title.Add<SafeAreaPosition>();
    EXPECT_EQ(title.Node().Position() - before, Vector3(0, -102, 0));

    Widget& panel = upright.AddChild("Panel");
    panel.Add<SafeAreaPosition>(SafeAreaOptions{.SafeStretchSize = true});
    // The panel gives up 102 units of height, 2436 - 102 = 2334, and keeps its anchored position.
    EXPECT_EQ(panel.Size(), Vector2(1125, 2334));
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(0));

    Widget& sideways = MakeScreen({2436, 1125}, {{132, 63}, {2304, 1125}});
    Widget& button = sideways.AddChild("Button", Anchoring::At(Align::kRight, {100, 50}));
    button.Add<SafeAreaPosition>();
    // The button ends at the right edge of the safe area, 2436 - 2304 = 132 pixels in from the
    // edge of the screen.
    EXPECT_EQ(button.ScreenRect().max.x, 2304);
}

TEST_F(LayoutTest, TheCanvasTurnsWithTheScreenOnceTheBattleIsOver) {
    struct Battle : IChapterBattleStatus {
        bool IsInChapterBattle() const override { return running; }
        bool running = true;
    } battle;
    GameRegister::Set<IChapterBattleStatus>(battle);
    root.Add<CanvasScalerRotateUpdater>();
    Screen::SetSize(960, 540);
    RunFrames();
    // The screen is already wider than it is high, but the portrait resolution must hold while the
    // battle runs. The two numbers swap in the first frames after it ends.
    EXPECT_EQ(root.Node().Get<Canvas>().ReferenceResolution(), Vector2(1080, 1920));
    battle.running = false;
    RunFrames();
    EXPECT_EQ(root.Node().Get<Canvas>().ReferenceResolution(), Vector2(1920, 1080));
}

TEST_F(LayoutTest, ABoundWidgetFollowsItsTargetWhileThatLives) {
    Widget& target = root.AddChild("Target", {});
    Widget& plate = root.AddChild("Plate", {});
    plate.Add<BindRectTransform>(target, Vector2(20, 10));
    target.SetSizeDelta({300, 40});
    // The plate takes its size while the target still lives: 300 + 20 by 40 + 10. After the target
    // is gone, the plate must keep that size.
    RunFrames();
    target.Node().Destroy();
    RunFrames();
    EXPECT_EQ(plate.SizeDelta(), Vector2(320, 50));
}

TEST_F(LayoutTest, APropIsCentredOnItsPivotAtItsOwnHeight) {
    GameObject& prop = GameObject::Create("Prop");
    GameObject& part = prop.AddChild("Part");
    part.Add<BoxCollider>(Vector3(4, 1, 2), Vector3(1, 7, 3));
    prop.SetPosition({5, 1, 5});
    prop.Add<PivotByBoundsAligner>().AlignChildsByCollidersCenter();
    // The collider's centre lies at (1, 7, 3) within the part. The part's x and z cancel that
    // offset, while the 7 has no effect on its height.
    EXPECT_EQ(part.Position(), Vector3(-1, 0, -3));
}

}  // namespace
}  // namespace zarn
