/*
 * Pushes raw device events into the input queue and checks what the game sees in the frames after.
 * Events wait until a frame runs and are then folded into per-frame states, so several in one
 * frame can't hide one another. Mouse and finger input come out as the same kind of touch.
 */
#include "engine/platform/input.h"

#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using InputTest = EngineFixture;

TEST_F(InputTest, AKeyTappedWithinOneFrameIsSeenPressedAndThenReleased) {
    Input::Push(KeyEvent{Key::Space, true});
    Input::Push(KeyEvent{Key::Space, false});
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    // The release came in the same frame as the press, but is held over to this one so that the
    // tap can be seen.
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::Space));
    EXPECT_FALSE(Input::WasPressed(Key::Space) || Input::IsHeld(Key::Space));
}

TEST_F(InputTest, AKeyRepeatTypesButDoesNotPress) {
    for (int i = 0; i < 2; ++i) {
        // A second press without a release between is how a repeat arrives.
        Input::Push(KeyEvent{Key::Backspace, true});
        RunFrames();
        EXPECT_TRUE(Input::WasTyped(Key::Backspace));
        EXPECT_EQ(Input::WasPressed(Key::Backspace), i == 0);
    }
}

TEST_F(InputTest, AMouseDragIsATouchThatBeginsWhereTheButtonWentDown) {
    Input::Push(MouseMoveEvent{{1, 1}});
    Input::Push(MouseButtonEvent{{10, 10}, true});
    Input::Push(MouseMoveEvent{{15, 10}});
    Input::Push(MouseMoveEvent{{20, 30}});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // The drag had already reached (20, 30), but the touch begins at the button's place. The two
    // moves come out in the next frame as one delta of (10, 20).
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));

    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(10, 20));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);

    Input::Push(MouseButtonEvent{{20, 30}, false});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Input::Push(KeyEvent{Key::W, true});
    Input::Push(PadStickEvent{PadStick::Left, {1, 0}});
    Input::Push(TouchEvent{3, TouchPhase::Began, {5, 5}});
    Input::Push(MouseButtonEvent{{9, 9}, true});
    RunFrames();
    // The key and the stick together would make (1, 1), which is scaled to length 1, so x is 1 /
    // √2.
    EXPECT_NEAR(Input::MovementAxes().x, 0.707f, 0.001f);

    Input::Push(FocusLostEvent{});
    RunFrames();
    EXPECT_EQ(Input::MovementAxes(), Vector2(0, 0));
    // The finger and the mouse each stay listed for this frame, canceled rather than ended, so
    // that a listener can tell it from a tap.
    ASSERT_EQ(Input::Touches().size(), 2u);
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace zarn::test
