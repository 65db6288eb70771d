/*
 * Registers the effects that the race looks up by name, and animates the course's small
 * components. They read state that others own, such as a belt's shift, a platform's timer or a
 * node's position, and write just to materials, overlays, scales and rotations.
 */
#include "content/race/race_props.h"

#include "content/figures/effects.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "runner/race/character_behaviour.h"

namespace zarn::content {

void RegisterRaceEffects() {
    Templates::Register(std::string(kBumpEffect), [](GameObject& effect) { OnDemand(AddDust(effect)); });
    Templates::Register(std::string(kConfettiEffect),
                        [](GameObject& effect) { AddConfetti(effect).destroyWhenStopped = true; });
    Templates::Register(std::string(kSplashEffect), [](GameObject& effect) {
        effect.SetLocalScale(2);
        AddShockwave(effect.AddChild("Ripple"));
        AddPuff(effect).destroyWhenStopped = true;
    });
}

void ScrollingSurface::Update() {
    // The shift is per physics step, so dividing gives units per second: 0.06 in a step of 0.02
    // seconds is 3.
    const float speed = belt_ ? glm::dot(belt_->SurfaceShift(), Node().Forward()) / Time::kPhysicsStep : speed_;
    Material& material = renderer_->OwnMaterial();
    material.textureOffset.y =
        Repeat(material.textureOffset.y - speed * material.textureScale.y * Time::DeltaTime(), 1);
}

void VanishWarning::Update() {
    constexpr float kWarningSeconds = 1, kBlinksPerSecond = 4;
    const float left = platform_->visibilityAction.TimeToToggle();
    // The overlay's alpha swings between 0.2 and 0.7. Outside the last second it is 0, which also
    // clears the blink after a toggle.
    const float blink = left < kWarningSeconds ? 0.45f + 0.25f * std::cos(left * kBlinksPerSecond * 2 * kPi) : 0;
    for (MeshRenderer* renderer : renderers_) renderer->overlay = Color::Hex(0xFF3B4E, blink);
}

void Wobble::Squash(float amount) {
    amount_ = amount;
    age_ = 0;
}

void Wobble::Update() {
    constexpr float kSeconds = 0.6f, kFrequency = 24, kDamping = 8;
    if (age_ > kSeconds) return;
    age_ += Time::DeltaTime();
    // The last frame uses exactly 0, so that the model ends at its full scale before the early
    // return takes over.
    const float squash = age_ > kSeconds ? 0 : amount_ * std::cos(age_ * kFrequency) * std::exp(-age_ * kDamping);
    model_->SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
}

void Rolling::LateUpdate() {
    // Taken from the position itself, not summed up, so no error builds up: a path of 2 * pi *
    // radius is one turn.
    Node().SetLocalEulerAngles({Node().Position().z / radius_ * kRadToDeg, 0, 0});
}

UprightShadow::UprightShadow(float size) : shadow_(Node().AddChild("Shadow")) {
    shadow_->Add<BlobShadow>(ShadowShape{.size = Vector2(size), .height = 0.2f, .offset = -kUp * size / 2.f});
}

void ZoneEffect::OnTriggerEnter(Collider& other) {
    const auto* character = other.Node().Find<runner::CharacterBehaviour>();
    if (!character) return;
    effect.Instantiate(other.Node().Position(), {});
    if (character->IsPlayer) Audio::Play(sound);
}

}  // namespace zarn::content
