/*
 * Runs particle effects and a trail over simulated time and checks how many particles live, where
 * they are and when the effect reports that it stopped. The fixture counts those reports for
 * systems made through its own Add, so a child's system added directly does not change the count.
 */
#include "engine/render/particle_system.h"

#include "engine/render/line_renderer.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

class ParticleTest : public test::EngineFixture {
protected:
    ParticleSystem& Add(ParticleSettings settings) {
        auto& system = object.Add<ParticleSystem>(std::move(settings));
        system.stopped.Subscribe(Owner::Forever(), [this] { ++stops; });
        return system;
    }

    GameObject& object = GameObject::Create("Effect");
    int stops = 0;
};

TEST_F(ParticleTest, StopsOnceWhenTheLastParticleDiesAndNotWhilePaused) {
    ParticleSystem& system = Add({.duration = 1, .rate = 20, .lifetime = 0.5f});
    RunFor(0.8);
    // Rate times lifetime: 20 * 0.5 = 10 are alive at once.
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    Time::SetScale(0);
    RunFor(3);
    Time::SetScale(1);
    // Scaled time is now 1.3 s: emission ended at 1 s, but the last particles live until about 1.5
    // s, so the stop is not reported yet.
    RunFor(0.5);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_EQ(stops, 0);
    RunFor(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndDeactivationIsSilent) {
    const ParticleSettings loop{.loop = true, .playOnEnable = false, .rate = 30};
    ParticleSystem& system = Add(loop);
    auto& child = object.AddChild("Sparks").Add<ParticleSystem>(loop);
    system.Play();
    RunFor(3);
    EXPECT_GT(child.ParticleCount(), 0);
    system.Stop();
    RunFor(0.6);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(stops, 1);

    system.Play();
    RunFor(0.2);
    // Deactivation drops the living particles without a report, and with playOnEnable off the
    // effect stays still when activated again.
    object.SetActive(false);
    object.SetActive(true);
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, ABurstStartsWhereTheEffectWasPlacedAndLeavesTheGamesRandomNumbersAlone) {
    // A copy of the shared source's state; equal next numbers at the end show that the effect drew
    // none from it.
    RandomSource untouched = RandomSource::Shared();
    ParticleSystem& system = Add({.burst = 1, .lifetime = 2, .velocity = {3, 0, 0}, .gravity = 2});
    system.destroyWhenStopped = true;
    // The burst leaves at the first frame, not when the component is added, so it starts here. The
    // later move to x = 50 must not carry the particle along.
    object.SetPosition({10, 0, 0});
    object.SetLocalScale(2);
    RunFrames();
    object.SetPosition({50, 0, 0});
    RunFor(1);
    // The scale of 2 applies to the motion too: 10 + 2 * 3 = 16 along x, and 2 * (2 / 2) = 2 down
    // after one second.
    EXPECT_LT(Distance(system.Particles().at(0).position, {16, -2, 0}), 0.01f);
    EXPECT_TRUE(system.WorldBounds().Contains({16, -2, 0}));
    EXPECT_EQ(RandomSource::Shared().Next(), untouched.Next());

    const Ref effect(object);
    RunFor(1.1);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleTest, ATrailIsAsLongAsItsRecentTravelAndStartsAfreshWhenReused) {
    auto& trail = object.Add<TrailRenderer>(RibbonStyle(), 0.5f);
    for (int frame = 0; frame < 90; ++frame) {
        object.Translate({0, 0, 0.1f});
        RunFrames();
    }
    EXPECT_EQ(trail.Points().front(), object.Position());
    // The object is at z = 9 after 90 frames, and the trail's 0.5 s covers the last 30 of them, or
    // 3 units.
    EXPECT_NEAR(trail.Points().back().z, 6, 0.01f);

    // Without a fresh start the ribbon would stretch from the old place to the new one.
    object.SetActive(false);
    object.SetActive(true);
    object.SetPosition({});
    RunFrames();
    EXPECT_EQ(trail.Points().size(), 1u);
}

}  // namespace
}  // namespace zarn
