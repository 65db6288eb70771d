#pragma once

#include "engine/render/figure_motions.h"

namespace zarn::content {

/// The stock motions with slower, wider attacks, which are the player's warning. A skill picks its attack by
/// "animationTypeId":
///
/// | id | clip | |
/// |----|------|-|
/// | 1, 2 | "Attack", "Thrust" | lands after 0.55 s |
/// | 3 | "Rush" | paws the ground, then gallops; a slam at stage 2 |
/// | 4 | "Spin" | whirls for as long as the skill lasts |
/// | 5 | "Cast" | stands tall with its arms up |
/// | 6 | "Swell" | puffs up to bursting |
/// | 7 | "Pounce" | crouches, then stretches |
AnimatorControllerPtr MonsterMotions(Gait gait);

}  // namespace zarn::content
