/*
 * Decides what follows when a missile touches something. Bounce, pierce and ricochet keep it
 * flying by setting `active` again, while the others strike, push or put effects on the target.
 * The bounces and ricochets left are counted in the component itself, so missiles that shared one
 * would share its count.
 */
#include "model/battle/missile_components.h"

#include <cmath>

#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/hero.h"
#include "model/battle/object_locator.h"
#include "model/battle/sound_group_ex.h"

namespace zarn::battle {

void Bounce::OnObstacleCollision(Missile& missile) {
    if (bounces_ <= 0) return;
    // Contacts close together are one corner, and cost one bounce.
    if (missile.lifetime > lastColTime_ + CollisionTimeAllowance) {
        // After a contact at 1.0 s, one at 1.05 s is free, and one at 1.2 s costs a bounce and
        // lowers the damage factor again.
        --bounces_;
        lastColTime_ = missile.lifetime;
        missile.damageFactor *= obstacleCollisionDamageFactor_;
    }
    missile.active = true;
    SoundGroupEx::PlaySound(missile.OwnerSkillDef(), SoundKey::HitWall, missile);
}

void Pierce::OnCreatureCollision(Missile* missile, Creature& /*target*/) {
    if (missile) missile->active = true;
}

void Ricochet::OnCreatureCollision(Missile* missile, Creature& target) {
    // A missile that already has a target is not turned aside, and a ricochet is spent only once a
    // neighbour is found.
    if (!missile || ricochets_ <= 0 || missile->target || !target.AsMonster()) return;
    const AiCreature* next = ObjectLocator::Current().GetNearestNeighbor(target, kReach);
    if (!next) return;
    --ricochets_;
    DVector3 direction = next->pos - missile->pos;
    direction.SafeNormalize();
    missile->direction = direction;
    missile->active = true;
}

void ChainBolt::OnCreatureCollision(Missile* /*missile*/, Creature& target) {
    if (AiCreature* monster = target.AsMonster()) Strike(*monster);
}

void ChainBolt::Strike(AiCreature& start) const {
    const auto hit = DamagePatterns::Chain(start, damage_, jumps_, kJumpDistance, false);
    if (ChainVisual* visual = GameRegister::Find<ChainVisual>()) {
        std::vector<Creature*> chain{&start};
        chain.insert(chain.end(), hit.begin(), hit.end());
        visual->ShowChain(chain, kBeamVfx);
    }
}

void Knockback::OnCreatureCollision(Missile* missile, Creature& target) {
    // Relies on `hitCount` already including this hit. NaN in the definition means no knockback.
    if (!missile || missile->hitCount != 1 || std::isnan(missile->def.knockback)) return;
    DamageEffects::Knockback(target, missile->direction * static_cast<double>(missile->def.knockback));
}

EffectPlacer::EffectPlacer(Hero& hero, EffectPtr ownEffect) : hero_(hero), ownEffect_(std::move(ownEffect)) {}

void EffectPlacer::OnCreatureCollision(Missile* /*missile*/, Creature& target) {
    Hero* hero = hero_.Get();
    if (!target.behaviour || !hero) return;
    hero->actionsOnHit.Emit(*hero, target);
    if (ownEffect_) {
        target.effects.AddClone(*ownEffect_);
        return;
    }
    // Loops over a copy, so a change to the hero's list while effects are being added can't
    // invalidate the iteration.
    for (const EffectPtr& effect : std::vector(hero->effectsOnHit)) target.effects.AddClone(*effect);
}

}  // namespace zarn::battle
