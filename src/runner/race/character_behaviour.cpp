/*
 * Gives a racer its name plate, health, sounds and effects. Starting subscribes it to jumps and
 * takes the first restore point. A collision event brings only sound and an effect; health falls
 * separately through `DealDamage`, which also updates the plate and tells the race's mode when the
 * player has none left.
 */
#include "runner/race/character_behaviour.h"

#include "engine/audio/audio.h"
#include "engine/character/normal_movement.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/numbers/floats.h"
#include "foundation/timing/wait.h"
#include "runner/race/race_level_runner.h"

namespace zarn::runner {
namespace {

constexpr float kRivalVolume = 0.9f;
constexpr float kImpulsePerDamage = 20;
constexpr float kPlatePadding = 0.24f;

}  // namespace

CharacterBehaviour::CharacterBehaviour(TextRenderer& playerNameText, PlateRenderer& playerBackground)
    : playerNameText_(playerNameText), playerBackground_(playerBackground) {
    playerNameText.faceCamera = playerBackground.faceCamera = true;
}

void CharacterBehaviour::OnStarted() {
    Node().Get<NormalMovement>().jumpPerformed.Subscribe(this, &CharacterBehaviour::OnJump);
    RestorePosition = Node().Position();
    restorations = GameSettings::Current().RestorationsPerStage;
}

void CharacterBehaviour::SetTitle(const std::string& name, Color color) {
    playerNameText_->SetText(name);
    playerBackground_->color = color;
    // The plate follows the text's width, so it is set after the text: a name 1.5 wide gets a
    // plate 1.74 wide.
    playerBackground_->size.x = playerNameText_->Extent().x + kPlatePadding;
}

void CharacterBehaviour::OnCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.Node().Tag();
    const bool hard = Length(collision.relativeVelocity) >= SoundMinRelativeVelocity;
    // A trap sounds at any speed. Other objects need both a hard hit and a tag, so untagged ones
    // stay silent.
    if (tag == tags::kTrap) {
        PlaySound(TrapHit);
    } else if (hard && !tag.empty()) {
        PlaySound(tag == tags::kRubber ? "RubberHit" : "WallHit");
    }
    PlayEffect(hitFx, collision.point);
}

void CharacterBehaviour::OnJump(bool isBoosted, bool isUp) {
    if (jumpFx) jumpFx->Play();
    // `isUp` matters only for a boosted jump, where it tells a jump pad from a dash.
    PlaySound(!isBoosted ? "Jump" : isUp ? "Jumppad" : "Dash");
}

void CharacterBehaviour::DealDamage(const Collision& collision) {
    const float force = LengthSquared(collision.impulse) * Time::kPhysicsStep;
    if (collision.other.Node().Tag() != tags::kTrap || Floats::EqualsZero(force)) return;
    // The root undoes the squared impulse, and the fraction is dropped: a force of 2500 gives 50 /
    // 20 = 2.5, so 2 damage, and a force below 400 gives none.
    const int damage = TruncateToInt(std::sqrt(force) / kImpulsePerDamage);
    hp = std::max(0, hp - damage);
    // Only the player's fall reaches the mode; a rival at zero just shows an empty plate.
    if (hp == 0 && IsPlayer) {
        auto* runner = GameRegister::Find<RaceLevelRunner>();
        if (auto* mode = runner ? runner->Mode() : nullptr) mode->HandlePlayerFall();
    }
    playerBackground_->fill = static_cast<float>(hp) / kFullHealth;
    Console::LogWarning(Format("damage = {0}", damage));
}

void CharacterBehaviour::PlaySound(std::string_view key) const {
    Audio::PlayAt(key, Node().Position(), IsPlayer ? 1 : kRivalVolume);
}

void CharacterBehaviour::PlayEffect(const Template& effect, Vector3 point) const {
    if (!effect) return;
    // Created under the character's parent, so the effect stays at the point of contact instead of
    // moving along with the character.
    GameObject& object = effect.Instantiate(point, {}, Node().Parent());
    auto& particles = object.Get<ParticleSystem>();
    particles.Play();
    // Removes the object after one run of its particles, so that repeated hits do not pile up
    // objects in the scene.
    Wait::ForSeconds(particles.Duration(), {object, [&object] { object.Destroy(); }});
}

}  // namespace zarn::runner
