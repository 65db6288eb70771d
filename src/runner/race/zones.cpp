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

void CheckpointZone::OnStarted() {
    player_ = GameRegister::Get<RaceLevelRunner>().Player();
}

void CheckpointZone::OnTriggerEnter(Collider& other) {
    Console::Log(Format("{0}.OnTriggerEnter: {1}", Node().Name(), other.Node().Name()));
    if (player_ != &other.Node() || !player_->Get<CharacterActor>().IsGrounded()) return;
    player_->Get<CharacterBehaviour>().RestorePosition = player_->Position();
}

void ExitZone::OnStarted() {
    runner_ = GameRegister::Get<RaceLevelRunner>();
}

void ExitZone::OnTriggerEnter(Collider& other) {
    GameModeController* mode = runner_ ? runner_->Mode() : nullptr;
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
    GameModeController& mode = *runner_->Mode();
    const bool finished = zoneType_ == ExitZoneType::Finish;
    isOut = finished || mode.FallEliminates();

    if (finished || !GameSettings::Current().RestoreOnFall)
        Wait::ForSeconds(kRivalRemovalDelay, {rival, [&rival] { rival.Destroy(); }});
    finished ? mode.HandleRivalFinish() : mode.HandleRivalFall();
}

Vector3 JumpPad::Boost(Vector3 forward, Vector2 input) const {
    return Vector3(input.x, 0, input.y) * forwardMultiplier + forward * forwardBoost + kUp * upBoost;
}

void JumpPad::OnTriggerStay(Collider& other) {
    GameObject& character = other.Node();
    if (character.Tag() != tags::kRival && character.Tag() != tags::kPlayer) return;
    auto& actor = character.Get<CharacterActor>();
    if (!actor.IsGrounded() || !actor.WasStable()) return;

    auto& movement = character.Get<NormalMovement>();
    movement.Jump({.boosted = true, .isUp = upBoost > forwardBoost});
    actor.SetVelocity(actor.Velocity() + Boost(actor.Forward(), movement.MovementInput()));
}

}  // namespace zarn::runner
