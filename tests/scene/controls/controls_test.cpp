/*
 * Feeds stick, keys, mouse and touches into the controls and checks what comes out. Controls talk
 * to an InputHandler, giving it a ground point, a direction or a stop; NavMeshInputHandler turns
 * those into Navigation calls and EngineInputHandler into client events. A spy can stand in at
 * each of these three places. Pushed input shows its effect once frames have run, so tests call
 * RunFrames between a push and a check. The later fixtures add a camera above a ground box and
 * then an on-screen stick that competes for the mouse.
 */
#include "scene/controls/controls.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "foundation/game_register.h"
#include "model/battle/agent.h"
#include "scene/ai/movement_utils.h"
#include "scene/ai/navigation.h"
#include "scene/controls/input_handler.h"
#include "scene/controls/on_screen_stick.h"
#include "scene/runner/client_event_keeper.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

using ::testing::ElementsAre;

constexpr float kEps = 1e-3f;

/// Remembers what the controls asked for.
class NavigationSpy final : public Navigation {
public:
    void InstantMove(Vector3) override {}
    void SetDirection(Vector3 d) override { direction = d; }
    void StopDirectedMovement() override {
        // Forgetting the direction and counting the stop lets a test tell a hero that stopped from
        // one that never moved.
        direction.reset();
        ++stops;
    }
    void SetTargetPoint(Vector3) override {}
    void ClearTarget() override {}
    float GetCurrentSpeedValue() const override { return 0; }
    std::optional<Vector3> GetDirection() const override { return direction; }
    bool CanReachPoint(Vector3) const override { return true; }
    NavMeshHit GetRaycastHit(Vector3) const override { return {}; }
    bool IsNearTarget() const override { return true; }
    void SetPaused(bool) override {}

    std::optional<Vector3> direction;
    int stops = 0;
};

class HandlerSpy final : public InputHandler {
public:
    // The two overloads are logged apart: this one gets a point on the ground, the other a
    // direction.
    void OnMove(float x, float z) override { points.emplace_back(x, 0, z); }
    void OnMove(Vector3 direction) override { directions.push_back(direction); }
    void OnStop() override { ++stops; }
    void SetActive(bool) override {}

    std::vector<Vector3> points;
    std::vector<Vector3> directions;
    int stops = 0;
};

class EventSpy final : public ClientEventKeeper {
public:
    void AddClientEvent(ClientEvent event, int8_t toggle, std::vector<int> params) override {
        events.push_back({event, toggle, std::move(params)});
    }
    void ProcessEvents(DraskelGame&) override {}
    void ClearExpiredEvents() override {}

    struct Posted {
        ClientEvent event;
        int8_t toggle;
        std::vector<int> params;
    };
    std::vector<Posted> events;
};

// One distance covers all three components, and a failure prints the actual ones.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), kEps) << actual.x << ", " << actual.y << ", " << actual.z;
}

class ControlsTest : public test::EngineFixture {
protected:
    static void Hold(Key key, bool down) { Input::Push(KeyEvent{key, down}); }

    GameObject& player = GameObject::Create("Hero");
    NavigationSpy navigation;
    std::shared_ptr<Agent> hero = std::make_shared<Agent>(1);
    // Uses the navigation and the hero, so it has to be declared after both.
    NavMeshInputHandler handler{player, navigation, hero};
};

TEST_F(ControlsTest, TheStickWalksAtHalfSpeedUnderALightTouchUnlessAlwaysNormalised) {
    const struct {
        float deflection;
        // The expected lengths fit deflection / 0.3 held between 0.5 and 1: 0.1 gives 0.33, raised
        // to 0.5; 0.2 gives 0.6667; 0.5 gives 1.67, cut to 1.
        float lengthWhenShaped;
    } cases[] = {{0.1f, 0.5f}, {0.2f, 0.6667f}, {0.3f, 1}, {0.5f, 1}};
    for (const auto& [deflection, lengthWhenShaped] : cases) {
        const Vector3 stick(0, 0, deflection);
        EXPECT_NEAR(Length(GuiControls::StickDirection(stick, false)), lengthWhenShaped, kEps) << deflection;
        EXPECT_NEAR(Length(GuiControls::StickDirection(stick, true)), 1, kEps) << deflection;
    }
    // A centred stick has no direction to normalise and must stay zero instead of dividing by its
    // length.
    EXPECT_EQ(GuiControls::StickDirection({}, true), Vector3());
}

TEST_F(ControlsTest, ReleasingTheStickStopsAndAnIdleStickSaysNothing) {
    HandlerSpy spy;
    auto& controls = player.Add<GuiControls>();
    controls.Init(spy);
    // A deflection of (0.3, 0.4) has length 0.5 and comes out as the unit direction (0.6, 0.8).
    controls.OnStickUpdate(0.3f, 0.4f, StickPhase::Moved);
    controls.OnStickUpdate(0, 0, StickPhase::NoTouch);
    ASSERT_EQ(spy.directions.size(), 1u);
    ExpectNear(spy.directions[0], {0.6f, 0, 0.8f});
    // NoTouch is the idle state and sends nothing; Ended is what stops the hero.
    EXPECT_EQ(spy.stops, 0);
    controls.OnStickUpdate(0, 0, StickPhase::Ended);
    EXPECT_EQ(spy.stops, 1);
    EXPECT_EQ(controls.stickDirection, Vector3());
    console.TakeErrors();
}

TEST_F(ControlsTest, KeysAddUpAndOpposingKeysStopTheHero) {
    HandlerSpy spy;
    player.Add<KeyboardControls>().Init(spy);
    Hold(Key::W, true);
    Hold(Key::D, true);
    RunFrames(2);
    ASSERT_FALSE(spy.directions.empty());
    // W and D add up to (1, 0, 1), and dividing by the square root of 2 keeps the diagonal no
    // faster than a straight walk.
    ExpectNear(spy.directions.back(), {0.7071f, 0, 0.7071f});
    EXPECT_EQ(spy.stops, 0);

    Hold(Key::D, false);
    // W is still down from above, so adding S makes the sum zero.
    Hold(Key::S, true);
    RunFrames();
    // Counted after the first frame with the opposing keys, so the second frame shows that a zero
    // sum sends no direction, and that the stop is not repeated.
    const size_t sent = spy.directions.size();
    RunFrames();
    EXPECT_EQ(spy.directions.size(), sent) << "W and S cancel out";
    EXPECT_EQ(spy.stops, 1) << "a hero that was walking by the keys stops, once";
}

TEST_F(ControlsTest, TheArrowKeysSteerLikeTheLetters) {
    HandlerSpy spy;
    player.Add<KeyboardControls>().Init(spy);
    Hold(Key::Left, true);
    RunFrames();
    ASSERT_FALSE(spy.directions.empty());
    ExpectNear(spy.directions.back(), KeyboardControls::DirectionLeft);
    Hold(Key::Left, false);
    RunFrames(2);
    EXPECT_EQ(spy.stops, 1);
}

TEST_F(ControlsTest, AGroundPointCloseByStopsTheHeroAndAFarOneGivesAUnitDirection) {
    player.SetPosition({1, 0, 1});
    // The point lies about 0.14 from the hero at (1, 1), close enough to count as arrived.
    handler.OnMove(1.1f, 1.1f);
    EXPECT_EQ(navigation.stops, 1);
    EXPECT_FALSE(navigation.direction);
    // From (1, 1) to (4, 5) is (3, 4), of length 5, hence (0.6, 0.8).
    handler.OnMove(4, 5);
    ASSERT_TRUE(navigation.direction);
    ExpectNear(*navigation.direction, {0.6f, 0, 0.8f});
    // A direction loses its height but keeps its length, so the half speed of a light touch
    // survives.
    handler.OnMove(Vector3(0.2f, 3, 0.1f));
    ExpectNear(*navigation.direction, {0.2f, 0, 0.1f});
}

TEST_F(ControlsTest, AnInactiveHandlerOrADeadHeroIgnoresMovesAndStops) {
    handler.SetActive(false);
    handler.OnMove(Vector3(1, 0, 0));
    handler.OnStop();
    EXPECT_FALSE(navigation.direction);
    EXPECT_EQ(navigation.stops, 0);

    handler.SetActive(true);
    handler.OnMove(Vector3(1, 0, 0));
    hero->active = false;
    handler.OnStop();
    handler.OnMove(Vector3(0, 0, 1));
    // The direction given while the hero lived is still there: after death neither the stop nor
    // the new move gets through.
    ExpectNear(*navigation.direction, {1, 0, 0});
    EXPECT_EQ(navigation.stops, 0);

    // A handler with no agent at all ignores moves in the same way.
    NavMeshInputHandler notAHero(player, navigation, nullptr);
    notAHero.OnMove(Vector3(0, 0, 1));
    ExpectNear(*navigation.direction, {1, 0, 0});
}

TEST_F(ControlsTest, AHandlerWhoseNavigationHasGoneWithItsLevelIgnoresTheMouseLettingGo) {
    GameObject& body = GameObject::Create("Body");
    body.Add<Rigidbody>();
    auto& stageNavigation = body.Add<CcpNavigation>();
    NavMeshInputHandler previous(body, stageNavigation, hero);
    stageNavigation.Destroy();
    // Lets the removal go through, so the handler below is left holding a navigation that has
    // gone.
    RunFrames();
    previous.OnStop();
    previous.OnMove(Vector3(0, 0, 1));
    EXPECT_FALSE(body.Find<Navigation>());
}

TEST_F(ControlsTest, TheFixedStepHandlerPostsAPackedUnitDirectionOrAStop) {
    EventSpy events;
    // This handler measures from the agent's own position; the player object has not been moved
    // here.
    hero->pos.Set(1, 0, 1);
    EngineInputHandler posting(events, hero);
    posting.OnMove(4, 5);
    posting.OnMove(1.1f, 1.1f);
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].event, ClientEvent::Walk);
    EXPECT_EQ(events.events[0].toggle, 1);
    // Toggle 1 carries the packed direction and toggle 0 means stop, with no parameters. The
    // comparison needs a tolerance because packing drops low bits.
    const DVector3 sent = VectorUtils::UnpackFromInts2(events.events[0].params);
    EXPECT_NEAR(sent.x, 0.6, 1e-4);
    EXPECT_NEAR(sent.z, 0.8, 1e-4);
    EXPECT_EQ(events.events[1].toggle, 0);
    EXPECT_TRUE(events.events[1].params.empty());
}

class PointerControlsTest : public ControlsTest {
protected:
    PointerControlsTest() {
        Screen::SetSize(540, 960);
        eye.SetTag("MainCamera");
        eye.SetPosition({0, 10, 0});
        // Pitched by 90 degrees the camera looks straight down, so the screen's centre (270, 480)
        // falls on the ground's origin and the top of the screen lies towards +z.
        eye.SetLocalEulerAngles({90, 0, 0});
    }

    void Mouse(bool down, Vector2 at = {270, 480}) {
        // The move goes first, so the pointer is already in place when the button changes.
        Input::Push(MouseMoveEvent{at});
        Input::Push(MouseButtonEvent{at, down});
        RunFrames();
    }

    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    GameObject& ground = GameObject::Create("Ground");
    // One unit thick and centred at -0.5, the box has its top face at height 0.
    BoxCollider& groundBox = ground.Add<BoxCollider>(Vector3(40, 1, 40), Vector3(0, -0.5f, 0));
    HandlerSpy first;
    HandlerSpy second;
    InputHandler* current = &first;
    // Takes a function rather than a handler, so reassigning `current` is enough to imitate a new
    // level.
    PointerControls& pointer =
        GameObject::Create("Pointer").Add<PointerControls>(groundBox, [this] { return current; });
};

TEST_F(PointerControlsTest, HoldingTheButtonWalksToTheGroundUnderItAndLettingGoStops) {
    Mouse(true);
    ASSERT_FALSE(first.points.empty());
    ExpectNear(first.points.back(), {0, 0, 0});
    Mouse(false);
    RunFrames();
    EXPECT_EQ(first.stops, 1);
}

TEST_F(PointerControlsTest, TheMouseSteersTheHandlerOfEachNewLevel) {
    Mouse(true);
    Mouse(false);
    current = &second;
    Mouse(true, {270, 700});
    ASSERT_FALSE(second.points.empty());
    EXPECT_GT(second.points.back().z, 1) << "towards the top of the screen";
    const size_t oldPoints = first.points.size();
    Mouse(false);
    // The release reaches the handler now in force, and the old one receives nothing more.
    EXPECT_EQ(second.stops, 1);
    EXPECT_EQ(first.points.size(), oldPoints);
}

TEST_F(PointerControlsTest, APressOverTheInterfaceDoesNotMoveTheHero) {
    Widget& root = Canvas::Create("Root").GetWidget();
    root.AddChild("Panel").Add<Image>();
    Mouse(true);
    EXPECT_TRUE(first.points.empty());
}

/// Keeps the stick as the menus do in the game.
class StickHolder final : public IOnScreenStick {
public:
    // Registers itself as the game's stick provider; SceneStick has no stick to give until a test
    // stores one.
    StickHolder() { GameRegister::Set<IOnScreenStick>(*this); }
    Joystick* SceneStick() override { return stick.Get(); }

    Ref<Joystick> stick;
};

/// The scene's stick under the whole screen, as a chapter has it.
class PointerAndStickTest : public PointerControlsTest {
protected:
    Joystick& MakeStick() {
        Widget& root = Canvas::Create("Controls").GetWidget();
        Widget& area = root.AddChild("MovementStick", Anchoring::Fill());
        holder.stick = area.Add<Joystick>();
        return *holder.stick;
    }

    void Finger(TouchPhase phase, Vector2 at) {
        Input::Push(TouchEvent{1, phase, at});
        RunFrames();
    }

    // Must stand above `stick`, whose initialiser calls MakeStick, which writes into this holder.
    StickHolder holder;
    Joystick& stick = MakeStick();
    HandlerSpy fingers;
};

TEST_F(PointerAndStickTest, TheMouseWalksToTheGroundThroughTheStickWhileFingersStillHoldIt) {
    // Gives the pointer controls a frame to make the stick let the mouse through.
    RunFrames();
    player.Add<GuiControls>().Init(fingers);
    Mouse(true, {270, 700});
    EXPECT_FALSE(stick.IsHeld()) << "the mouse passes through the stick";
    ASSERT_FALSE(first.points.empty());
    EXPECT_GT(first.points.back().z, 1) << "towards the ground under the mouse";
    Mouse(false);

    Finger(TouchPhase::Began, {270, 300});
    Finger(TouchPhase::Moved, {370, 300});
    ASSERT_TRUE(stick.IsHeld());
    EXPECT_FALSE(fingers.directions.empty()) << "a finger steers with the stick";
    // Taken while the finger holds the stick, so any later change could come from the mouse alone.
    const size_t points = first.points.size();
    const int stops = first.stops;
    Mouse(true, {270, 700});
    Mouse(false);
    EXPECT_EQ(first.points.size(), points) << "the finger on the stick has the say";
    EXPECT_EQ(first.stops, stops) << "and the mouse does not stop it either";
    Finger(TouchPhase::Ended, {370, 300});
}

TEST_F(PointerAndStickTest, TheStickTakesTheMouseAgainWhenThePointerControlsGo) {
    RunFrames();
    EXPECT_FALSE(stick.takesMouse);
    pointer.Node().Destroy();
    // With the pointer controls gone the stick must accept the mouse again, or nothing would be
    // left to answer it.
    RunFrames();
    EXPECT_TRUE(stick.takesMouse) << "a race after the chapter steers its stick with the mouse";
    Mouse(true, {270, 300});
    EXPECT_TRUE(stick.IsHeld());
    Mouse(false);
}

TEST_F(ControlsTest, TheRouteArrowShowsOnlyForARealDeflectionAndFadesWhenReleased) {
    Widget& root = Canvas::Create("Root").GetWidget();
    auto& arrow = root.AddChild("Arrow").Add<Image>();
    // Starts invisible, so the first check can tell an arrow that never appeared from one that
    // faded.
    arrow.SetAlpha(0);
    auto& route = root.Node().Add<JoystickRoutePointer>(arrow);
    route.OnStickUpdate(0, 0, StickPhase::Began);
    RunFor(0.3);
    EXPECT_EQ(arrow.Alpha(), 0) << "a touch at the centre";
    route.OnStickUpdate(0.5f, 0, StickPhase::Moved);
    // Long enough for the fade to finish in either direction.
    RunFor(0.3);
    EXPECT_NEAR(arrow.Alpha(), 1, kEps);
    route.OnStickUpdate(0, 0, StickPhase::Ended);
    RunFor(0.3);
    EXPECT_NEAR(arrow.Alpha(), 0, kEps);
}

TEST(VectorUtilsTest, PackedVectorsKeepTwentyFourBitsOfEachNumber) {
    const DVector3 flat = VectorUtils::UnpackFromInts2(VectorUtils::PackToInts2(0.6, -0.8));
    EXPECT_NEAR(flat.x, 0.6, 1e-4);
    // The two-number form carries no height, so it unpacks as exactly 0.
    EXPECT_EQ(flat.y, 0);
    EXPECT_NEAR(flat.z, -0.8, 1e-4);
    // 1.5, -2 and 1000 need few binary digits and so fit in 24 bits without loss, which allows an
    // exact comparison.
    const DVector3 full = VectorUtils::UnpackFromInts3(VectorUtils::PackToInts3({1.5, -2, 1000}));
    EXPECT_EQ(full, DVector3(1.5, -2, 1000)) << "short binary fractions survive whole";
    // 0.1 has no finite binary form, so cutting it to 24 bits must change the double.
    EXPECT_NE(VectorUtils::UnpackFromInts2(VectorUtils::PackToInts2(0.1, 0)).x, 0.1);
}

TEST(NavMeshUtilsTest, APathIsAsLongAsItsCorners) {
    EXPECT_EQ(NavMeshUtils::GetPathLength({PathStatus::Complete, {{0, 0, 0}, {3, 0, 4}}}), 5);
    // The corners add up leg by leg: 5 for the 3-4-5 leg plus 2 gives 7, and a partial path is
    // measured like a complete one.
    EXPECT_EQ(NavMeshUtils::GetPathLength({PathStatus::Partial, {{0, 0, 0}, {3, 0, 4}, {3, 0, 6}}}), 7);
    // An invalid path counts as 0 even when it has corners, and so does a path with a single
    // corner.
    EXPECT_EQ(NavMeshUtils::GetPathLength({PathStatus::Invalid, {{0, 0, 0}, {3, 0, 4}}}), 0);
    EXPECT_EQ(NavMeshUtils::GetPathLength({PathStatus::Complete, {{1, 0, 1}}}), 0);
}

}  // namespace
}  // namespace zarn::battle
