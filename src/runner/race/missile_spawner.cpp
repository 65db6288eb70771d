/*
 * Fires missiles from a cannon and removes them when their time is up. A shot starts in
 * CreateMissile, may wait for the firing animation, and ends in Shoot, which asks an optional
 * selector for the template and gives the missile its motion and lifetime. The auto shooter calls
 * CreateMissile on a timer. Random choices come from seeded generators, so adding, dropping or
 * reordering draws changes the shots that follow.
 */
#include "runner/race/missile_spawner.h"

#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/numbers/floats.h"

namespace zarn::runner {
namespace {

constexpr float kSlowestSpin = 2;
constexpr float kFastestSpin = 7;

}  // namespace

void MissileSelector::OnStarted() {
    rnd_ = Random(seed);
    // Starts past the end, so that the first pick in turn wraps to 0: with three templates the
    // order is 0, 1, 2, 0.
    index_ = static_cast<int>(missilePrefabs.size());
}

Template MissileSelector::GetNextMissile() {
    const auto count = static_cast<int>(missilePrefabs.size());
    if (count == 0) {
        Console::LogError(Format("Missile Selector (null): missilePrefabs.Count ({0}) must be greater than 0!", count));
        return {};
    }
    index_ = useRandomSelect ? rnd_.NextInt(count) : index_ + 1 < count ? index_ + 1 : 0;
    return missilePrefabs[index_];
}

void MissileSpawner::OnStarted() {
    // Taken once: turning the barrel later does not change the direction of its shots.
    shotDirection_ = barrelPoint_->Forward();
    rnd_ = Random(seed);
    particleSystem_ = Node().FindInChildren<ParticleSystem>();
    animation_ = Node().FindInChildren<Animator>();
    missileSelector_ = Node().Find<MissileSelector>();
}

void MissileSpawner::CreateMissile() {
    if (!animation_ || animationDelay < Floats::Epsilon) return Shoot();
    StartRoutine(ShootAfterAnimation());
}

Routine MissileSpawner::ShootAfterAnimation() {
    animation_->Play(kFireClip);
    co_await Seconds(animationDelay);
    Shoot();
}

void MissileSpawner::Shoot() {
    // An empty pick leaves the previous template in use, and a successful one replaces it for
    // later shots too.
    if (Template picked = missileSelector_ ? missileSelector_->GetNextMissile() : Template()) missilePrefab = picked;
    GameObject& missile = missilePrefab.Instantiate(barrelPoint_.Get());
    auto& body = missile.Get<Rigidbody>();
    body.velocity = (useRandomDirection ? RandomizeDirection() : shotDirection_) * missileSpeed;
    if (useRandomRotation) missile.SetRotation(Euler(DrawVector(0, 360)));
    // Each component lies between 2 and 7, so the whole spin is between about 3.5 and 12.1.
    if (useRandomAngularVelocity) body.angularVelocity = DrawVector(kSlowestSpin, kFastestSpin);
    body.useGravity = useGravity;
    missile.Get<MissileAutoDestroy>().Lifetime = missileLifetime;

    if (particleSystem_) particleSystem_->Play();
    Audio::PlayAt(shootSoundKey, barrelPoint_->Position());
}

Vector3 MissileSpawner::RandomizeDirection() {
    if (angleFluctuation < Floats::Epsilon) return shotDirection_;
    // The cross product gives an axis at right angles to the shot. Turning about it tilts the shot
    // by the full angle, and the random vector only decides to which side.
    return AngleAxis(angleFluctuation, Normalized(glm::cross(shotDirection_, rnd_.NextUnitVector()))) * shotDirection_;
}

Vector3 MissileSpawner::DrawVector(float min, float max) {
    // Braces draw from left to right.
    return Vector3{rnd_.NextFloat(min, max), rnd_.NextFloat(min, max), rnd_.NextFloat(min, max)};
}

Routine MissileAutoShooter::Fire() {
    auto& spawner = Node().Get<MissileSpawner>();
    // A random first wait keeps cannons with different seeds from firing in step. The draw uses
    // the cannon's own generator. A period of 5 waits 1 to 5 seconds; one of 0.5 waits 1 to 2, as
    // the upper bound never drops below 2.
    co_await Seconds(spawner.Generator().NextFloat(1, std::max(2.f, spawnPeriod)));
    while (shots > 0) {
        --shots;
        spawner.CreateMissile();
        if (!Trim(soundOnShoot).empty()) Audio::PlayAt(soundOnShoot, Node().Position());
        co_await Seconds(spawnPeriod);
    }
}

Routine MissileAutoDestroy::Expire() {
    const double destroyTime = Time::PreciseGameTime() + Lifetime;
    while (Time::PreciseGameTime() < destroyTime) co_await Seconds(1);
    if (auto* effect = Node().FindInChildren<ParticleSystem>()) {
        // Moved out of the missile first, or the effect would be destroyed with it.
        effect->Node().SetParent(Node().Parent());
        effect->Play();
    }
    Node().Destroy();
}

}  // namespace zarn::runner
