#pragma once

#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "runner/race/scenario_behaviour.h"

namespace zarn::runner {

/// Picks the template of its cannon's next missile.
class MissileSelector : public Component {
public:
    /// Empty when it has none to pick from.
    Template GetNextMissile();

    std::vector<Template> missilePrefabs;
    int seed = 395778;
    bool useRandomSelect = false;

private:
    void OnStarted() override;

    Random rnd_;
    int index_ = 0;
};

/// A cannon. The same seed throws the same missiles the same ways in every play.
class MissileSpawner : public Component {
public:
    /// The clip that a cannon's animator plays before a delayed shot.
    static constexpr std::string_view kFireClip = "Fire";

    /// Missiles become children of `barrelPoint`, and fly along its forward axis.
    explicit MissileSpawner(GameObject& barrelPoint) : barrelPoint_(barrelPoint) {}

    void CreateMissile();
    GameObject& BarrelPoint() const { return *barrelPoint_; }
    Random& Generator() { return rnd_; }

    Template missilePrefab;  ///< It needs a `Rigidbody` and a `MissileAutoDestroy`.
    float missileSpeed = 40;
    float missileLifetime = 10;
    float angleFluctuation = 15;  ///< Degrees; a randomised shot is exactly this far off.
    bool useGravity = true;
    float animationDelay = 0;
    std::string shootSoundKey;
    int seed = 783957;
    bool useRandomDirection = false;
    bool useRandomRotation = false;
    bool useRandomAngularVelocity = false;

private:
    void OnStarted() override;
    Routine ShootAfterAnimation();
    void Shoot();
    Vector3 RandomizeDirection();
    Vector3 DrawVector(float min, float max);

    Ref<GameObject> barrelPoint_;
    Random rnd_;
    Vector3 shotDirection_;
    Ref<ParticleSystem> particleSystem_;
    Ref<Animator> animation_;
    Ref<MissileSelector> missileSelector_;
};

/// Fires the cannon on its object by its own timer.
class MissileAutoShooter : public AbstractScenarioBehaviour {
public:
    float spawnPeriod = 5;
    int shots = 50;  ///< Left to fire.
    std::string soundOnShoot;

private:
    void StartScenario() override { StartRoutine(Fire()); }
    Routine Fire();
};

/// Removes its missile at the first whole second after its lifetime, leaving the missile's effect behind.
class MissileAutoDestroy : public Component {
public:
    float Lifetime = 0;

private:
    void OnStarted() override { StartRoutine(Expire()); }
    Routine Expire();
};

}  // namespace zarn::runner
