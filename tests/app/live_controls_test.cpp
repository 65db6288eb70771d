/*
 * Drives the hero of a live level through keys, touch and mouse, and checks that a pause halts the
 * fight. Steering is judged by displacement: the player object's ground position is read before
 * and after each input, so the tests depend on the direction walked and not on an exact speed. The
 * pause test instead compares whole snapshots of positions and health.
 */
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

class LiveControlsTest : public LiveLevelFixture {
protected:
    /// How far the hero has gone while `steer` ran, along x and z.
    Vector2 Walked(const std::function<void()>& steer) {
        // The steering call runs its own frames and lets go before it returns; the further 0.3
        // seconds are part of the measured distance.
        const Vector3 from = Player().Position();
        steer();
        driver.RunFor(0.3);
        const Vector3 to = Player().Position();
        return {to.x - from.x, to.z - from.z};
    }

    /// The mouse button held over the ground `aside` metres to the hero's side, wherever the stick lies.
    void HoldMouseBeside(float aside) {
        // The screen point is worked out once, so the pointer stays put on the screen while the
        // hero walks.
        const Vector3 at = Camera::Main()->WorldToScreenPoint(Player().Position() + Vector3(aside, 0, 0));
        const Vector2 screen(at.x, at.y);
        // The pointer is moved there before the button goes down.
        Input::Push(MouseMoveEvent{screen});
        Input::Push(MouseButtonEvent{screen, true});
        driver.RunFor(kHold);
        Input::Push(MouseButtonEvent{screen, false});
    }

    /// Keys, a finger on the stick and the mouse on the ground, each in its own direction.
    void ExpectEverySteering() {
        const Vector2 keys = Walked([&] { Run("key W 0.8"); });
        EXPECT_GT(keys.y, kSome) << "W walks forward";
        const Vector2 finger = Walked([&] { HoldStick({80, 0}); });
        EXPECT_GT(finger.x, kSome) << "the stick pushed right walks right";
        const Vector2 mouse = Walked([&] { HoldMouseBeside(-3); });
        EXPECT_LT(mouse.x, -kSome) << "the mouse held on the ground to the left walks left";
        // Has to follow the mouse step: with no new input, any distance beyond the tolerance would
        // be walking that outlasted the release.
        const Vector2 stopped = Walked([] {});
        EXPECT_LT(std::abs(stopped.x) + std::abs(stopped.y), 0.2f) << "letting the mouse go stops the hero";
    }

    static constexpr float kSome = 0.5f;  ///< Metres.
    static constexpr double kHold = 0.8;  ///< Seconds.
};

TEST_F(LiveControlsTest, KeysStickAndMouseSteerTheHeroInTheFirstFightAndInTheStageAfterIt) {
    ExpectEverySteering();
    WinThisStage();
    // The next stage has a new hero object, so the large health given to the previous one has to
    // be set again.
    MakeHeroHardy();
    ExpectEverySteering();
}

TEST_F(LiveControlsTest, PausingFreezesTheHeroMonstersAndShotsAndResumingLetsThemGoOn) {
    battle::AiCreature& walker = Spawn(101, 5, -2);
    battle::AiCreature& flyer = Spawn(104, 6, 2);
    driver.RunFor(2.5);
    Run("key Escape\nuntil PauseMenu/Resume 5");
    const auto snapshot = [&] {
        std::vector<double> state = {Hero().pos.x, Hero().pos.z, static_cast<double>(Hero().hp.value)};
        for (const battle::AiCreature* monster : {&walker, &flyer}) {
            state.insert(state.end(), {monster->pos.x, monster->pos.z, static_cast<double>(monster->hp.value)});
        }
        // Missiles add two numbers each, so one that appears or vanishes changes the length and
        // fails the comparison as well.
        for (const battle::MissileBehaviour* missile : Scene::FindAllComponents<battle::MissileBehaviour>()) {
            const Vector3 at = missile->Node().Position();
            state.insert(state.end(), {at.x, at.z});
        }
        return state;
    };
    const std::vector<double> paused = snapshot();
    // Tries to walk during the pause; the hero's position in the snapshot must not change.
    Run("key W 1");
    driver.RunFor(2);
    EXPECT_EQ(snapshot(), paused) << "nothing moves, shoots or is hurt while paused";

    Run("tap PauseMenu/Resume");
    const battle::DVector3 walkerAt = walker.pos, flyerAt = flyer.pos;
    driver.RunFor(2);
    EXPECT_GT(walker.pos.Distance(walkerAt) + flyer.pos.Distance(flyerAt), 0.5) << "the monsters go on";
}

}  // namespace
}  // namespace zarn::test
