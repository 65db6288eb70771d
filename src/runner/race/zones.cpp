/*
 * Reacts to colliders that enter or stay in a course's trigger volumes. Checkpoints write the
 * player's restore position, which the level runner later teleports to; exit zones pass finishes
 * and falls to the game mode; jump pads act on the character alone. Players and rivals are told
 * apart by their tags in the exit zones.
 */
#include "runner/race/zones.h"

#include "engine/character/normal_movement.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/timing/wait.h"
#include "runner/race/character_behaviour.h"
#include "runner/race/race_level_runner.h"

namespace zarn::runner {
namespace {

constexpr float kRivalRemovalDelay = 0.5f;

}  // namespace

// The runner is looked up when someone comes in: the zones may start before it, and must never hold an earlier
// round's runner.
void CheckpointZone::OnTriggerEnter(Collider& other) {
    Console::Log(Format("{0}.OnTriggerEnter: {1}", Node().Name(), other.Node().Name()));
    const auto* runner = GameRegister::Find<RaceLevelRunner>();
    GameObject* player = runner ? runner->Player() : nullptr;
    // Without a runner or a spawned player the pointer is null and differs from any collider's
    // object, so the test ends before it is used.
    if (player != &other.Node() || !player->Get<CharacterActor>().IsGrounded()) return;
    player->Get<CharacterBehaviour>().RestorePosition = player->Position();
}

void ExitZone::OnTriggerEnter(Collider& other) {
    auto* runner = GameRegister::Find<RaceLevelRunner>();
    GameModeController* mode = runner ? runner->Mode() : nullptr;
    // Before the run starts there is no mode, and after the game has ended late arrivals change
    // nothing.
    if (!mode || mode->GameEnded()) return;
    if (other.Node().Tag() == tags::kRival) {
        HandleRival(other.Node());
    } else if (other.Node().Tag() == tags::kPlayer) {
        zoneType_ == ExitZoneType::Finish ? mode->HandlePlayerFinish() : mode->HandlePlayerFall();
    }
}

void ExitZone::HandleRival(GameObject& rival) {
    // A replay's corrections can pull a rival out of a zone and back in.
    bool& isOut = rival.Get<CharacterBehaviour>().isOut;
    if (isOut) return;
    GameModeController& mode = *GameRegister::Get<RaceLevelRunner>().Mode();
    const bool finished = zoneType_ == ExitZoneType::Finish;
    // A fall that does not eliminate leaves the flag unset, so the same rival's next fall is
    // handled again.
    isOut = finished || mode.FallEliminates();

    if (finished || !GameSettings::Current().RestoreOnFall)
        Wait::ForSeconds(kRivalRemovalDelay, {rival, [&rival] { rival.Destroy(); }});
    finished ? mode.HandleRivalFinish() : mode.HandleRivalFall();
}

Vector3 JumpPad::Boost(Vector3 forward, Vector2 input) const {
    // Facing z with the stick at (0, 1), a multiplier of 2, a forward boost of 3 and an up boost
    // of 5, the result is (0, 5, 5).
    return Vector3(input.x, 0, input.y) * forwardMultiplier + forward * forwardBoost + kUp * upBoost;
}

void JumpPad::OnTriggerStay(Collider& other) {
    GameObject& character = other.Node();
    if (character.Tag() != tags::kRival && character.Tag() != tags::kPlayer) return;
    auto& actor = character.Get<CharacterActor>();
    // This runs again for as long as the character stays inside, so the ground test keeps the
    // boost from being added while it is in the air.
    if (!actor.IsGrounded() || !actor.WasStable()) return;

    auto& movement = character.Get<NormalMovement>();
    movement.Jump({.boosted = true, .isUp = upBoost > forwardBoost});
    actor.SetVelocity(actor.Velocity() + Boost(actor.Forward(), movement.MovementInput()));
}

}  // namespace zarn::runner
