/*
 * Fires missiles at a target, in a random direction or along a locked one, with subclasses for
 * volleys, rows, spirals and pets. PerformAttack picks a direction, ShootMissile normalizes it
 * into shotDir_ and fires the front shot and the fan, and each shot passes through the virtual
 * CreateMissile, where subclasses adjust it. shotDir_ must therefore be set before any shot is
 * added. The aim lines take their angles from the same function as the shots, so the two agree
 * apart from the spread.
 */
#include "model/skills/missile_weapon_skill.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/random_source.h"
#include "foundation/timing/wait.h"
#include "model/battle/ai_creature.h"
#include "model/battle/missile.h"
#include "model/battle/missile_components.h"
#include "model/battle/missile_launcher.h"

namespace zarn::battle {

namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
// Shared out on each side of the middle, not across the whole fan.
constexpr float kFullFan = 90;  // Degrees that side shots share out when no angle is given.

float RandomIn(float halfWidth) {
    return RandomSource::Shared().Range(-halfWidth, halfWidth);
}

// Zero counts as negative; the loops that call this skip it.
int Sign(int value) {
    return value > 0 ? 1 : -1;
}

}  // namespace

DVector3 Turned(const DVector3& direction, float degrees) {
    // Turning (0, 0, 1) by 90 gives (1, 0, 0). Height and length are kept.
    const double a = static_cast<double>(degrees) * std::numbers::pi / 180;
    return {direction.x * std::cos(a) + direction.z * std::sin(a), direction.y,
            -direction.x * std::sin(a) + direction.z * std::cos(a)};
}

DVector3 RandomGroundDirection() {
    const Vector3 point = RandomSource::Shared().InsideUnitSphere();
    DVector3 direction(point.x, 0, point.z);
    direction.SafeNormalize();
    return direction;
}

MissileWeaponSkill::MissileWeaponSkill(const SkillDef& def, Creature& owner, bool needsMissile)
    : TargetedWeaponSkill(def, owner),
      diagonalShots(config::Cfg::GetInt(def.customParams, "sideShots", 0)),
      noFrontShot_(config::Cfg::GetBool(def.customParams, "noFrontShot", false)),
      diagonalShotAngle_(config::Cfg::GetFloat(def.customParams, "sideShotAngle", kNone)),
      spread_(config::Cfg::GetFloat(def.customParams, "spread", 0)),
      isHomingMissile_(config::Cfg::GetBool(def.customParams, "isHomingMissile", false)),
      isRandomDir_(config::Cfg::GetBool(def.customParams, "isRandomDir", false)) {
    // Only logs, so the skill still gets built; GetMissileDef throws once a missile is needed.
    if (needsMissile && !def.missileDef)
        Console::LogError("MissileAttackSkill must receive a WeaponDef with missile configuration!");
}

const MissileDef& MissileWeaponSkill::GetMissileDef() const {
    if (!def_.missileDef) throw std::logic_error("Skill " + def_.ToString() + " has no missile");
    return *def_.missileDef;
}

void MissileWeaponSkill::PerformAttack() {
    // Comes before the target check, so that the aim lines go away even when there is nobody left
    // to shoot at.
    DisposeAim();
    const Creature* target = owner_.target.Get();
    if (!target) return;
    // A position that was fixed earlier wins over where the target stands now.
    if (!targetPos_) targetPos_ = target->pos;
    ShootMissile(ChooseShotDirection());
}

DVector3 MissileWeaponSkill::ChooseShotDirection() const {
    if (lockedShotDir_) return *lockedShotDir_;
    if (isRandomDir_) return RandomGroundDirection();
    const DVector3 barrel = owner_.GetBarrelPoint();
    DVector3 aim = TargetPos();
    // Levelling the aim with the barrel keeps the shot flat, whatever the heights of the two
    // creatures.
    aim.y = barrel.y;
    return aim - barrel;
}

void MissileWeaponSkill::ShootMissile(DVector3 dir) {
    dir.SafeNormalize();
    shotDir_ = dir;
    if (!noFrontShot_) AddFrontShot();
    AddDiagonalShots();
    PlayShotSounds(owner_);
}

void MissileWeaponSkill::AddFrontShot() {
    CreateMissile(shotDir_, true);
}

void MissileWeaponSkill::AddDiagonalShots() {
    for (const float angle : DiagonalAngles()) CreateMissile(Turned(shotDir_, angle), false);
}

std::vector<float> MissileWeaponSkill::DiagonalAngles() const {
    std::vector<float> angles;
    if (diagonalShots <= 0) return angles;
    // Two shots a side without a set angle give a step of 90 / 3 = 30 and the angles -60, -30, 30,
    // 60. Without a front shot each moves half a step inwards: -45, -15, 15, 45.
    const float step =
        std::isnan(diagonalShotAngle_) ? kFullFan / static_cast<float>(diagonalShots + 1) : diagonalShotAngle_;
    for (int i = -diagonalShots; i <= diagonalShots; ++i) {
        if (i == 0) continue;
        float angle = step * static_cast<float>(i);
        // Without a front shot the fan closes up around the middle.
        if (noFrontShot_) angle -= step / 2 * static_cast<float>(Sign(i));
        angles.push_back(angle);
    }
    return angles;
}

Missile& MissileWeaponSkill::CreateMissile(DVector3 dir, bool /*isFrontShot*/) {
    // A trigger agent, when there is one, replaces the owner as the starting point, but the owner
    // stays the one the missile belongs to.
    Agent& spawner = triggerAgent_ ? *triggerAgent_ : owner_;
    const auto* spawningCreature = dynamic_cast<const Creature*>(&spawner);
    const DVector3 start = spawningCreature ? spawningCreature->GetBarrelPoint() : spawner.pos;
    MissileLauncher& launcher = MissileLauncher::Current();
    Missile& missile = launcher.CreateMissile(GetMissileDef(), owner_, start, GetDamage(), ownerIsHero_, this);
    missile.maxLifetime = ChooseLifetime(missile);
    // The spread is the full width: 20 turns the shot by up to 10 degrees either way.
    if (spread_ > 1e-5f) dir = Turned(dir, RandomIn(spread_ / 2));
    missile.direction = dir;
    if (bounces > 0) missile.AddComponent<Bounce>(bounces, obstacleCollisionDamageFactor_);
    if (pierce) missile.AddComponent<Pierce>();
    if (isHomingMissile_ && owner_.target) missile.target = owner_.target;
    // Lifetime, direction, components and homing target are all set before the launch. What an
    // overriding CreateMissile changes comes after it.
    launcher.Launch(missile);
    return missile;
}

float MissileWeaponSkill::ChooseLifetime(const Missile& missile) const {
    const MissileDef& def = missile.def;
    if (def.lifetimeFitsTarget) {
        // A target 12 away at speed 8 gives 1.5 seconds; an adjustment of -0.2 makes that 1.3. The
        // minimum keeps a close target or a large negative adjustment from giving no flight time
        // at all.
        const float distance = static_cast<float>(TargetPos().Distance(owner_.GetBarrelPoint()));
        return std::max(missile.GetLifetimeAdjustment() + distance / def.speed, MinLifetime);
    }
    if (def.randomLifetimeAdjustment)
        return std::max(missile.maxLifetime + missile.GetLifetimeAdjustment(), MinLifetime);
    return missile.maxLifetime;
}

void MissileWeaponSkill::PlayShotSounds(const Agent& source) const {
    SoundGroupEx::PlaySound(&def_, SoundKey::Attack, source);
    const float delay = def_.missileDef ? def_.missileDef->moveStartDelay : 0;
    if (delay <= 0) return;
    // Copied because the source, which can be a missile, may have moved or gone by the time the
    // delay ends. The sound is then played from a temporary agent at that place.
    const DVector3 where = source.pos;
    Wait::ForSeconds(delay, {this, [this, where] {
                                 Agent at(0);
                                 at.pos = where;
                                 SoundGroupEx::PlaySound(&def_, SoundKey::Launch, at);
                             }});
}

void MissileWeaponSkill::DrawAimToTarget() {
    DisposeAim();
    DVector3 base;
    if (lockedShotDir_) {
        base = *lockedShotDir_;
    } else {
        base = TargetPos() - owner_.GetBarrelPoint();
        base.y = 0;
    }
    // With the target right on the barrel there is no direction to draw, so no lines appear.
    if (!base.SafeNormalize()) return;
    if (!noFrontShot_) DrawAim(ToVector3(base));
    for (const float angle : DiagonalAngles()) DrawAim(ToVector3(Turned(base, angle)));
}

MissileVolleySkill::MissileVolleySkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      widthAngle_(config::Cfg::GetFloat(def.customParams, "widthAngle", 0)),
      missileCount_(config::Cfg::GetInt(def.customParams, "missileCount", 1)) {
    // Without the list it stays empty, and every volley uses the lifetime that Start takes from
    // the missile definition.
    if (const auto lifetimes = config::Cfg::GetCollection(def.customParams, "missileLifetimes")) {
        for (const config::CfgValue& value : *lifetimes) lifetimePerVolley_.push_back(config::Cfg::ParseFloat(value));
    }
}

void MissileVolleySkill::Start() {
    MissileWeaponSkill::Start();
    // Each run of the skill begins again with the first listed lifetime.
    volleyCount_ = 0;
    currentLifetime_ = def_.missileDef ? def_.missileDef->maxLifetime : MissileDef::DefaultMaxLifetime;
}

void MissileVolleySkill::PerformAttack() {
    // Once the list runs out the last value stays: lifetimes of 1 and 2 give volleys of 1, 2, 2
    // and so on.
    if (volleyCount_ < lifetimePerVolley_.size()) currentLifetime_ = lifetimePerVolley_[volleyCount_];
    ++volleyCount_;
    // Each missile gets its own random turn, up to 30 degrees either way for a width of 60. Going
    // through ShootMissile, each one also brings its own diagonal shots and sounds.
    for (int i = 0; i < missileCount_; ++i) ShootMissile(Turned(TargetPos() - owner_.pos, RandomIn(widthAngle_ / 2)));
}

Missile& MissileVolleySkill::CreateMissile(DVector3 dir, bool isFrontShot) {
    Missile& missile = MissileWeaponSkill::CreateMissile(dir, isFrontShot);
    // Replaces whatever lifetime the base chose, including one fitted to the target's distance.
    missile.maxLifetime = currentLifetime_;
    return missile;
}

MissileRowSkill::MissileRowSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      shotsOffset_(config::Cfg::GetFloat(def.customParams, "shotsOffset", 1)),
      spawnOffset_(config::Cfg::GetFloat(def.customParams, "spawnOffset", 0)) {}

void MissileRowSkill::ShootMissile(DVector3 dir) {
    dir.SafeNormalize();
    shotDir_ = dir;
    const DVector3 start = owner_.GetBarrelPoint() + dir * static_cast<double>(spawnOffset_);
    // Taken from shotDir_, not from dir, which changes with every missile; the starting points
    // thus stay in a straight line.
    const DVector3 side = Turned(shotDir_, 90);
    MissileLauncher& launcher = MissileLauncher::Current();
    const Agent* soundSource = &owner_;
    // The row shares one direction, so that each missile's spread turns it on from where the last one left it.
    const auto fire = [&](bool isFrontShot, const DVector3& at) -> Missile& {
        Missile& missile = CreateMissile(dir, isFrontShot);
        dir = missile.direction;
        launcher.MoveTo(missile, at);
        return missile;
    };
    if (!noFrontShot_) soundSource = &fire(true, start);
    for (int i = -diagonalShots; i <= diagonalShots; ++i) {
        if (i == 0) continue;
        // With two shots a side and an offset of 1 they stand at -2, -1, 1, 2 around the front
        // shot. Without a front shot they close up to -1.5, -0.5, 0.5, 1.5, an even gap of 1.
        double offset = static_cast<double>(shotsOffset_) * i;
        if (noFrontShot_) offset -= static_cast<double>(shotsOffset_) * 0.5 * Sign(i);
        Missile& missile = fire(false, start + side * offset);
        // With no middle missile, the first one on the right carries the sound.
        if (noFrontShot_ && i == 1) soundSource = &missile;
    }
    PlayShotSounds(*soundSource);
}

PassiveRadialShotsSkill::PassiveRadialShotsSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      angleStep_(config::Cfg::GetFloat(def.customParams, "angleStep", 30)),
      startDelay_(config::Cfg::GetFloat(def.customParams, "startDelay", 0)),
      shotsDelay_(config::Cfg::GetFloat(def.customParams, "shotsDelay", 0.1f)),
      timeToShot_(startDelay_) {}

void PassiveRadialShotsSkill::Update(float dTime) {
    MissileWeaponSkill::Update(dTime);
    const AiCreature* monster = owner_.AsMonster();
    if (monster && monster->IsCurrentSkillActive()) {
        timeToShot_ -= dTime;
        if (timeToShot_ <= 0) MakeShot();
    } else if (angle_) {
        angle_.reset();
        timeToShot_ = startDelay_;
    }
}

void PassiveRadialShotsSkill::MakeShot() {
    if (!angle_) angle_ = static_cast<float>(RandomSource::Shared().Range(0, 360));
    // Calls ShootMissile directly, so the spiral needs no target.
    ShootMissile(Turned({1, 0, 0}, *angle_));
    // Adding instead of assigning carries over the lateness of a frame: at -0.02 a delay of 0.1
    // leaves 0.08. Each call fires once, so a long frame is caught up over the following updates.
    timeToShot_ += shotsDelay_;
    *angle_ += angleStep_;
}

namespace {

// Runs in the initializer list, since the reference to the parameters has to be bound there; a
// wrong owner thus stops the construction.
const PetParams& PetParamsOf(Creature& owner) {
    auto* pet = dynamic_cast<PetCreature*>(&owner);
    if (!pet || !pet->petParams) throw std::invalid_argument("A pet's weapon needs a pet, not " + owner.name);
    return *pet->petParams;
}

}  // namespace

PetWeaponSkill::PetWeaponSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner), petParams_(PetParamsOf(owner)) {
    HitSfx = def.GetSound(SoundKey::HitTarget);
}

}  // namespace zarn::battle
