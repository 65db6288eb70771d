/*
 * Extends the stock motions of each gait with five more attacks for monsters. A new clip starts on
 * the trigger "Attack" when the integer "AttackType" holds its number, and "StopAttack" leads back
 * to "Idle". The pose functions work from the clip's phase; Rush also reads "AttackStage" from the
 * animator.
 */
#include "content/campaign/monster_motions.h"

#include <cmath>
#include <map>

#include "engine/render/animator.h"
#include "engine/render/figure.h"

namespace zarn::content {
namespace {

using namespace joints;

constexpr float kAttackSeconds = 1.2f;
constexpr int kFirstExtraAttack = 3;
constexpr int kEndingStage = 2;

// Looping clips need a whole number of cycles, or the pose jumps where the loop restarts.
float Wave(const ClipTime& time, float cycles = 1) {
    return std::sin(time.phase * cycles * 2 * kPi);
}

// Widens by half of what the height loses, which roughly keeps the volume: 0.2 gives (1.1, 0.8,
// 1.1). A negative amount stretches upwards.
Vector3 Squash(float amount) {
    return {1 + amount / 2, 1 - amount, 1 + amount / 2};
}

void Spread(AnimationPose& pose, float degrees) {
    pose[kRightArm].turn.z = pose[kRightWing].turn.z = degrees;
    pose[kLeftArm].turn.z = pose[kLeftWing].turn.z = -degrees;
}

void Rush(AnimationPose& pose, const ClipTime& time) {
    if (time.animator.GetInt("AttackStage") == kEndingStage) {
        pose[kRoot].scale = Squash(0.2f);
        pose[kBody].turn.x = 25;
        return Spread(pose, 40);
    }
    pose[kRoot].move.y = 0.07f * std::abs(Wave(time));
    pose[kRoot].scale = Squash(0.1f);
    pose[kBody].turn = {14, 0, 5 * Wave(time)};
    pose[kRightLeg].turn.x = pose[kLeftArm].turn.x = 55 * Wave(time);
    pose[kLeftLeg].turn.x = pose[kRightArm].turn.x = -55 * Wave(time);
    pose[kRightWing].turn.z = 45 * Wave(time);
    pose[kLeftWing].turn.z = -45 * Wave(time);
}

void Spin(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].turn.y = 360 * time.phase;
    Spread(pose, 60);
}

void Cast(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Squash(-0.12f - 0.05f * Wave(time));
    pose[kHead].turn.x = -15;
    Spread(pose, 75 + 15 * Wave(time));
}

void Swell(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Vector3(1 + 0.5f * time.phase + 0.08f * Wave(time, 6));
}

void Pounce(AnimationPose& pose, const ClipTime& time) {
    // The crouch builds up to phase 0.4, or 0.48 s of the 1.2 s, and is gone by 0.48. The flight
    // peaks at 0.66 with the body stretched to 1.25 of its height. The root is only scaled here,
    // not moved.
    const float crouch = InverseLerp(0, 0.4f, time.phase) - InverseLerp(0.4f, 0.48f, time.phase);
    const float flight = std::sin(InverseLerp(0.42f, 0.9f, time.phase) * kPi);
    const float landing = std::sin(InverseLerp(0.85f, 1, time.phase) * kPi);
    pose[kRoot].scale = Squash(0.4f * crouch - 0.25f * flight + 0.3f * landing);
    Spread(pose, 80 * flight);
}

AnimatorController Extend(AnimatorController controller) {
    std::vector<std::string> able = {"Idle", "Run", "Hit", "Greet"};
    for (AnimationClip& clip : controller.clips) {
        if (clip.name != "Attack" && clip.name != "Thrust") continue;
        clip.length = kAttackSeconds;
        able.push_back(clip.name);
    }

    const std::vector<AnimationClip> extras = {{.name = "Rush", .length = 0.2f, .loop = true, .pose = Rush},
                                               {.name = "Spin", .length = 0.3f, .loop = true, .pose = Spin},
                                               {.name = "Cast", .length = 0.35f, .loop = true, .pose = Cast},
                                               {.name = "Swell", .length = 1, .pose = Swell},
                                               {.name = "Pounce", .length = kAttackSeconds, .pose = Pounce}};
    // Done before the transitions below copy the list, so that each extra attack can also start
    // out of any other.
    for (const AnimationClip& clip : extras) able.push_back(clip.name);

    std::vector<AnimatorTransition> added;
    // The order of the extras sets their numbers: Rush 3, Spin 4, Cast 5, Swell 6, Pounce 7. A new
    // clip belongs at the end, or the later ones change number.
    for (int type = kFirstExtraAttack; const AnimationClip& clip : extras) {
        const auto chosen = [id = type++](const Animator& animator) { return animator.GetInt("AttackType") == id; };
        controller.Set(clip);
        added.push_back({.from = able, .to = clip.name, .trigger = "Attack", .when = chosen});
        added.push_back({.from = {clip.name}, .to = "Idle", .trigger = "StopAttack"});
    }
    for (AnimatorTransition& stock : controller.transitions) {
        if (stock.trigger == "Attack" && !stock.to.empty()) stock.from = able;
    }
    // Death stays first.
    controller.transitions.insert(controller.transitions.begin() + 1, added.begin(), added.end());
    return controller;
}

}  // namespace

AnimatorControllerPtr MonsterMotions(Gait gait) {
    // One controller per gait, built on first use and shared by every figure that asks for it.
    // Extend works on a copy, so the stock controller keeps its own clips.
    static std::map<Gait, AnimatorControllerPtr> known;
    AnimatorControllerPtr& controller = known[gait];
    if (!controller) controller = std::make_shared<AnimatorController>(Extend(*FigureMotions(gait)));
    return controller;
}

}  // namespace zarn::content
