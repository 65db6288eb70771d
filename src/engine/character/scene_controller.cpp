/*
 * Runs the fixed step for platforms and characters, all platforms before any character. The lists
 * live in a Cast held by the engine, so objects can enlist without a controller at hand.
 * PhysicsStep drops dead entries, ticks the platforms, syncs physics, and then steps each active
 * character.
 */
#include "engine/character/scene_controller.h"

#include "engine/character/character_actor.h"
#include "engine/character/kinematic_platform.h"
#include "engine/character/normal_movement.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/time.h"

namespace zarn::inline engine {
namespace {

/// Platforms and characters may be made before their scene's controller is.
struct Cast : System {
    Ref<SceneController> running;
    std::vector<Ref<KinematicPlatform>> platforms;
    std::vector<Ref<CharacterActor>> actors;
};

}  // namespace

bool SceneController::IsSimulating() {
    return static_cast<bool>(Engine::Get<Cast>().running);
}

void SceneController::StartAutoSimulation() {
    Engine::Get<Cast>().running = this;
}

void SceneController::Enlist(CharacterActor& actor) {
    Engine::Get<Cast>().actors.emplace_back(actor);
}

void SceneController::Enlist(KinematicPlatform& platform) {
    Engine::Get<Cast>().platforms.emplace_back(platform);
}

void SceneController::PhysicsStep() {
    Cast& cast = Engine::Get<Cast>();
    // A controller that was not started, or was replaced by a later start, does nothing.
    if (cast.running != this) return;
    std::erase(cast.platforms, nullptr);
    std::erase(cast.actors, nullptr);

    // Iterates over a copy, because a tick may enlist or destroy others; the null test skips those
    // that died meanwhile.
    for (const auto& platform : std::vector(cast.platforms)) {
        if (platform && platform->IsEnabled()) Guarded([&] { platform->Tick(Time::kPhysicsStep); });
    }
    Engine::Get<Physics>().Sync();
    for (const auto& actor : std::vector(cast.actors)) {
        if (!actor || !actor->IsActiveAndEnabled()) continue;
        Guarded([&] {
            // Movement goes first, so the actor's step uses the velocity set in this same step.
            if (auto* movement = actor->Node().Find<NormalMovement>()) movement->Step(Time::kPhysicsStep);
            actor->Step(Time::kPhysicsStep);
        });
    }
}

}  // namespace zarn::inline engine
