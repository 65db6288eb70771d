/*
 * Turns ability flags into the hero's attacks: a ranged weapon, a melee weapon, and blades that
 * answer the hero's hits. The two missile skills leave launching to MissileWeaponSkill and step in
 * through its virtual calls, changing each missile after the base has launched it. The ranged
 * weapon turns its extra and repeated shots from shotDir_, which the base sets for the attack
 * under way. The melee weapon runs its hit components from the damage callback instead.
 */
#include "model/skills/hero_weapon_skills.h"

#include "engine/core/random_source.h"
#include "model/battle/ai_creature.h"
#include "model/battle/hero_body.h"
#include "model/battle/missile_launcher.h"
#include "model/battle/object_locator.h"

namespace zarn::battle {

namespace {

constexpr float kFrontPairOffset = 0.3f;
constexpr double kBladeHeight = 0.8;
constexpr double kBladeScatter = 2;
constexpr float kBladeReach = 20;
constexpr float kBladeSpin = 2;  // Turns a second while it hovers.

}  // namespace

HeroWeaponSkill::HeroWeaponSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      hero_(AsHero(owner)),
      effectPlacer_(std::make_shared<EffectPlacer>(hero_)),
      knockback_(std::make_shared<Knockback>()) {
    ModifySpeed(hero_.heroParams.attackSpeed);
}

void HeroWeaponSkill::Update(float dTime) {
    MissileWeaponSkill::Update(dTime);
    if (!multishot || multishotDone_ || attackTimeStamps_.empty()) return;
    // The repeat fires in the one frame whose time span contains the due moment. With a stamp at
    // 0.4 it is due at 0.535, so a 0.02 frame ending at 0.54 fires it.
    const float due = attackTimeStamps_.front() + MultishotDelay;
    if (curTime_ >= due && due > curTime_ - dTime) {
        AddFrontShot();
        multishotDone_ = true;
    }
}

void HeroWeaponSkill::OnSpeedModified(float /*speedFactor*/) {
    // The delay is a fixed time that attack speed does not shrink, so it is added whole.
    if (multishot) totalTime_ += MultishotDelay;
}

void HeroWeaponSkill::ShootMissile(DVector3 dir) {
    // Must come first: the base normalizes dir into shotDir_, which the turns below read.
    MissileWeaponSkill::ShootMissile(dir);
    multishotDone_ = false;
    if (sideShots) {
        CreateMissile(Turned(shotDir_, -90), false);
        CreateMissile(Turned(shotDir_, 90), false);
    }
    if (backShot) CreateMissile(Turned(shotDir_, 180), false);
}

void HeroWeaponSkill::AddFrontShot() {
    if (!frontShot) {
        CreateMissile(shotDir_, true);
        return;
    }
    // Facing (0, 0, 1), the pair is shifted by (-0.3, 0, 0.3) and (0.3, 0, 0.3), so the two fly
    // abreast.
    const DVector3 side = Turned(shotDir_, -90);
    MissileLauncher& launcher = MissileLauncher::Current();
    for (const double sign : {1.0, -1.0}) {
        Missile& missile = CreateMissile(shotDir_, true);
        DVector3 offset = shotDir_ * kFrontPairOffset + side * (kFrontPairOffset * sign);
        offset.y = 0;
        launcher.MoveTo(missile, missile.pos + offset);
    }
}

Missile& HeroWeaponSkill::CreateMissile(DVector3 dir, bool isFrontShot) {
    Missile& missile = MissileWeaponSkill::CreateMissile(dir, isFrontShot);
    if (!HitVfx.empty()) missile.hitVfx = HitVfx;
    missile.trailName = trailName_;
    // The costs multiply and fall on side and back shots too: with both abilities each missile
    // keeps 0.75 * 0.9 = 0.675 of its damage.
    if (frontShot) missile.damageFactor *= FrontShotFactor;
    if (multishot) missile.damageFactor *= MultishotFactor;
    if (ricochets > 0 && isFrontShot) missile.AddComponent<Ricochet>(ricochets);
    if (chainBoltDamage > 0) missile.AddComponent<ChainBolt>(chainBoltDamage, ChainBolt::kUsualJumps);
    missile.components.Add(Knockback::kName, knockback_);
    missile.components.Add(EffectPlacer::kName, effectPlacer_);
    return missile;
}

HeroMeleeSkill::HeroMeleeSkill(const SkillDef& def, Creature& owner)
    : MeleeWeaponSkill(def, owner), hero_(AsHero(owner)) {
    onHitComponents.push_back(std::make_shared<EffectPlacer>(hero_));
}

void HeroMeleeSkill::SetTrail(const std::string& name) {
    AttackTypeName = name;
    if (auto* body = dynamic_cast<HeroBody*>(hero_.behaviour.Get())) body->ShowAttackType(name);
}

void HeroMeleeSkill::PlaceOnHitEffects(Creature& victim) {
    // Walks a copy, so a component may change the list while it runs. A blow has no missile, hence
    // the null that each component here has to accept.
    for (const auto& component : std::vector(onHitComponents)) component->OnCreatureCollision(nullptr, victim);
}

PhantomWeaponSkill::PhantomWeaponSkill(const SkillDef& def, Creature& owner)
    : MissileWeaponSkill(def, owner),
      hero_(AsHero(owner)),
      weaponDamageMultiplier_(config::Cfg::GetFloat(def.customParams, "weaponDamageMultiplier", 1.5f)) {
    hero_.OnHit.Subscribe(this, [this](Hero&, Creature&, const DamageInstance&, DamageModifiers&) { OnHeroHit(); });
}

int PhantomWeaponSkill::GetDamage() const {
    const int weaponDamage = hero_.weapon ? hero_.weapon->GetDamage() : 0;
    // The fraction is dropped: a weapon damage of 15 at 1.5 gives 22. Without a weapon the blade
    // deals 0.
    return TruncateToInt(static_cast<double>(weaponDamageMultiplier_ * static_cast<float>(weaponDamage)));
}

void PhantomWeaponSkill::OnHeroHit() {
    // Only active missiles count against the limit; a hit that comes while the limit is reached is
    // not saved up for later.
    const auto flying = std::ranges::count_if(missiles_, [](const Ref<Missile>& m) { return m && m->active; });
    if (flying < weaponsMax_) PerformAttack();
}

Missile& PhantomWeaponSkill::CreateMissile(DVector3 dir, bool isFrontShot) {
    Missile& blade = MissileWeaponSkill::CreateMissile(dir, isFrontShot);
    const Vector3 scatter = RandomSource::Shared().InsideUnitSphere();
    DVector3 place = blade.pos + DVector3(scatter.x, 0, scatter.z) * kBladeScatter;
    place.y = kBladeHeight;
    // The base has already launched the blade from its usual start, so it is moved to a random
    // spot around it, at a fixed height.
    MissileLauncher::Current().MoveTo(blade, place);
    blade.waitingSpin = kBladeSpin;
    blade.OnStartMove.Subscribe(this, [this](Missile& started) { OnBladeStartMove(started); });
    missiles_.emplace_back(blade);
    SoundGroupEx::PlaySound(&def_, SoundKey::AttackStart, blade);
    return blade;
}

void PhantomWeaponSkill::OnBladeStartMove(Missile& blade) const {
    SoundGroupEx::PlaySound(&def_, SoundKey::Attack, blade);
    // The aim is taken when the blade starts to move, not at launch, so it follows what happened
    // meanwhile. With no visible monster in reach the blade keeps its launch direction.
    const AiCreature* aim = ObjectLocator::Current().GetNearestCreature(blade.pos, kBladeReach,
                                                                        [](const AiCreature& c) { return !c.hidden; });
    if (!aim) return;
    DVector3 direction = aim->pos - blade.pos;
    direction.y = 0;
    if (direction.SafeNormalize()) blade.direction = direction;
}

}  // namespace zarn::battle
