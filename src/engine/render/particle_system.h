#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random_source.h"
#include "engine/render/renderer.h"

namespace zarn::inline engine {

struct AtlasRegion;

enum class ParticleLook { Glow, Puff, Sparkle, Square, Ring, Streak };

/// Where particles are born and which way they set off.
enum class EmitterShape {
    Sphere,  ///< Inside it, outwards.
    Cone,    ///< On a level disc, upwards within `spread`.
    Circle,  ///< On a level circle's rim, outwards.
};

/// A value that each particle draws for itself.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float min, float max) : min(min), max(max) {}

    float min, max;
};

/// One stream of particles. Lengths are in its object's units, and times are seconds.
struct ParticleSettings {
    float duration = 1;  ///< How long it emits. Pooled effects are taken back after this long.
    bool loop = false;
    bool playOnEnable = true;
    int burst = 0;   ///< Particles at the start of each round.
    float rate = 0;  ///< Particles a second.

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float spread = 25;  ///< Degrees.

    Spread lifetime = 0.5f;
    Spread speed;
    Vector3 velocity;  ///< Added to every particle for all its life, in the object's space.
    float gravity = 0;
    float drag = 0;   ///< Per second.
    float swirl = 0;  ///< Degrees a second about the emitter's up axis.

    ParticleLook look = ParticleLook::Glow;
    std::string sprite;  ///< A picture of the sprite table, in place of `look`.
    Spread size = 0.3f;
    float endScale = 1;                    ///< The size at death, as a share of the size at birth.
    Spread spin;                           ///< Degrees a second.
    std::vector<Color> colors = {kWhite};  ///< Each particle draws one.
    Color endTint = kWhite;  ///< Multiplies it by the time of death. Particles also fade out by themselves.
    float additive = 0;      ///< From 0, paint, to 1, pure light.
    bool flat = false;       ///< Lies in the emitter's level plane instead of facing the camera.

    bool worldSpace = true;  ///< Otherwise living particles move with the object.
    bool unscaledTime = false;
};

/// A particle as it looks now, in world units.
struct ParticleView {
    Vector3 position;
    Vector3 velocity;
    float size;
    float angle;  ///< Degrees.
    Color color;
};

/// Emits particles. Its timing does not depend on anything being drawn, and it has random numbers of its own.
/// `Play`, `Stop` and `Clear` reach the systems on its active descendants too.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// Starts a round; living particles go on. A loop that is already emitting is left alone.
    void Play();
    /// Ends the emission; living particles go on.
    void Stop();
    void Clear();

    /// From `Play` until the emission has ended and the last particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    float Duration() const { return settings.duration; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::vector<ParticleView> Particles() const;
    AtlasRegion Picture() const;
    Bounds WorldBounds() const override;

    ParticleSettings settings;
    /// Raised when it stops playing, but not by deactivation.
    Event<> stopped;
    bool destroyWhenStopped = false;
    bool seenByCameras = true;  ///< Off when a widget draws it.

private:
    /// The state at birth. Where it is later is worked out from its age, and only when someone looks.
    struct Particle {
        Vector3 emitterPosition;
        Quaternion emitterRotation;
        Vector3 start;
        Vector3 velocity;
        Color color;
        float size, angle, spin;
        float age, lifetime;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;
    void Submit(DrawList& list) const override;
    void Begin();
    void Advance(float deltaTime);
    void Emit(int count);
    ParticleView View(const Particle& particle) const;

    std::vector<Particle> particles_;
    RandomSource random_;
    float time_ = 0;
    float owed_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace zarn::inline engine
