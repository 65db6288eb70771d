#pragma once

#include "engine/render/animator_controller.h"

namespace zarn::inline engine {

/// How a figure gets about.
enum class Gait {
    Walk,    ///< On two legs, arms swinging.
    Trot,    ///< On four legs, the arms being the front pair.
    Hop,     ///< In squashy bounds: slimes, mushrooms.
    Fly,     ///< Flapping.
    Float,   ///< Drifting: ghosts, orbs.
    Rooted,  ///< Swaying on the spot: plants, turrets.
};

/// The stock motions, for the joints of `Figure`. Copy the controller to add or replace clips.
///
/// | parameter                      | clips |
/// |--------------------------------|-------|
/// | "Speed", metres a second       | "Idle", "Run" |
/// | "Airborne", "VerticalSpeed"    | "Jump", "Fall", "Land" |
/// | "Stunned"                      | "Stunned" |
/// | "Attack", "StopAttack"         | by "AttackType": 2 "Thrust", 200 "Leap", else "Attack" |
/// | "Hit", "Spawned"               | "Hit", "Greet" |
/// | "Death", "Victory", "Defeat"   | the clip of that name, held until `Animator::Restart` |
///
/// The first three rows are values and the rest triggers. Attacks raise the clip event "Strike".
AnimatorControllerPtr FigureMotions(Gait gait);

}  // namespace zarn::inline engine
