#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace zarn::inline engine {

class GameObject;

/// Makes tweens: `Tweens::Scale(icon, 1, 0.25f).SetEase(Ease::OutBack).Unscaled()`.
/// Durations are seconds. Starting values are read when a tween begins, after its delay.
class Tweens {
public:
    /// The general form: `begin` reads the starting values and gives the function that shows an eased progress.
    static Tween Custom(Owner target, float duration, std::function<std::function<void(float)>()> begin);

    /// Calls `show` with the eased progress from 0 to 1.
    static Tween Progress(Owner target, float duration, std::function<void(float)> show);
    static Tween Delay(Owner target, float duration);

    /// Any value with `+`, `-` and `* float`.
    template <class T>
    static Tween Value(Owner target, std::function<std::type_identity_t<T>()> get,
                       std::function<void(std::type_identity_t<T>)> set, T to, float duration) {
        return Custom(target, duration,
                      [=] { return [=, from = get()](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); }; });
    }

    /// For anything with `GetColor` and `SetColor`.
    template <class Target, class Color>
    static Tween Tint(Target& target, Color to, float duration) {
        return Value(
            target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to, duration);
    }

    /// Changes only the opacity: of the colour, or of anything with `Alpha` and `SetAlpha`.
    template <class Target>
    static Tween Fade(Target& target, float to, float duration) {
        if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
            return Value(
                target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to, duration);
        } else {
            const auto set = [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); };
            return Value(target, [&target] { return target.GetColor().a; }, set, to, duration);
        }
    }

    enum Axis { kX, kY, kZ };

    static Tween Scale(GameObject& object, Vector3 to, float duration);
    static Tween Scale(GameObject& object, float to, float duration) { return Scale(object, Vector3(to), duration); }
    static Tween Scale(GameObject& object, Axis axis, float to, float duration);
    static Tween Move(GameObject& object, Vector3 to, float duration);
    static Tween Move(GameObject& object, Axis axis, float to, float duration);
    static Tween LocalMove(GameObject& object, Vector3 to, float duration);
    static Tween LocalMove(GameObject& object, Axis axis, float to, float duration);
    /// The shortest way.
    static Tween Rotate(GameObject& object, Quaternion to, float duration);
    /// From the local angles as they read now, in [0, 360), to these, however many turns that makes.
    static Tween LocalRotate(GameObject& object, Vector3 toDegrees, float duration);
    static Tween LocalRotateBy(GameObject& object, Vector3 degrees, float duration);

    /// Springs out by `punch` and dies away around the starting value, with `vibrato` swings a second.
    /// `elasticity`, from 0 to 1, is how far it swings past the start on the way back.
    static Tween PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(GameObject& object, Vector3 degrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// Random jolts of up to `strength` along each local axis that die away at the starting value. Each jolt heads
    /// back the way the last one came, turned by up to `randomness` degrees (180: anywhere).
    static Tween ShakePosition(GameObject& object, Vector3 strength, float duration, int vibrato = 10,
                               float randomness = 90);
    static Tween ShakeScale(GameObject& object, Vector3 strength, float duration, int vibrato = 10,
                            float randomness = 90);

    /// Hops to a world position in `jumps` arcs of this height. Linear unless an ease is set.
    static Tween Jump(GameObject& object, Vector3 to, float height, int jumps, float duration);
    /// Along a Catmull-Rom curve from the current position through the points, at a speed that only the ease changes.
    static Tween Path(GameObject& object, std::vector<Vector3> worldPoints, float duration);
    static Tween LocalPath(GameObject& object, std::vector<Vector3> localPoints, float duration);

    /// These act on the tweens made for exactly this target, those inside sequences included. An object and its
    /// components are different targets.
    static void Kill(Owner target);
    static void Complete(Owner target);
    static bool IsTweening(Owner target);
};

}  // namespace zarn::inline engine
