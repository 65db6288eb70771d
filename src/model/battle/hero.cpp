#include "model/battle/hero.h"

namespace zarn::battle {

Hero::Hero(int id, const model::HeroParams& params) : Creature(id, "Player"), heroParams(params) {
    hp = ParamValue(params.maxHp);
    speed = params.moveSpeed * params.moveSpeedModifier;
    sounds = {{config::SoundKey::Damaged, "OnHit"}, {config::SoundKey::Death, "Falling"}};
}

}  // namespace zarn::battle
