/*
 * Remembers where the target stood when a use began and can draw an aiming line towards it. Start
 * stores the place, updates may follow the target until the attack, and the attack or Halt removes
 * the lines. Without a registered painter no line is drawn, while the target is tracked all the
 * same.
 */
#include "model/skills/targeted_weapon_skill.h"

#include "foundation/game_register.h"

namespace zarn::battle {

namespace {

constexpr float kAimHeight = 0.2f;

}  // namespace

TargetedWeaponSkill::TargetedWeaponSkill(const SkillDef& def, Creature& owner)
    : WeaponSkill(def, owner), obstacleCollisionDamageFactor_(0.5f), drawAim_(false) {
    const config::CfgRecord& params = def.customParams;
    bounces = config::Cfg::GetInt(params, "bounces", 0);
    pierce = config::Cfg::GetBool(params, "pierce", false);
    drawAim_ = config::Cfg::GetBool(params, "drawAim", false);
    obstacleCollisionDamageFactor_ = config::Cfg::GetFloat(params, "obstacleCollisionDamageFactor", 0.5f);
}

void TargetedWeaponSkill::Start() {
    WeaponSkill::Start();
    if (const Creature* target = owner_.target.Get()) {
        targetPos_ = target->pos;
    } else {
        targetPos_.reset();
    }
    if (drawAim_) DrawAimToTarget();
}

void TargetedWeaponSkill::Halt() {
    DisposeAim();
    WeaponSkill::Halt();
    targetPos_.reset();
}

DVector3 TargetedWeaponSkill::TargetPos() const {
    if (targetPos_) return *targetPos_;
    if (const Creature* target = owner_.target.Get()) return target->pos;
    return owner_.pos;
}

DVector3 TargetedWeaponSkill::GetTargetPosition() const {
    // An aim direction, when there is one, takes precedence over the target.
    if (aimDir_) return owner_.pos + *aimDir_;
    return TargetPos();
}

void TargetedWeaponSkill::OnUpdate() {
    if (!IsActive() || !def_.aimFollowsTarget || HasAttacked()) return;
    UpdateAim();
    if (drawAim_) DrawAimToTarget();
}

void TargetedWeaponSkill::UpdateAim() {
    const Creature* target = owner_.target.Get();
    // A use that began without a target has no stored place and doesn't gain one here.
    if (target && targetPos_) targetPos_ = target->pos;
}

void TargetedWeaponSkill::DrawAimToTarget() {
    // Old lines go first, or following the target would add one each update.
    DisposeAim();
    DVector3 direction = TargetPos() - owner_.pos;
    direction.y = 0;
    // With height ignored, a target straight above the owner gives no direction, hence no line.
    if (!direction.SafeNormalize()) return;
    DrawAim(ToVector3(direction));
}

void TargetedWeaponSkill::DrawAim(Vector3 direction) {
    AimPainter* painter = GameRegister::Find<AimPainter>();
    if (!painter) return;
    const Vector3 origin{static_cast<float>(owner_.pos.x), kAimHeight, static_cast<float>(owner_.pos.z)};
    const bool ignoresWalls = def_.missileDef && def_.missileDef->ignoresWalls;
    if (Ref<GameObject> aim = painter->DrawAim(owner_, origin, direction, bounces, ignoresWalls))
        aimObjects_.push_back(aim);
}

void TargetedWeaponSkill::DisposeAim() {
    AimPainter* painter = GameRegister::Find<AimPainter>();
    for (const Ref<GameObject>& aim : std::exchange(aimObjects_, {})) {
        if (painter && aim) painter->DisposeAim(*aim);
    }
}

}  // namespace zarn::battle
