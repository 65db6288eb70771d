/*
 * Checks how dragging turns a figure's pivot and how letting go brings it back to the front. The
 * fixture sets up a pivot under an anchor and hands the anchor to the camera before the first
 * frames run; the tests then call the drag handlers directly and read the pivot's yaw. A drag
 * counts only between DragBegun and DrugEnd, and the turn back needs frames to run.
 */
#include "ui/hero/character_camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using ui::CharacterCamera;

class CharacterCameraTest : public EngineFixture {
protected:
    CharacterCameraTest() {
        // One canvas unit a pixel, so that a drag of 2 pixels turns by a degree.
        Screen::SetSize(1080, 1920);
        GameObject& anchor = GameObject::Create("DisplayAnchor");
        pivot = &anchor.AddChild("Pivot");
        turner = &GameObject::Create("HeroView").Add<CharacterCamera>();
        turner->displayAnchor = anchor;
        RunFrames();
    }

    float Yaw() const { return pivot->LocalEulerAngles().y; }

    GameObject* pivot = nullptr;
    CharacterCamera* turner = nullptr;
};

TEST(CharacterCameraTurnBackTest, TakesTheShorterWayToTheFront) {
    // The turn is added to the yaw: 190 + 170 reaches 360, while 170 - 170 reaches 0. The tie at
    // 180 goes back, not on.
    const std::pair<float, float> cases[] = {{190, 170}, {170, -170}, {0, 0}, {359, 1}, {180, -180}, {90, -90}};
    for (const auto& [yaw, turn] : cases) EXPECT_FLOAT_EQ(CharacterCamera::TurnBackDegrees(yaw), turn) << yaw;
}

TEST_F(CharacterCameraTest, ADragTurnsTheFigureOnlyWhileRotating) {
    turner->OnDrag(-100);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
    turner->DragBegun();
    turner->OnDrag(-100);
    EXPECT_NEAR(Yaw(), 50, 1e-3);
    // Drags add up and run against the sign of the yaw: -100 pixels gave 50 degrees, and 40 more
    // take off 20.
    turner->OnDrag(40);
    EXPECT_NEAR(Yaw(), 30, 1e-3);
}

TEST_F(CharacterCameraTest, LettingGoTurnsTheFigureBackTheShorterWayInASecond) {
    for (const float yaw : {190.f, 170.f}) {
        turner->DragBegun();
        turner->OnDrag(-2 * yaw);
        ASSERT_NEAR(Yaw(), yaw, 1e-2);
        turner->DrugEnd();
        turner->OnDrag(-50);  // No longer rotating.
        RunFor(0.5);
        const float halfway = Yaw();
        if (yaw > 180) {
            EXPECT_GT(halfway, yaw) << "turns on towards 360";
        } else {
            EXPECT_LT(halfway, yaw) << "turns back towards 0";
        }
        RunFor(0.6);
        // The front is reached from either side, so a yaw just under 360 counts as near 0 too.
        EXPECT_NEAR(std::min(Yaw(), 360 - Yaw()), 0, 0.05f) << yaw;
    }
}

TEST_F(CharacterCameraTest, ANewDragStopsTheTurnBack) {
    turner->DragBegun();
    turner->OnDrag(-200);
    turner->DrugEnd();
    RunFor(0.3);
    turner->DragBegun();
    const float held = Yaw();
    RunFor(1);
    EXPECT_NEAR(Yaw(), held, 1e-3);
    // Guards the check above: had the figure already been back at the front, standing still would
    // prove nothing.
    EXPECT_GT(held, 1);
}

}  // namespace
}  // namespace zarn::test
