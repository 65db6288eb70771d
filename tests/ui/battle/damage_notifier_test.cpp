/*
 * Follows damage numbers from the moment they are shown until their objects return to the pools.
 * Show takes a container for a parent, or uses the one it already has, and the container takes a
 * text from its own pool and moves it over time. TakeContainer then gives the tests that same
 * container, and Current its newest text. Counts of active objects in the two pools tell when
 * something has gone back.
 */
#include "ui/battle/damage_notifier.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "tests/support/widget_fixture.h"
#include "ui/core/palette.h"

namespace zarn::test {
namespace {

using ui::DamageContainerBehaviour;
using ui::DamageNotifier;

/// An overlay at twice the scale of the screen, with a pool of containers that each hold a pool of texts, and a
/// camera that looks along z, so that the world's y is the screen's.
class DamageNotifierTest : public WidgetFixture {
public:
    // The doubled overlay makes local units differ from screen units, so mixing them up changes
    // the result. The notifier gets a pointer to the pool, which the fixture keeps for the whole
    // test.
    DamageNotifierTest() {
        overlay.Node().SetLocalScale(2);
        Camera& camera = GameObject::Create("Eye").Add<Camera>();
        camera.orthographic = true;
        notifier.Init(overlay.Node(), &containers);
    }

    static Template TextTemplate() {
        return {"DamageText", [](GameObject& text) {
                    Widget::Of(text);
                    text.Add<Text>();
                }};
    }

    // The behaviour is added last, when the child and the text pool it works with are already
    // there. TextsOf relies on the pool being on the container's own node.
    static Template ContainerTemplate() {
        return {"DamageContainer", [](GameObject& container) {
                    Widget::Of(container).AddChild("Texts");
                    container.Add<ObjectPool>(TextTemplate());
                    container.Add<DamageContainerBehaviour>();
                }};
    }

    ObjectPool& TextsOf(const DamageContainerBehaviour& container) { return container.Node().Get<ObjectPool>(); }

    // Members are initialised in the order they are declared, so root has to come before overlay,
    // which is its child.
    Widget& root = MakeRoot();
    Widget& overlay = root.AddChild("Overlay");
    ObjectPool& containers = GameObject::Create("Containers").Add<ObjectPool>(ContainerTemplate());
    DamageNotifier notifier;
};

TEST_F(DamageNotifierTest, TwoNumbersAFewFramesApartEachRiseFadeAndGoBack) {
    notifier.Show(overlay.Node(), "-12", std::nullopt, {10, 20, 0});
    DamageContainerBehaviour& container = *notifier.TakeContainer(overlay.Node());
    // Kept now, because the next Show makes Current return the newer text.
    Text& first = *container.Current();
    EXPECT_EQ(first.GetColor(), kWhite);
    EXPECT_EQ(first.Node().LocalPosition(), Vector3(10, 20, 0));
    RunFrames(10);
    notifier.Show(overlay.Node(), "+5", ui::palette::kGreen, {0, 0, 0});
    EXPECT_EQ(notifier.TakeContainer(overlay.Node()), &container) << "every number of a parent shares its container";
    Text& second = *container.Current();
    ASSERT_NE(&first, &second);
    EXPECT_EQ(TextsOf(container).ActiveCount(), 2u);

    RunFor(0.4);
    EXPECT_GT(first.Node().LocalPosition().y, 20);
    EXPECT_GT(first.Alpha(), 0);
    EXPECT_LT(first.Alpha(), 1) << "a number fades from the start";
    RunFor(1.6);
    EXPECT_EQ(first.Alpha(), 0) << "gone in 2 s";
    EXPECT_TRUE(first.Node().IsActive()) << "while its rise takes 3 s";
    EXPECT_GT(first.Node().LocalPosition().y, 20 + 80);
    EXPECT_LT(first.Node().LocalPosition().y, 20 + 100) << "it rises 100 units";
    // The second number is now 0.4 + 1.6 + 0.9 = 2.9 s old and still rising. The first is ten
    // frames older, which takes it past its 3 s.
    RunFor(0.9);
    EXPECT_FALSE(first.Node().IsActive());
    EXPECT_TRUE(second.Node().IsActive());
    // The older text going back must not clear the newer one. Current turns null only after the
    // last has gone.
    EXPECT_EQ(container.Current(), &second);
    RunFor(0.2);
    EXPECT_EQ(TextsOf(container).ActiveCount(), 0u);
    EXPECT_EQ(container.Current(), nullptr);
}

TEST_F(DamageNotifierTest, AnIdleContainerGoesBackAfter240FramesAndTheNextNumberTakesOneAgain) {
    notifier.Show(overlay.Node(), "-1", std::nullopt, {});
    DamageContainerBehaviour& container = *notifier.TakeContainer(overlay.Node());
    EXPECT_EQ(container.Node().Parent(), &overlay.Node());
    EXPECT_EQ(container.Node().SiblingIndex(), 0) << "drawn below the overlay's other children";
    RunFrames(100);
    // Without a restart the container would go back 240 frames after the first number, 140 from
    // here. It is still out after 239 and leaves on the next frame.
    notifier.Show(overlay.Node(), "-2", std::nullopt, {});
    RunFrames(239);
    EXPECT_EQ(containers.ActiveCount(), 1u) << "a new number restarts the count";
    RunFrames(1);
    EXPECT_EQ(containers.ActiveCount(), 0u);
    // The reference still works, because a returned container is kept by its pool. Its position is
    // reset, so the next parent doesn't inherit an old offset.
    EXPECT_EQ(container.Node().LocalPosition(), Vector3(0));

    notifier.Show(overlay.Node(), "-3", std::nullopt, {});
    EXPECT_EQ(containers.ActiveCount(), 1u);
    EXPECT_EQ(notifier.TakeContainer(overlay.Node())->Current()->GetText(), "-3");
}

// A creature's number starts a tenth of the screen's height above where the creature shows, at the size the window
// had at the start and at every size it is given later, with the overlay and its canvas each scaled.
TEST_F(DamageNotifierTest, ACreaturesNumberAppearsATenthOfTheScreenAboveItAtAnyWindowSize) {
    GameObject& imp = GameObject::Create("Imp");
    imp.SetPosition({1.5f, -2, 10});  // Away from the middle, where a wrong scale shows.
    const Camera& camera = *Camera::Main();
    // The call goes through the battle interface, whose Show takes a creature and works out the
    // position, unlike the overload that is given one.
    battle::IDamageNotifier& shown = notifier;
    // The second size halves the first, the third has a different shape, and the last returns to
    // the start. A scale remembered from an earlier size would fail here.
    for (const auto& [width, height] : {std::pair{1080, 1920}, {540, 960}, {720, 1560}, {1080, 1920}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        RunFrames();  // The canvas follows the window.
        const Vector2 creature(camera.WorldToScreenPoint(imp.Position()));
        // One metre aside in the world, measured in pixels at the present size, so the allowed
        // sideways spread shrinks and grows with the window.
        const Vector2 metreAside(camera.WorldToScreenPoint(imp.Position() + Vector3(1, 0, 0)));
        const float spread = 0.5f * glm::distance(metreAside, creature);
        shown.Show(imp, "-7!", battle::TextColor::Red);
        const Text& text = *notifier.TakeContainer(overlay.Node())->Current();
        EXPECT_EQ(text.GetText(), "-7!");
        EXPECT_EQ(text.GetColor(), ui::palette::kRed);
        const Vector2 at(text.Node().Position());
        // A tenth of the height is 192 pixels at 1920, 96 at 960 and 156 at 1560.
        EXPECT_NEAR(at.y, creature.y + static_cast<float>(height) / 10, 1);
        EXPECT_NEAR(at.x, creature.x, spread + 0.01f) << "the spread is half a metre either way";
    }
}

TEST_F(DamageNotifierTest, HidingOrMovingReachesOnlyTheNewestText) {
    notifier.Show(overlay.Node(), "-1", std::nullopt, {});
    notifier.Show(overlay.Node(), "-2", std::nullopt, {});
    DamageContainerBehaviour& container = *notifier.TakeContainer(overlay.Node());
    Text& newest = *container.Current();
    notifier.Hide(overlay.Node());
    EXPECT_FALSE(newest.Node().IsActive());
    EXPECT_EQ(TextsOf(container).ActiveCount(), 1u) << "the older text goes on rising";

    notifier.Show(overlay.Node(), "-3", std::nullopt, {40, 0, 0});
    Widget& popup = root.AddChild("Popup");
    popup.Node().SetPosition(overlay.Node().Position() + Vector3(5, 0, 0));
    notifier.ChangeParent(overlay.Node(), popup.Node());
    EXPECT_EQ(container.Node().Parent(), &popup.Node());
    // The newest text is placed by the container's x and y under its new parent, with z at 0, and
    // not by the (40, 0, 0) it was shown at.
    EXPECT_EQ(container.Current()->Node().LocalPosition(), container.Node().LocalPosition() * Vector3(1, 1, 0));
    RunFor(3.1);
    EXPECT_EQ(TextsOf(container).ActiveCount(), 0u);
    // The overlay has no container any more, so there is nothing for this call to move.
    notifier.ChangeParent(overlay.Node(), root.Node());
    EXPECT_EQ(container.Node().Parent(), &popup.Node()) << "it has left its first parent";
}

TEST_F(DamageNotifierTest, WithoutAPoolOrACameraNothingIsShown) {
    GameObject& imp = GameObject::Create("Imp");
    DamageNotifier bare;
    // A null pool is accepted: Show does nothing and TakeContainer returns null, so callers that
    // may lack a pool have to check. The other tests dereference it because the fixture gives one.
    bare.Init(overlay.Node(), nullptr);
    bare.Show(imp, "-1", battle::TextColor::White);
    EXPECT_EQ(bare.TakeContainer(overlay.Node()), nullptr);

    Camera::Main()->Node().Destroy();
    RunFrames();
    notifier.Show(imp, "-1", battle::TextColor::White);
    // Without a camera there is no screen position for the creature, and not even an empty
    // container may be left out of the pool.
    EXPECT_EQ(containers.ActiveCount(), 0u);
}

}  // namespace
}  // namespace zarn::test
