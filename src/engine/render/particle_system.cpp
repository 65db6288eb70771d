/*
 * Keeps each particle as its state at birth plus an age, so that a frame only ages the list, while
 * position, size and colour are worked out on demand by one const function that drawing and
 * Particles share. Begin arms a round, LateUpdate advances it and raises stopped once emission is
 * over and the list is empty. Particles are appended and erased in order, so the front one is the
 * oldest.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_atlas.h"
#include "engine/widgets/sprites.h"

namespace zarn::inline engine {
namespace {

constexpr int kMaxParticles = 300;
constexpr float kFadeOutShare = 0.35f;  // Of a particle's life.
constexpr float kPopInShare = 0.1f;
constexpr float kStreakSeconds = 0.05f;  // A streak is as long as its travel in this time.

/// Seeds that differ between systems without drawing on the game's random numbers.
uint64_t NextSeed() {
    static RandomSource seeds(1);
    return seeds.Next();
}

float Draw(RandomSource& random, Spread spread) {
    return random.Range(spread.min, spread.max);
}

/// A start point and a direction.
Ray DrawStart(RandomSource& random, const ParticleSettings& settings) {
    const Vector3 level = Euler(0, random.Range(0.f, 360.f), 0) * kForward;
    switch (settings.shape) {
        case EmitterShape::Sphere: {
            const Vector3 direction = random.OnUnitSphere();
            // The cube root spreads births evenly through the volume: a drawn 0.125 gives half the
            // radius, within which lies an eighth of the ball.
            return {direction * settings.radius * std::cbrt(random.Value()), direction};
        }
        case EmitterShape::Cone: {
            // The square root does the same for a disc's area. The tilt grows with it, so a drawn
            // 0.25 starts halfway out and, with a spread of 25, leans 12.5 degrees.
            const float outward = std::sqrt(random.Value());
            const float tilt = settings.spread * outward * kDegToRad;
            return {level * settings.radius * outward, kUp * std::cos(tilt) + level * std::sin(tilt)};
        }
        case EmitterShape::Circle: return {level * settings.radius, level};
    }
    return {};
}

float ScaleOf(const GameObject& object) {
    return std::abs(object.WorldScale().x);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)), random_(NextSeed()) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Node().FindAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Node().FindAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    // playing_ stays set, so the next LateUpdate finds the list empty and, if emission is over,
    // raises stopped.
    for (ParticleSystem* system : Node().FindAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    particles_.clear();
    playing_ = emitting_ = false;
}

// The burst waits for the end of the frame's updates, by when the effect has been put in its place.
void ParticleSystem::Begin() {
    if (emitting_ && settings.loop) return;
    playing_ = emitting_ = burstDue_ = true;
    time_ = 0;
}

void ParticleSystem::LateUpdate() {
    if (!playing_) return;
    Advance(settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    if (emitting_ || !particles_.empty()) return;
    playing_ = false;
    stopped.Emit();
    // A handler of stopped may have called Play, which sets playing_ again, and then the object
    // must live on.
    if (destroyWhenStopped && !playing_) Node().Destroy();
}

void ParticleSystem::Advance(float deltaTime) {
    // Ageing comes before emission, so that new particles are seen at age 0 in their first frame.
    for (Particle& particle : particles_) particle.age += deltaTime;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    if (std::exchange(burstDue_, false)) Emit(settings.burst);
    // The fraction of a particle carries over: a rate of 30 at 60 frames a second owes 0.5 a frame
    // and so emits one every second frame.
    owed_ += settings.rate * deltaTime;
    Emit(TruncateToInt(owed_));
    owed_ -= std::trunc(owed_);

    time_ += deltaTime;
    if (time_ < settings.duration) return;
    // Keeps the overshoot, so rounds do not drift. A loop sets the burst for the next frame, and
    // anything else stops emitting here.
    time_ -= settings.duration;
    emitting_ = burstDue_ = settings.loop;
}

void ParticleSystem::Emit(int count) {
    const bool upright = settings.look == ParticleLook::Puff || !settings.sprite.empty();
    const int colorCount = static_cast<int>(settings.colors.size());
    // Beyond the cap births are dropped, not put off, since owed_ is settled either way.
    for (int i = 0; i < count && ParticleCount() < kMaxParticles; ++i) {
        const Ray start = DrawStart(random_, settings);
        particles_.push_back({.emitterPosition = Node().Position(),
                              .emitterRotation = Node().Rotation(),
                              .start = start.origin,
                              .velocity = start.direction * Draw(random_, settings.speed),
                              .color = colorCount > 0 ? settings.colors[random_.Range(0, colorCount)] : kWhite,
                              .size = Draw(random_, settings.size),
                              .angle = upright ? 0 : random_.Range(0.f, 360.f),
                              .spin = Draw(random_, settings.spin),
                              .age = 0,
                              .lifetime = Draw(random_, settings.lifetime)});
    }
}

ParticleView ParticleSystem::View(const Particle& particle) const {
    const float age = particle.age, drag = settings.drag;
    // Starting speed decays by this factor, and the two values below are its first and second
    // integrals over age. With a drag of 2 at age 1, kept is 0.14, coasted 0.43 and fallen 0.28;
    // without drag they would be 1, 1 and 0.5.
    const float kept = std::exp(-drag * age);
    // How far a unit of starting speed, and a unit of gravity, have carried it against the drag.
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

    // In world space the pose at birth holds, so that particles stay behind a moving emitter,
    // though the scale is read from the object as it is now.
    const Vector3 origin = settings.worldSpace ? particle.emitterPosition : Node().Position();
    const Quaternion emitter = settings.worldSpace ? particle.emitterRotation : Node().Rotation();
    const Quaternion frame = settings.swirl != 0 ? emitter * AngleAxis(settings.swirl * age, kUp) : emitter;
    const Vector3 offset = frame * (particle.start + particle.velocity * coasted + settings.velocity * age);
    const Vector3 velocity = frame * (particle.velocity * kept + settings.velocity);

    const float life = particle.lifetime > 0 ? age / particle.lifetime : 1;
    // Growth starts fast and shrinking starts slowly: at half of life the first has gone 0.75 of
    // the way to endScale, the second 0.25.
    const float growth = settings.endScale > 1 ? 1 - (1 - life) * (1 - life) : life * life;
    const float pop = Lerp(0.5f, 1.f, life / kPopInShare);
    Color tinted = particle.color * Lerp(kWhite, settings.endTint, life) * color;
    // Full opacity lasts until 0.65 of life; at 0.825 half of it is left.
    tinted.a *= Clamp01((1 - life) / kFadeOutShare);
    const float scale = ScaleOf(Node());
    return {.position = origin + (offset - kUp * settings.gravity * fallen) * scale,
            .velocity = (velocity - kUp * settings.gravity * coasted) * scale,
            .size = particle.size * Lerp(1.f, settings.endScale, growth) * pop * scale,
            .angle = particle.angle + particle.spin * age,
            .color = tinted};
}

std::vector<ParticleView> ParticleSystem::Particles() const {
    std::vector<ParticleView> views;
    views.reserve(particles_.size());
    for (const Particle& particle : particles_) views.push_back(View(particle));
    return views;
}

AtlasRegion ParticleSystem::Picture() const {
    if (!settings.sprite.empty()) return Sprites::Picture(settings.sprite);
    return {&EffectAtlas::GetTexture(), EffectAtlas::Uv(settings.look)};
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{Node().Position(), Node().Position()};
    // The oldest particle's birthplace stretches the box over the trail of an emitter that has
    // moved on.
    if (settings.worldSpace && !particles_.empty()) bounds.Include(particles_.front().emitterPosition);
    const float life = settings.lifetime.max;
    const float speed =
        std::max(std::abs(settings.speed.min), std::abs(settings.speed.max)) + Length(settings.velocity);
    // Leaves out drag, which only shortens the way. A speed of 4 and a gravity of 10 over 1 second
    // give 4 + 5 = 9, plus radius and size.
    const float reach = settings.radius + (speed + std::abs(settings.gravity) * life / 2) * life +
                        settings.size.max * std::max(settings.endScale, 1.f);
    return Bounds::Around(bounds.Center(), bounds.Size() + 2 * reach * ScaleOf(Node()));
}

void ParticleSystem::Submit(DrawList& list) const {
    if (particles_.empty() || !seenByCameras) return;
    const DrawList::View& view = list.GetView();
    const AtlasRegion picture = Picture();
    list.BeginQuads(*this, *picture.texture, DrawList::QuadLayer::Effects);
    for (const Particle& particle : particles_) {
        const ParticleView seen = View(particle);
        const auto [right, up] =
            settings.flat ? DrawList::View::Facing{Node().Right(), Node().Forward()} : view.FacingAt(seen.position);
        Vector2 heading(std::cos(seen.angle * kDegToRad), std::sin(seen.angle * kDegToRad));
        float length = seen.size;
        if (settings.look == ParticleLook::Streak) {
            const Vector2 travel(glm::dot(seen.velocity, right), glm::dot(seen.velocity, up));
            // A streak that stands still, or flies straight at the eye, has no heading here and
            // keeps its own angle.
            if (Normalized(travel) != Vector2(0)) heading = Normalized(travel);
            length += Length(travel) * kStreakSeconds;
        }
        const Vector3 x = (right * heading.x + up * heading.y) * length / 2.f;
        const Vector3 y = (up * heading.x - right * heading.y) * seen.size / 2.f;
        // Nearer by its radius, like the front of a ball, so that the ground does not slice through it.
        const Vector3 toEye = view.orthographic ? -view.forward : Normalized(view.position - seen.position);
        const Vector3 p = settings.flat ? seen.position : seen.position + toEye * seen.size / 2.f;
        list.AddQuad({p - x - y, p + x - y, p + x + y, p - x + y}, picture.uv, seen.color, settings.additive);
    }
}

}  // namespace zarn::inline engine
