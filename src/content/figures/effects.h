#pragma once

#include "engine/render/particle_system.h"

// Stock particle effects. Each puts its main system on `object`, and any others on children, and returns the main one.
// They are sized for a figure, grow with the object's scale, and play when enabled unless made `OnDemand`.

namespace zarn::content {

// Played once. The main system lasts as long as the whole effect.
ParticleSystem& AddHitSpark(GameObject& object, Color color = Color::Hex(0xFFD84D));
ParticleSystem& AddPuff(GameObject& object, Color color = kWhite);
ParticleSystem& AddDust(GameObject& object, Color color = Color::Hex(0xFFF4E0));
/// About a metre in radius.
ParticleSystem& AddExplosion(GameObject& object, Color color = Color::Hex(0xFF8A2B));
/// A ring that spreads over the ground to a radius of one metre.
ParticleSystem& AddShockwave(GameObject& object, Color color = kWhite);
ParticleSystem& AddConfetti(GameObject& object);
ParticleSystem& AddPortalSwirl(GameObject& object, Color color = Color::Hex(0xB45CFF), float seconds = 1.2f);
/// Stars that rise around a figure: a heal, a level gained, a revival.
ParticleSystem& AddBlessing(GameObject& object, Color color = Color::Hex(0x7CFF8A));

// Looping.
ParticleSystem& AddSparkle(GameObject& object, Color color = Color::Hex(0xFFF2A8), float radius = 0.5f);
ParticleSystem& AddAura(GameObject& object, Color color, float radius = 0.7f);
ParticleSystem& AddFlame(GameObject& object, Color color = Color::Hex(0xFFB02E));

/// Makes an effect wait for `Play`.
ParticleSystem& OnDemand(ParticleSystem& effect);

}  // namespace zarn::content
