/*
 * Equips game objects with ready-made particle effects. Each Add function puts one main system on
 * the object itself and returns it, and the richer effects hang further systems on child objects
 * through AddLayer. One-shot effects use a burst, and where they have layers the main system is
 * the one that lasts longest, while the sparkle, aura and flame loop until something stops them.
 * OnDemand takes a finished effect and keeps all its systems quiet until they are played.
 */
#include "content/figures/effects.h"

namespace zarn::content {
namespace {

// Flat layers are raised by this much so that they don't coincide with the floor and flicker or
// vanish in it.
constexpr float kAboveGround = 0.06f;

// Each layer needs a child of its own, since the object itself carries the main system. The child
// also allows a separate height. The returned system lets callers set its sorting order.
ParticleSystem& AddLayer(GameObject& effect, std::string name, ParticleSettings settings, float height = 0) {
    GameObject& layer = effect.AddChild(std::move(name));
    layer.SetLocalPosition({0, height, 0});
    return layer.Add<ParticleSystem>(std::move(settings));
}

// A single particle whose lifetime equals the duration, so it fills the whole effect and swells to
// 1.4 times its size as it goes.
ParticleSettings Flash(Color color, float size, float seconds) {
    return {.duration = seconds,
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .endScale = 1.4f,
            .colors = {color.Lighter(0.5f)},
            .additive = 0.6f};
}

// The slowest spark has 60 percent of the given speed: 8 gives 4.8 to 8. Strong drag brakes them
// soon after the burst, so they stay near the hit. The duration equals the longest lifetime.
ParticleSettings Sparks(Color color, int count, float speed) {
    return {.duration = 0.35f,
            .burst = count,
            .lifetime = {0.2f, 0.35f},
            .speed = {speed * 0.6f, speed},
            .drag = 6,
            .look = ParticleLook::Streak,
            .size = {0.1f, 0.17f},
            .endScale = 0.3f,
            .colors = {color, color.Lighter(0.7f)},
            .additive = 0.15f};
}

// The radius is the one the ring reaches at the end of its life. The size is a diameter with a
// tenth added, divided by the growth that endScale multiplies back in. For a radius of 1.3 it
// starts at 2.2 * 1.3 / 4 = 0.715 and ends at 2.86.
ParticleSettings GroundRing(Color color, float radius, float seconds) {
    // Cancels out of the final size, so a change here only alters how small the ring starts.
    constexpr float kGrowth = 4;
    return {.duration = seconds,
            .burst = 1,
            .lifetime = seconds,
            .look = ParticleLook::Ring,
            .size = 2.2f * radius / kGrowth,
            .endScale = kGrowth,
            .colors = {color},
            .additive = 0.2f,
            .flat = true};
}

}  // namespace

// The star is gone after 0.16 s, while the sparks last up to 0.35 s. The sparks are returned, so
// waiting for the returned system covers both.
ParticleSystem& AddHitSpark(GameObject& object, Color color) {
    AddLayer(object, "Star",
             {.duration = 0.16f,
              .burst = 1,
              .lifetime = 0.16f,
              .look = ParticleLook::Sparkle,
              .size = 1.3f,
              .endScale = 1.3f,
              .colors = {color.Lighter(0.7f)},
              .additive = 0.2f});
    return object.Add<ParticleSystem>(Sparks(color, 9, 8));
}

// Gravity is negative here, so the puffs drift upwards while drag stops their outward rush.
ParticleSystem& AddPuff(GameObject& object, Color color) {
    return object.Add<ParticleSystem>(ParticleSettings{.duration = 0.6f,
                                                       .burst = 11,
                                                       .radius = 0.3f,
                                                       .lifetime = {0.4f, 0.6f},
                                                       .speed = {2, 4},
                                                       .gravity = -4,
                                                       .drag = 6,
                                                       .look = ParticleLook::Puff,
                                                       .size = {0.45f, 0.8f},
                                                       .endScale = 0.2f,
                                                       .colors = {color, color.Lighter(0.4f)}});
}

// The circle spreads the dust sideways, and the constant velocity adds a slow rise. Without
// gravity the dust fades out low above the ground.
ParticleSystem& AddDust(GameObject& object, Color color) {
    return object.Add<ParticleSystem>(ParticleSettings{.duration = 0.45f,
                                                       .burst = 7,
                                                       .shape = EmitterShape::Circle,
                                                       .radius = 0.2f,
                                                       .lifetime = {0.3f, 0.45f},
                                                       .speed = {1.5f, 2.8f},
                                                       .velocity = {0, 0.7f, 0},
                                                       .drag = 5,
                                                       .look = ParticleLook::Puff,
                                                       .size = {0.25f, 0.42f},
                                                       .endScale = 0.2f,
                                                       .colors = {color}});
}

// Five systems share the work: a ring on the floor, fire, a flash, sparks, and smoke on the object
// itself. Sorting orders make the overlap definite: fire over smoke, then flash and sparks over
// the fire.
ParticleSystem& AddExplosion(GameObject& object, Color color) {
    AddLayer(object, "Ring", GroundRing(color.Lighter(0.5f), 1.3f, 0.35f), kAboveGround);
    // Mixes the given colour with a fixed yellow and fades to a reddish tint, so that it looks
    // like fire in any colour.
    AddLayer(object, "Fire",
             {.duration = 0.45f,
              .burst = 12,
              .radius = 0.25f,
              .lifetime = {0.3f, 0.45f},
              .speed = {2.5f, 5},
              .gravity = -3,
              .drag = 7,
              .look = ParticleLook::Puff,
              .size = {0.6f, 1},
              .endScale = 0.2f,
              .colors = {color, color.Lighter(0.3f), Color::Hex(0xFFE066)},
              .endTint = Color::Hex(0xFF9080)},
             0.4f)
        .sortingOrder = 1;
    // Very short and large: it grows from 2.4 to 3.36 within 0.15 s and is gone before the fire
    // has spread.
    AddLayer(object, "Flash", Flash(color, 2.4f, 0.15f), 0.6f).sortingOrder = 2;
    // Ten sparks at 7.2 to 12, faster than those of a hit. The colour is lightened here and Sparks
    // lightens its second shade once more.
    AddLayer(object, "Sparks", Sparks(color.Lighter(0.4f), 10, 12), 0.4f).sortingOrder = 2;
    // The smoke is grey whatever colour is asked for. It lives up to 0.8 s, longer than every
    // layer, which makes it the right system to return. It keeps the default sorting order and so
    // stays behind the fire.
    return object.Add<ParticleSystem>(ParticleSettings{.duration = 0.8f,
                                                       .burst = 7,
                                                       .shape = EmitterShape::Cone,
                                                       .radius = 0.5f,
                                                       .spread = 60,
                                                       .lifetime = {0.55f, 0.8f},
                                                       .speed = {2, 4},
                                                       .gravity = -3,
                                                       .drag = 4,
                                                       .look = ParticleLook::Puff,
                                                       .size = {0.5f, 0.8f},
                                                       .endScale = 0.3f,
                                                       .colors = {Color::Hex(0x8C7F9E), Color::Hex(0xB0A6BD)}});
}

ParticleSystem& AddShockwave(GameObject& object, Color color) {
    ParticleSettings ring = GroundRing(color, 1, 0.4f);
    ring.velocity = kUp * 0.4f;  // Lifts it clear of the floor.
    return object.Add<ParticleSystem>(ring);
}

// Takes no colour, since the mix is part of the effect. Fast pieces shoot up in a cone, drag slows
// them early, and positive gravity brings them down. The longest lifetime matches the duration of
// 2.4 s.
ParticleSystem& AddConfetti(GameObject& object) {
    return object.Add<ParticleSystem>(
        ParticleSettings{.duration = 2.4f,
                         .burst = 70,
                         .shape = EmitterShape::Cone,
                         .radius = 0.2f,
                         .spread = 42,
                         .lifetime = {1.6f, 2.4f},
                         .speed = {6, 14},
                         .gravity = 6,
                         .drag = 2.8f,
                         .look = ParticleLook::Square,
                         .size = {0.16f, 0.26f},
                         .spin = {-500, 500},
                         .colors = {Color::Hex(0xFF4F7B), Color::Hex(0xFFD23F), Color::Hex(0x3DDC84),
                                    Color::Hex(0x38B6FF), Color::Hex(0xB45CFF), kWhite}});
}

// All three systems emit for the given time. A particle born at the very end still lives out its
// lifetime, so the last traces disappear up to half a second later.
ParticleSystem& AddPortalSwirl(GameObject& object, Color color, float seconds) {
    // The burst shows the pool at once instead of after the first interval. Five a second, each
    // living 0.45 s, means that about two overlap and the pool never blinks out. It shares its
    // height with the rings, so the lower sorting order is what keeps it beneath them.
    AddLayer(object, "Pool",
             {.duration = seconds,
              .burst = 1,
              .rate = 5,
              .lifetime = 0.45f,
              .look = ParticleLook::Streak,
              .size = 1.7f,
              .colors = {color.Darker(0.2f)},
              .flat = true},
             kAboveGround)
        .sortingOrder = -1;
    // Rings shrink from 2 to 0.2, which reads as a pull towards the centre. At four a second with
    // a life of 0.5 s, two are visible at a time.
    AddLayer(object, "Rings",
             {.duration = seconds,
              .burst = 1,
              .rate = 4,
              .lifetime = 0.5f,
              .look = ParticleLook::Ring,
              .size = 2,
              .endScale = 0.1f,
              .colors = {color.Lighter(0.35f)},
              .additive = 0.3f,
              .flat = true},
             kAboveGround);
    // The negative speed sends sparkles inwards from the circle, swirl bends their path and
    // negative gravity lifts them, which together make a rising spiral. About 15 are alive at
    // once: 36 a second for roughly 0.4 s.
    return object.Add<ParticleSystem>(ParticleSettings{.duration = seconds,
                                                       .rate = 36,
                                                       .shape = EmitterShape::Circle,
                                                       .radius = 0.8f,
                                                       .lifetime = {0.35f, 0.5f},
                                                       .speed = -1,
                                                       .gravity = -12,
                                                       .swirl = 420,
                                                       .look = ParticleLook::Sparkle,
                                                       .size = {0.25f, 0.45f},
                                                       .endScale = 0.3f,
                                                       .colors = {color, color.Lighter(0.7f)},
                                                       .additive = 0.2f});
}

// The sparkles have worldSpace off and so travel with whoever is blessed. The ring keeps
// GroundRing's setting, which leaves that field at its default. The speed range crosses zero, so
// some sparkles drift inwards and others outwards as they rise.
ParticleSystem& AddBlessing(GameObject& object, Color color) {
    AddLayer(object, "Ring", GroundRing(color, 1.1f, 0.5f), kAboveGround);
    return object.Add<ParticleSystem>(ParticleSettings{.duration = 1,
                                                       .burst = 18,
                                                       .shape = EmitterShape::Circle,
                                                       .radius = 0.65f,
                                                       .lifetime = {0.6f, 1},
                                                       .speed = {-0.2f, 0.3f},
                                                       .velocity = {0, 1.6f, 0},
                                                       .gravity = -2,
                                                       .swirl = 160,
                                                       .look = ParticleLook::Sparkle,
                                                       .size = {0.3f, 0.55f},
                                                       .endScale = 0.3f,
                                                       .colors = {color, color.Lighter(0.7f)},
                                                       .additive = 0.2f,
                                                       .worldSpace = false});
}

// Loops with no end of its own. Seven a second, each living about half a second, keeps only some
// four in view. Unlike the aura it leaves worldSpace at its default.
ParticleSystem& AddSparkle(GameObject& object, Color color, float radius) {
    return object.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                       .rate = 7,
                                                       .radius = radius,
                                                       .lifetime = {0.4f, 0.7f},
                                                       .velocity = {0, 0.3f, 0},
                                                       .look = ParticleLook::Sparkle,
                                                       .size = {0.25f, 0.45f},
                                                       .endScale = 0.1f,
                                                       .spin = {-90, 90},
                                                       .colors = {color, kWhite},
                                                       .additive = 0.25f});
}

// Both systems use the same radius and both turn worldSpace off, so the ring and the streaks stay
// together around an object that moves.
ParticleSystem& AddAura(GameObject& object, Color color, float radius) {
    // Each loop of 0.4 s releases one ring that lives 0.8 s, so two overlap and the pulse has no
    // gap. A ring starts at the full diameter and swells by a quarter: for a radius of 1, from 2
    // to 2.5.
    AddLayer(object, "Ring",
             {.duration = 0.4f,
              .loop = true,
              .burst = 1,
              .lifetime = 0.8f,
              .look = ParticleLook::Ring,
              .size = radius * 2,
              .endScale = 1.25f,
              .colors = {color.WithAlpha(0.8f)},
              .additive = 0.2f,
              .flat = true,
              .worldSpace = false},
             kAboveGround);
    // The streaks start on the circle and climb at 1.5 while swirling around it. With 14 a second
    // living 0.7 s on average, about ten are visible.
    return object.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                       .rate = 14,
                                                       .shape = EmitterShape::Circle,
                                                       .radius = radius,
                                                       .lifetime = {0.5f, 0.9f},
                                                       .velocity = {0, 1.5f, 0},
                                                       .swirl = 90,
                                                       .look = ParticleLook::Streak,
                                                       .size = {0.1f, 0.2f},
                                                       .endScale = 0.3f,
                                                       .colors = {color, color.Lighter(0.6f)},
                                                       .additive = 0.25f,
                                                       .worldSpace = false});
}

// The puffs hardly move by themselves; negative gravity draws them upwards, faster as they age.
// Shrinking to a tenth while they rise gives the flame its pointed tip, and the end tint reddens
// it there.
ParticleSystem& AddFlame(GameObject& object, Color color) {
    return object.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                       .rate = 24,
                                                       .radius = 0.16f,
                                                       .lifetime = {0.3f, 0.5f},
                                                       .speed = 0.2f,
                                                       .gravity = -8,
                                                       .look = ParticleLook::Puff,
                                                       .size = {0.3f, 0.5f},
                                                       .endScale = 0.1f,
                                                       .colors = {color, color.Lighter(0.35f)},
                                                       .endTint = Color::Hex(0xFF5A50),
                                                       .additive = 0.25f});
}

// Call it last, once the effect has all its layers, because it changes only the systems it finds
// at that moment. It returns the system it was given, so it can wrap a call such as
// OnDemand(AddPuff(object, color)).
ParticleSystem& OnDemand(ParticleSystem& effect) {
    for (ParticleSystem* system : effect.Node().FindAllInChildren<ParticleSystem>()) {
        // Has to come before the switch off and on below, or enabling the system again would start
        // it playing.
        system->settings.playOnEnable = false;
        system->SetEnabled(false);  // Silences one that has already begun.
        // Left enabled but idle, so that it is ready for a later request to play.
        system->SetEnabled(true);
    }
    return effect;
}

}  // namespace zarn::content
