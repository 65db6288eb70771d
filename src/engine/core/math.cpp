/*
 * Scalar, vector and rotation helpers on top of glm, with no shared state. Angles are degrees
 * outside and become radians only around the trigonometric calls. The conversions to int all end
 * in `TruncateToInt`, and the rotation functions build on `AngleAxis`, `Angle` and `Slerp`. Many
 * have a branch for input without a direction or a distance, which would otherwise divide by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarn::inline engine {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector WithLengthAtMost(Vector v, float maxLength) {
    const float length = glm::length(v);
    // With a `maxLength` of zero or more, a zero vector takes the second branch and is never
    // divided by its length.
    return length > maxLength ? v * (maxLength / length) : v;
}

template <class Vector>
Vector DirectionOf(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector(0);
}

}  // namespace

bool Bounds::Contains(Vector3 point) const {
    // Clamping leaves just the points inside unchanged. All faces count as inside, unlike the
    // `max` edges in `Rect::Contains`.
    return glm::clamp(point, min, max) == point;
}

void Bounds::Include(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = glm::max(min, other.min);
    // For the spans 0 to 2 and 5 to 8, `low` is 5 and the upper end 2 is raised to 5, so the size
    // is zero and not negative.
    return {low, glm::max(low, glm::min(max, other.max))};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 comes out as 360 and has to
    // become 0. A NaN fails the comparison and gives 0 too.
    return wrapped < length ? std::max(wrapped, 0.f) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float DampFactor(float sharpness, float deltaTime) {
    // The exponential makes the result independent of the frame rate: two half steps leave the
    // same remainder as one whole step.
    return 1 - std::exp(-sharpness * deltaTime);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined, hence the test and the clamp. A
    // double holds both int limits exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    return TruncateToInt(static_cast<double>(a) + b);
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Length(Vector2 v) {
    return glm::length(v);
}
float Length(Vector3 v) {
    return glm::length(v);
}
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
Vector2 Normalized(Vector2 v) {
    return DirectionOf(v);
}
Vector3 Normalized(Vector3 v) {
    return DirectionOf(v);
}
Vector2 ClampLength(Vector2 v, float maxLength) {
    return WithLengthAtMost(v, maxLength);
}
Vector3 ClampLength(Vector3 v, float maxLength) {
    return WithLengthAtMost(v, maxLength);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 unitNormal) {
    return v - unitNormal * glm::dot(v, unitNormal);
}

float Angle(Vector3 from, Vector3 to) {
    // `atan2` needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine
    // loses precision.
    return std::atan2(Length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    // The columns are the turned axes: forward, `m[2]`, gives pitch and yaw, and the heights of
    // right and up give roll.
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vector3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` here, so another axis that isn't close to `z` stands in.
    // Looking straight up, x stays `kRight` and the top points backwards.
    if (x == Vector3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; `abs` picks the shorter turn, at most
    // 180 degrees.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For rotations 90 degrees apart and a limit of 30, `t` is a third. Equal rotations return
    // `to` before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vector4(m[0] * scale.x, 0), Vector4(m[1] * scale.y, 0), Vector4(m[2] * scale.z, 0), Vector4(position, 1)};
}

}  // namespace zarn::inline engine
