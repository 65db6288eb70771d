/*
 * Turns requests such as moving, shaking or following a path into functions of eased progress, and
 * registers them as timelines through `Custom`, where all the makers end up. Most describe a curve
 * from a starting value that is not known yet: the outer function reads it when the tween begins,
 * and the inner one then sets the property for each progress shown. Objects are captured by
 * reference, which relies on a tween dying with its target.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random_source.h"
#include "engine/tween/timeline.h"

namespace zarn::inline engine {
namespace {

// A getter and setter pair, so that one curve maker can drive position, angles or scale alike.
struct Property {
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

using Curve = std::function<Vector3(float)>;

/// Drives a property along the curve that `makeCurve` makes from its starting value.
Tween Along(GameObject& object, Property property, float duration, std::function<Curve(Vector3)> makeCurve) {
    // The outer lambda builds the curve once, from the value the property has at the beginning;
    // the inner one only evaluates it.
    return Tweens::Custom(object, duration, [=, &object] {
        return [=, &object, curve = makeCurve((object.*property.get)())](float t) { (object.*property.set)(curve(t)); };
    });
}

Tween To(GameObject& object, Property property, Vector3 to, float duration) {
    // Unclamped, so that an ease can overshoot: from 0 to 10, a progress of 1.1 gives 11. At
    // exactly 1 it returns `to` itself, free of rounding.
    return Along(object, property, duration,
                 [to](Vector3 from) { return [=](float t) { return t == 1 ? to : LerpUnclamped(from, to, t); }; });
}

Tween AxisTo(GameObject& object, Property property, int axis, float to, float duration) {
    const auto get = [=, &object] { return (object.*property.get)()[axis]; };
    const auto set = [=, &object](float value) {
        // Reads the whole vector again for each change, so that tweens on the other axes of the
        // same property can play at the same time.
        Vector3 vector = (object.*property.get)();
        vector[axis] = value;
        (object.*property.set)(vector);
    };
    return Tweens::Value(object, get, set, to, duration);
}

/// Swings through `offset(0)`, `offset(1)`, ..., each weaker and slower than the last, and ends where it began.
Tween Swing(GameObject& object, Property property, float duration, int vibrato,
            const std::function<Vector3(int)>& offset) {
    // Half a second at a vibrato of 10 gives 5 swings. At least 2 are needed to go out to one key
    // and come back.
    const int swings = std::max(TruncateToInt(vibrato * duration), 2);
    std::vector<Vector3> keys{Vector3(0)};
    // With 5 swings the four offsets are weighted 1, 0.8, 0.6 and 0.4, between a zero key at each
    // end. `offset` is called only here, before the function returns, so callers may capture their
    // locals by reference.
    for (int i = 0; i < swings - 1; ++i) keys.push_back(offset(i) * (1 - static_cast<float>(i) / swings));
    keys.emplace_back(0);

    const auto makeCurve = [=](Vector3 rest) {
        return [=](float t) {
            // `OutSine` runs through the keys quickly at first and then slower, which makes the
            // later swings last longer.
            const float position = Evaluate(Ease::OutSine, t) * swings;
            // At the end `position` equals `swings`, which would read past the last key. The limit
            // keeps the last swing, at a progress of 1.
            const int swing = std::min(FloorToInt(position), swings - 1);
            return rest + Lerp(keys[swing], keys[swing + 1], Evaluate(Ease::InOutSine, position - swing));
        };
    };
    // The curve does its own timing, which the default `OutQuad` would distort.
    return Along(object, property, duration, makeCurve).SetEase(Ease::Linear);
}

// With 5 swings and an elasticity of 0.5 the keys are 0, 1, -0.4, 0.6, -0.2 and 0 times `punch`.
Tween Punch(GameObject& object, Property property, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Swing(object, property, duration, vibrato,
                 [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

/// Jolts that turn back on themselves, each within `randomness` degrees of the reverse of the one before.
Tween Shake(GameObject& object, Property property, Vector3 strength, float duration, int vibrato, float randomness) {
    // The jolts are drawn when the tween is made, not when it begins, so repeated passes show the
    // same ones.
    RandomSource& random = RandomSource::Shared();
    Vector3 heading = random.OnUnitSphere();
    const float turn = glm::radians(std::clamp(randomness, 0.f, 180.f));
    return Swing(object, property, duration, vibrato, [&](int i) {
        if (i > 0) {
            const Vector3 back = -heading;
            // The axis is perpendicular to `back`, so turning about it tilts the heading by
            // exactly the random angle. A random vector parallel to `back` gives no axis, and the
            // jolt then goes straight back.
            const Vector3 axis = Normalized(glm::cross(back, random.OnUnitSphere()));
            heading = axis == Vector3(0) ? back : glm::angleAxis(random.Range(0.f, turn), axis) * back;
        }
        // `heading` itself stays a unit vector, so an uneven strength does not bend the directions
        // that follow.
        return heading * strength;
    });
}

// Goes from `b` at 0 to `c` at 1; `a` and `d` only shape the slopes there.
Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

// Samples the curve into a table of points and the distances travelled to them, then looks
// progress up by distance. This keeps the speed even where knots lie unevenly apart. Needs at
// least one knot.
Curve CurveThrough(const std::vector<Vector3>& knots) {
    constexpr int kSamplesPerSpan = 12;
    const int last = static_cast<int>(knots.size()) - 1;
    // The first and last spans lack an outer neighbour, so the end knot is used twice.
    const auto knot = [&](int i) { return knots[std::clamp(i, 0, last)]; };
    std::vector<Vector3> points{knots.front()};
    std::vector<float> distances{0};
    for (int span = 0; span < last; ++span) {
        for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            const Vector3 point = CatmullRom(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), t);
            distances.push_back(distances.back() + Distance(points.back(), point));
            points.push_back(point);
        }
    }
    return [=, end = knots.back()](float t) {
        const float distance = Clamp01(t) * distances.back();
        // Finds the first sample strictly farther along, so the segment used has a length even
        // where points repeat. With distances 0, 1 and 3, a distance of 2 lies halfway between the
        // last two points.
        const size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        // Nothing is farther at the full distance, nor on a path of no length, such as one without
        // points.
        if (next == points.size()) return end;
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    };
}

Tween Through(GameObject& object, Property property, std::vector<Vector3> points, float duration) {
    return Along(object, property, duration, [points = std::move(points)](Vector3 from) {
        std::vector<Vector3> knots{from};
        knots.insert(knots.end(), points.begin(), points.end());
        return CurveThrough(knots);
    });
}

std::vector<Tween> ActiveOn(Owner target) {
    // `Find` may give null, which counts as nothing playing.
    const auto* system = Engine::Find<TweenSystem>();
    return system ? system->ActiveOn(target) : std::vector<Tween>();
}

}  // namespace

Tween Tweens::Custom(Owner target, float duration, std::function<std::function<void(float)>()> begin) {
    const auto timeline = std::make_shared<ValueTimeline>(target, duration, std::move(begin));
    Engine::Get<TweenSystem>().Add(timeline);
    return Tween(timeline);
}

Tween Tweens::Progress(Owner target, float duration, std::function<void(float)> show) {
    return Custom(target, duration, [show = std::move(show)] { return show; });
}

// The empty function shows nothing; only the length and the callbacks matter.
Tween Tweens::Delay(Owner target, float duration) {
    return Progress(target, duration, nullptr);
}

Tween Tweens::Scale(GameObject& object, Vector3 to, float duration) {
    return To(object, kLocalScale, to, duration);
}
Tween Tweens::Move(GameObject& object, Vector3 to, float duration) {
    return To(object, kPosition, to, duration);
}

Tween Tweens::LocalMove(GameObject& object, Vector3 to, float duration) {
    return To(object, kLocalPosition, to, duration);
}

Tween Tweens::Scale(GameObject& object, Axis axis, float to, float duration) {
    return AxisTo(object, kLocalScale, axis, to, duration);
}

Tween Tweens::Move(GameObject& object, Axis axis, float to, float duration) {
    return AxisTo(object, kPosition, axis, to, duration);
}

Tween Tweens::LocalMove(GameObject& object, Axis axis, float to, float duration) {
    return AxisTo(object, kLocalPosition, axis, to, duration);
}

Tween Tweens::Rotate(GameObject& object, Quaternion to, float duration) {
    return Custom(object, duration, [to, &object] {
        return [to, &object, from = object.Rotation()](float t) { object.SetRotation(Slerp(from, to, t)); };
    });
}

// Each angle is interpolated as a plain number: from 350 to 10 it turns back through 340 degrees,
// where `Rotate` would go 20.
Tween Tweens::LocalRotate(GameObject& object, Vector3 toDegrees, float duration) {
    return To(object, kLocalAngles, toDegrees, duration);
}

Tween Tweens::LocalRotateBy(GameObject& object, Vector3 degrees, float duration) {
    return Along(object, kLocalAngles, duration,
                 [=](Vector3 from) { return [=](float t) { return from + degrees * t; }; });
}

Tween Tweens::PunchScale(GameObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kLocalScale, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchPosition(GameObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchRotation(GameObject& object, Vector3 degrees, float duration, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, degrees, duration, vibrato, elasticity);
}

Tween Tweens::ShakePosition(GameObject& object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, kLocalPosition, strength, duration, vibrato, randomness);
}

Tween Tweens::ShakeScale(GameObject& object, Vector3 strength, float duration, int vibrato, float randomness) {
    return Shake(object, kLocalScale, strength, duration, vibrato, randomness);
}

Tween Tweens::Jump(GameObject& object, Vector3 to, float height, int jumps, float duration) {
    const auto makeCurve = [=](Vector3 from) {
        return [=](float t) {
            // With 2 jumps, a progress of 0.75 gives 1.5, which wraps to 0.5, the top of the
            // second arc: 4 * 0.5 * 0.5 is the full height.
            const float arc = Repeat(t * std::max(jumps, 1), 1);
            return t == 1 ? to : LerpUnclamped(from, to, t) + kUp * (height * 4 * arc * (1 - arc));
        };
    };
    return Along(object, kPosition, duration, makeCurve).SetEase(Ease::Linear);
}

Tween Tweens::Path(GameObject& object, std::vector<Vector3> worldPoints, float duration) {
    return Through(object, kPosition, std::move(worldPoints), duration);
}

Tween Tweens::LocalPath(GameObject& object, std::vector<Vector3> localPoints, float duration) {
    return Through(object, kLocalPosition, std::move(localPoints), duration);
}

void Tweens::Kill(Owner target) {
    for (const Tween& tween : ActiveOn(target)) tween.Kill();
}

void Tweens::Complete(Owner target) {
    // Works on a list of handles made beforehand. If a callback ends a later tween in it,
    // completing that one does nothing.
    for (const Tween& tween : ActiveOn(target)) tween.Complete();
}

bool Tweens::IsTweening(Owner target) {
    // Paused tweens do not count.
    return std::ranges::any_of(ActiveOn(target), &Tween::IsPlaying);
}

}  // namespace zarn::inline engine
