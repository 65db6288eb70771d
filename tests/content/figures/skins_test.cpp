/*
 * Puts engine objects into a test scene, advances frames and then measures them. A crowd of thirty
 * runners is held against fractions of the render budgets, and an explosion is checked to stay
 * empty until played and to be empty again once its duration has passed.
 */
#include "content/figures/skins.h"

#include "content/figures/effects.h"
#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/support/engine_fixture.h"

namespace zarn::content {
namespace {

using FiguresTest = test::EngineFixture;

TEST_F(FiguresTest, AFullFieldOfRunnersLeavesRoomInTheBudgetForACourse) {
    RegisterSkins();
    GameObject::Create("Camera").Add<Camera>().Node().SetPosition({0, 1, -8});
    const auto names = SkinNames();
    // The index wraps around the names, so these may be fewer than 30 but must not be empty.
    for (size_t i = 0; i < 30; ++i) {
        const GameObject& runner =
            Templates::Get("RunnerPrefabs/Skins/" + std::string(names[i % names.size()])).Instantiate();
        runner.Get<Animator>().SetFloat("Speed", 5);
        EXPECT_NE(runner.FindDescendant(joints::kRightHand), nullptr);
    }
    RunFrames(10);
    const RenderStats stats = RenderSystem::Get().Measure();
    EXPECT_LT(stats.drawCalls, RenderStats::kDrawCallBudget / 8);
    EXPECT_GT(stats.triangles, 30 * 300);
    EXPECT_LT(stats.triangles, RenderStats::kTriangleBudget * 3 / 4);
}

TEST_F(FiguresTest, AnEffectOnDemandWaitsThenEndsWithinItsDuration) {
    GameObject& object = GameObject::Create("Explosion");
    ParticleSystem& effect = OnDemand(AddExplosion(object));
    const auto layers = object.FindAllInChildren<ParticleSystem>();
    // ParticleCount itself is the predicate: a layer counts as alive while its number isn't zero.
    const auto alive = [&] { return std::ranges::count_if(layers, &ParticleSystem::ParticleCount); };
    RunFrames(2);
    EXPECT_EQ(alive(), 0);
    effect.Play();
    RunFrames();
    EXPECT_EQ(alive(), std::ssize(layers));
    RunFor(effect.Duration());
    EXPECT_EQ(alive(), 0);
}

}  // namespace
}  // namespace zarn::content
