/*
 * Poses a figure's joints from the phase of a clip, and wires those clips into one animator
 * controller per gait. A gait chooses only the idle, run and death poses with their idle and run
 * lengths; the other clips are common to all. The pose functions keep no state between calls: what
 * they need comes from the clip time and, for some, the animator's "Speed". Turns are in degrees.
 * Most helpers assign a turn outright while `Stride` adds to it, so the order of calls within a
 * pose matters.
 */
#include "engine/render/figure_motions.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/animator.h"
#include "engine/render/figure.h"

// Turns follow the world's rule. About x, positive leans a body forward and swings a hanging limb back; about z,
// positive lifts the right arm or wing outwards.

namespace zarn::inline engine {
namespace {

using namespace joints;
using PoseFunction = void (*)(AnimationPose&, const ClipTime&);

constexpr float kMovingSpeed = 0.25f;     // Metres a second above which a figure runs.
constexpr float kFullStrideSpeed = 4.5f;  // The pace at which a run plays as written.
// An airborne figure rising no faster than this already counts as falling, so the change comes
// just before the top of a jump.
constexpr float kRisingSpeed = 1;
// Lies between the wound-up key at 0.3 and the follow-through of Swing and Thrust, so the blow is
// reported during the forward sweep.
constexpr float kStrikePhase = 0.45f;
constexpr int kThrustAttack = 2;
constexpr int kLeapAttack = 200;

/// A sine with `cycles` turns over the clip, starting `shift` turns in.
float Wave(const ClipTime& time, float cycles = 1, float shift = 0) {
    return std::sin((time.phase * cycles + shift) * 2 * kPi);
}

/// Rises from 0 to 1 and falls back over the clip.
float Arch(const ClipTime& time) {
    return std::sin(time.phase * kPi);
}

/// Eases through (phase, value) keys.
float Keys(const ClipTime& time, std::initializer_list<Vector2> keys) {
    Vector2 last = *keys.begin();
    for (const Vector2& key : keys) {
        if (time.phase < key.x) {
            // Ahead of the first key, `last` is that same key, so its value is held, as in the
            // spin of Leap before phase 0.1.
            return key == last ? key.y : Lerp(last.y, key.y, glm::smoothstep(last.x, key.x, time.phase));
        }
        last = key;
    }
    return last.y;
}

/// Taller and thinner, or for a negative amount flatter and wider.
Vector3 Stretch(float amount) {
    return {1 - amount / 2, 1 + amount, 1 - amount / 2};
}

// Mirrored across the plane x = 0, a turn about x keeps its sign while those about y and z change
// theirs. Any earlier turn of the two joints is overwritten.
void Mirror(AnimationPose& pose, std::string_view left, std::string_view right, Vector3 rightTurn) {
    pose[right].turn = rightTurn;
    pose[left].turn = rightTurn * Vector3(1, -1, -1);
}

void Arms(AnimationPose& pose, Vector3 rightTurn) {
    Mirror(pose, kLeftArm, kRightArm, rightTurn);
}

void Wings(AnimationPose& pose, float lift) {
    Mirror(pose, kLeftWing, kRightWing, {0, 0, lift});
}

// Swings each arm against the leg on its side. It adds, so it has to follow `Arms`, which would
// wipe out the swing.
void Stride(AnimationPose& pose, float legs, float arms) {
    pose[kRightLeg].turn.x += legs;
    pose[kLeftLeg].turn.x -= legs;
    pose[kRightArm].turn.x -= arms;
    pose[kLeftArm].turn.x += arms;
}

void Stand(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Stretch(0.022f * Wave(time, 2));
    pose[kHead].turn = {2 * Wave(time, 2, -0.15f), 7 * Wave(time), 2 * Wave(time, 1, 0.2f)};
    pose[kTail].turn.y = 14 * Wave(time, 2);
    Arms(pose, {0, 0, 3 + 3 * Wave(time, 2, -0.1f)});
    Wings(pose, 6 * Wave(time, 2));
}

void Run(AnimationPose& pose, const ClipTime& time) {
    const float swing = Wave(time);
    // The absolute value bounces twice per cycle, once for each step: highest when the legs are
    // furthest apart, at phases 0.25 and 0.75, and down as they pass.
    pose[kRoot].move.y = 0.1f * std::abs(swing);
    pose[kRoot].scale = Stretch(0.05f * Wave(time, 2, -0.2f));
    pose[kBody].turn = {11, 9 * swing, 4 * swing};
    // Turns against the body, so that a head hanging on it keeps looking nearly straight ahead: 9
    // - 7 leaves about 2 degrees of yaw.
    pose[kHead].turn = {-7 + 3 * Wave(time, 2), -7 * swing, -3 * swing};
    pose[kTail].turn = {8 * Wave(time, 2), 22 * Wave(time, 1, -0.2f), 0};
    Arms(pose, {0, 0, 14});
    Stride(pose, 58 * swing, 55 * swing);
    Wings(pose, 20 * Wave(time, 2));
}

void Trot(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].move.y = 0.06f * std::abs(Wave(time));
    pose[kBody].turn = {3 * Wave(time, 2), 0, 3 * Wave(time)};
    pose[kHead].turn.x = 5 * Wave(time, 2, -0.2f);
    pose[kTail].turn.y = 25 * Wave(time);
    // Equal swings for arms and legs move the diagonal pairs together: the right hind leg with the
    // left front one.
    Stride(pose, 38 * Wave(time), 38 * Wave(time));
}

void Wobble(AnimationPose& pose, const ClipTime& time) {
    // Stand comes first because it sets the root's scale too; the stronger wobble then replaces
    // it.
    Stand(pose, time);
    pose[kRoot].scale = Stretch(0.07f * Wave(time, 2));
}

void Hop(AnimationPose& pose, const ClipTime& time) {
    // Leaves the ground at phase 0.15, peaks at 0.5 and is back at 0.85.
    const float flight = std::sin(InverseLerp(0.15f, 0.85f, time.phase) * kPi);
    pose[kRoot].move.y = 0.45f * flight;
    // The first and last keys are equal, so the squash on the ground carries across the loop's
    // seam.
    pose[kRoot].scale = Stretch(Keys(time, {{0, -0.25f}, {0.28f, 0.22f}, {0.55f, 0}, {0.8f, 0.1f}, {1, -0.25f}}));
    pose[kHead].turn.x = -8 * Wave(time);
    Arms(pose, {0, 0, 50 * flight});
}

void Flap(AnimationPose& pose, const ClipTime& time) {
    // Nearly half a turn away from the wings, so the body rises as they beat down.
    pose[kRoot].move.y = 0.09f * Wave(time, 1, 0.4f);
    // Idle and run share this pose, so the lean comes from the speed: 2.25 metres a second gives 9
    // degrees, and 4.5 or more gives 18.
    pose[kBody].turn.x = 18 * Clamp01(time.animator.GetFloat("Speed") / kFullStrideSpeed);
    pose[kTail].turn.x = 12 * Wave(time, 1, -0.2f);
    Stride(pose, 6 * Wave(time), 0);
    Wings(pose, 8 + 48 * Wave(time));
}

void Drift(AnimationPose& pose, const ClipTime& time) {
    const float pace = Clamp01(time.animator.GetFloat("Speed") / kFullStrideSpeed);
    pose[kRoot].move.y = 0.14f + 0.12f * Wave(time);
    pose[kBody].turn = {20 * pace, 0, 5 * Wave(time, 1, 0.25f)};
    pose[kTail].turn = {25 * pace, 20 * Wave(time, 2), 0};
    Arms(pose, {-15, 0, 12 + 12 * Wave(time, 1, -0.2f)});
    Wings(pose, 15 * Wave(time, 2));
}

void Sway(AnimationPose& pose, const ClipTime& time) {
    Stand(pose, time);
    pose[kBody].turn = {3 * Wave(time, 2), 0, 6 * Wave(time)};
    Arms(pose, {0, 0, 12 * Wave(time, 2, -0.1f)});
}

void Jump(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Stretch(Keys(time, {{0, 0.2f}, {1, 0.03f}}));
    pose[kHead].turn.x = -12;
    pose[kTail].turn.x = -25;
    Arms(pose, {-15, 0, 85});
    Stride(pose, 42, 0);
    Wings(pose, 45);
}

void Fall(AnimationPose& pose, const ClipTime& time) {
    pose[kBody].turn.x = 8;
    pose[kHead].turn.x = 6;
    pose[kTail].turn.x = 25;
    // The two waves are a quarter turn apart, so the arms wheel round instead of merely going up
    // and down.
    Arms(pose, {0, 25 * Wave(time, 1, 0.25f), 68 + 25 * Wave(time)});
    Stride(pose, 28 * Wave(time), 0);
    Wings(pose, 40 * Wave(time));
}

void Land(AnimationPose& pose, const ClipTime& time) {
    // Starts partly squashed, by 0.6 * 0.22 = 0.132, since the ground has already been hit; the
    // deepest point is at phase 0.3.
    const float squash = Keys(time, {{0, 0.6f}, {0.3f, 1}, {1, 0}});
    pose[kRoot].scale = Stretch(-0.22f * squash);
    Arms(pose, {0, 0, 45 * squash});
}

void Swing(AnimationPose& pose, const ClipTime& time) {
    // -1 is wound up and 1 is followed through.
    const float swing = Keys(time, {{0, 0}, {0.3f, -1}, {0.5f, 1}, {0.65f, 1}, {1, 0}});
    // The clamp keeps the step back to 0.08 metres, against 0.2 for the lunge. Only the root joint
    // moves, within the model.
    pose[kRoot].move.z = 0.2f * std::max(swing, -0.4f);
    pose[kRoot].scale = Stretch(-0.08f * swing);
    pose[kBody].turn = {14 * swing, -28 * swing, 0};
    pose[kHead].turn.y = 20 * swing;
    pose[kRightArm].turn = {Keys(time, {{0, 0}, {0.3f, -150}, {0.5f, -45}, {0.65f, -35}, {1, 0}}), -18 * swing, 20};
    pose[kRightHand].turn.x = 45 * std::max(swing, 0.f);
    pose[kLeftArm].turn = {30 * swing, 0, -25};
    Stride(pose, -18 * swing, 0);
    Wings(pose, -45 * swing);
}

void Thrust(AnimationPose& pose, const ClipTime& time) {
    const float swing = Keys(time, {{0, 0}, {0.3f, -1}, {0.48f, 1}, {0.65f, 1}, {1, 0}});
    // Separate from `swing`: the arm comes up early and stays out while the body's twist drives
    // the thrust. The hand turns back 70 of the arm's 80 degrees.
    const float reach = Keys(time, {{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}});
    pose[kRoot].move.z = 0.24f * std::max(swing, -0.4f);
    pose[kRoot].scale = Stretch(-0.06f * swing);
    pose[kBody].turn = {8 * swing, -42 * swing, 0};
    pose[kHead].turn.y = 32 * swing;
    pose[kRightArm].turn = {-80 * reach, 35 * reach - 15 * swing, 0};
    pose[kRightHand].turn.x = 70 * reach;
    pose[kLeftArm].turn = {35 * swing, 0, -30};
    Stride(pose, -22 * swing, 0);
    Wings(pose, -45 * swing);
}

void Leap(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Stretch(Keys(time, {{0, -0.2f}, {0.2f, 0.15f}, {0.7f, 0}, {0.8f, -0.25f}, {1, 0}}));
    // One whole spin. It holds at -360, which faces the same way as the start, before the landing
    // squash at 0.8.
    pose[kRoot].turn.y = Keys(time, {{0.1f, 0}, {0.65f, -360}});
    pose[kBody].turn.x = Keys(time, {{0, 15}, {0.2f, -15}, {0.65f, -15}, {0.8f, 25}, {1, 0}});
    Arms(pose, {Keys(time, {{0, 0}, {0.2f, -150}, {0.65f, -150}, {0.8f, -50}, {1, 0}}), 0, 20});
}

void Flinch(AnimationPose& pose, const ClipTime& time) {
    const float recoil = Keys(time, {{0, 0.5f}, {0.2f, 1}, {1, 0}});
    pose[kRoot].move.z = -0.14f * recoil;
    pose[kRoot].scale = Stretch(-0.12f * recoil);
    pose[kBody].turn.x = -20 * recoil;
    pose[kHead].turn.x = -14 * recoil;
    Arms(pose, Vector3(-30, 0, 50) * recoil);
    Wings(pose, 50 * recoil);
}

void Reel(AnimationPose& pose, const ClipTime& time) {
    pose[kBody].turn = {10 * Wave(time), 0, 10 * Wave(time, 1, 0.25f)};
    pose[kHead].turn = {14 * Wave(time, 1, -0.15f), 0, 14 * Wave(time, 1, 0.1f)};
    Arms(pose, {0, 0, 30 + 15 * Wave(time)});
}

void Greet(AnimationPose& pose, const ClipTime& time) {
    const float raised = Keys(time, {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}});
    pose[kRoot].move.y = 0.3f * std::sin(InverseLerp(0, 0.3f, time.phase) * kPi);
    pose[kBody].turn.z = 7 * raised;
    // Multiplying by `raised` fades the waving in and out along with the arm, which starts and
    // ends at rest.
    pose[kRightArm].turn.z = (85 + 22 * Wave(time, 3)) * raised;
    Wings(pose, 35 * Wave(time, 3));
}

void Topple(AnimationPose& pose, const ClipTime& time) {
    const float down = Keys(time, {{0, 0}, {0.55f, 1}, {0.72f, 0.88f}, {0.9f, 1}});
    // The lasting 0.3 upwards makes room for the back, which would sink below the ground when the
    // figure tips about its feet. The sine adds a toss on the way: at phase 0.275 the height is
    // 0.15 + 0.45 = 0.6.
    pose[kRoot].move = Vector3(0, 0.3f, 0.3f) * down + kUp * 0.45f * std::sin(InverseLerp(0, 0.55f, time.phase) * kPi);
    pose[kRoot].turn.x = -86 * down;
    pose[kHead].turn.y = 25 * down;
    Arms(pose, {0, 0, 75 * down});
    Mirror(pose, kLeftLeg, kRightLeg, Vector3(-25, 0, 18) * down);
    Wings(pose, -25 * down);
}

void RollOver(AnimationPose& pose, const ClipTime& time) {
    const float down = Keys(time, {{0, 0}, {0.6f, 1}});
    pose[kRoot].move.y = 0.5f * Arch(time);
    pose[kBody].turn.z = 165 * down;
    Wings(pose, -30 * down);
}

void Splat(AnimationPose& pose, const ClipTime& time) {
    // Flattens to -0.85, springs back a little and settles at -0.8, which is a height of 0.2 and
    // widths of 1.4.
    pose[kRoot].scale = Stretch(Keys(time, {{0, 0}, {0.25f, 0.3f}, {0.55f, -0.85f}, {0.75f, -0.68f}, {1, -0.8f}}));
}

void Cheer(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].move.y = 0.45f * Arch(time);
    // Crouches at both ends, where the arch has the figure on the ground, so repeated jumps join
    // up.
    pose[kRoot].scale = Stretch(Keys(time, {{0, -0.16f}, {0.25f, 0.12f}, {0.8f, 0.03f}, {1, -0.16f}}));
    pose[kHead].turn.x = -12 * Arch(time);
    pose[kTail].turn.y = 30 * Wave(time, 2);
    Arms(pose, {-10, 0, 45 + 55 * Arch(time)});
    Mirror(pose, kLeftLeg, kRightLeg, {0, 0, 22 * Arch(time)});
    Wings(pose, 40 * Wave(time, 2));
}

void Sulk(AnimationPose& pose, const ClipTime& time) {
    pose[kRoot].scale = Stretch(-0.05f + 0.015f * Wave(time, 2));
    pose[kBody].turn.x = 12;
    pose[kHead].turn = {20, 14 * Wave(time), 0};
    pose[kTail].turn.x = -25;
    Arms(pose, {-15, 0, -8});
    Wings(pose, -30);
}

/// What sets one gait apart.
struct Style {
    PoseFunction idle;
    float idleSeconds;
    PoseFunction run;
    float runSeconds;
    PoseFunction death;
};

Style StyleOf(Gait gait) {
    switch (gait) {
        case Gait::Walk: return {Stand, 3.2f, Run, 0.5f, Topple};
        case Gait::Trot: return {Stand, 3.2f, Trot, 0.34f, RollOver};
        case Gait::Hop: return {Wobble, 2, Hop, 0.42f, Splat};
        case Gait::Fly: return {Flap, 0.45f, Flap, 0.28f, RollOver};
        case Gait::Float: return {Drift, 2, Drift, 1.2f, Splat};
        case Gait::Rooted: return {Sway, 2.6f, Sway, 1.3f, Splat};
    }
    return {};
}

// The square root makes the legs speed up less than the figure does: 4.5 metres a second plays at
// 1 and 9 at about 1.41. The limits keep a slow walk from freezing and a dash from blurring.
float Pace(const Animator& animator) {
    return std::clamp(std::sqrt(std::abs(animator.GetFloat("Speed")) / kFullStrideSpeed), 0.55f, 1.5f);
}

// Transitions and `next` refer to these clips by name, so a renamed clip must be renamed there as
// well.
std::vector<AnimationClip> Clips(const Style& style) {
    // Leap has its own event at 0.8 instead, where its pose squashes on landing.
    const std::vector<ClipEvent> strike = {{kStrikePhase, "Strike"}};
    return {{.name = "Idle", .length = style.idleSeconds, .loop = true, .pose = style.idle},
            {.name = "Run", .length = style.runSeconds, .loop = true, .pose = style.run, .rate = Pace},
            {.name = "Jump", .length = 0.35f, .pose = Jump},
            {.name = "Fall", .length = 0.4f, .loop = true, .pose = Fall},
            {.name = "Land", .length = 0.16f, .pose = Land, .next = "Idle"},
            {.name = "Attack", .length = 0.55f, .pose = Swing, .next = "Idle", .events = strike},
            {.name = "Thrust", .length = 0.55f, .pose = Thrust, .next = "Idle", .events = strike},
            {.name = "Leap", .length = 0.8f, .pose = Leap, .next = "Idle", .events = {{0.8f, "Strike"}}},
            {.name = "Hit", .length = 0.3f, .pose = Flinch, .next = "Idle"},
            {.name = "Stunned", .length = 0.8f, .loop = true, .pose = Reel},
            {.name = "Greet", .length = 1.3f, .pose = Greet, .next = "Idle"},
            {.name = "Death", .length = 0.7f, .pose = style.death},
            {.name = "Victory", .length = 0.6f, .loop = true, .pose = Cheer},
            {.name = "Defeat", .length = 2.4f, .loop = true, .pose = Sulk}};
}

std::vector<AnimatorTransition> Transitions() {
    using Names = std::vector<std::string>;
    const Names attacks = {"Attack", "Thrust", "Leap"};
    // Being hit or stunned takes hold only from these, so neither breaks off an attack. Hit is not
    // among them either: it runs on to Idle before a stun can show.
    const Names free = {"Idle", "Run", "Jump", "Fall", "Land", "Greet"};
    Names able = free;
    // A new attack may cut into another attack, a flinch or a stun.
    able.insert(able.end(), {"Attack", "Thrust", "Leap", "Hit", "Stunned"});

    const auto type = [](int id) { return [id](const Animator& a) { return a.GetInt("AttackType") == id; }; };
    // The lambda keeps the pointer and not the text, so `name` must be a literal or something else
    // that outlives the controller.
    const auto is = [](const char* name, bool on) { return [=](const Animator& a) { return a.GetBool(name) == on; }; };
    const auto moving = [](bool on) {
        return [on](const Animator& a) { return (a.GetFloat("Speed") > kMovingSpeed) == on; };
    };
    // Both cases need "Airborne": a vertical speed of 3 is rising and one of 0.5 is falling, but
    // on the ground neither holds.
    const auto inAir = [](bool rising) {
        return [rising](const Animator& a) {
            return a.GetBool("Airborne") && (a.GetFloat("VerticalSpeed") > kRisingSpeed) == rising;
        };
    };
    // Order carries meaning. The two attacks with a type stand before the plain one, which has no
    // condition and would take their trigger, and the entries without a target must follow every
    // use of their triggers.
    return {{.to = "Death", .trigger = "Death", .fade = 0.06f},
            {.to = "Victory", .trigger = "Victory"},
            {.to = "Defeat", .trigger = "Defeat", .fade = 0.3f},
            {.from = able, .to = "Leap", .trigger = "Attack", .when = type(kLeapAttack), .fade = 0.05f},
            {.from = able, .to = "Thrust", .trigger = "Attack", .when = type(kThrustAttack), .fade = 0.05f},
            {.from = able, .to = "Attack", .trigger = "Attack", .fade = 0.05f},
            {.from = attacks, .to = "Idle", .trigger = "StopAttack"},
            {.from = free, .to = "Hit", .trigger = "Hit", .fade = 0.03f},
            {.from = free, .to = "Greet", .trigger = "Spawned"},
            // A trigger that comes at the wrong moment must not fire later.
            {.trigger = "Attack"},
            {.trigger = "StopAttack"},
            {.trigger = "Hit"},
            {.from = free, .to = "Stunned", .when = is("Stunned", true)},
            {.from = {"Stunned"}, .to = "Idle", .when = is("Stunned", false)},
            {.from = free, .to = "Jump", .when = inAir(true), .fade = 0.07f},
            {.from = free, .to = "Fall", .when = inAir(false), .fade = 0.25f},
            {.from = {"Jump", "Fall"}, .to = "Land", .when = is("Airborne", false), .fade = 0.04f},
            {.from = {"Idle", "Greet"}, .to = "Run", .when = moving(true)},
            {.from = {"Run"}, .to = "Idle", .when = moving(false)}};
}

}  // namespace

AnimatorControllerPtr FigureMotions(Gait gait) {
    static std::map<Gait, AnimatorControllerPtr> known;
    // A new gait gets an empty pointer here, which is filled once. If building throws, it stays
    // empty and the next call tries again.
    AnimatorControllerPtr& controller = known[gait];
    if (!controller) controller = std::make_shared<AnimatorController>(Clips(StyleOf(gait)), Transitions());
    return controller;
}

}  // namespace zarn::inline engine
