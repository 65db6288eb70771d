#pragma once

#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The world is left-handed: x right, y up, z forward. Angles are degrees, clockwise when seen from the axis' tip.

namespace zarn::inline engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vector3 Center() const { return (min + max) / 2.f; }
    Vector3 Size() const { return max - min; }
    bool Contains(Vector3 point) const;
    void Include(Vector3 point);
};

/// An axis-aligned rectangle.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Center() const { return (min + max) / 2.f; }
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    /// Empty when they don't overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
/// The share of a remaining distance to cover this frame when closing in at `sharpness` per second.
float DampFactor(float sharpness, float deltaTime);

// Conversions that are defined for every input: they saturate, and NaN gives 0.
int TruncateToInt(double value);
int RoundToInt(double value);  ///< Ties go to the even number.
int FloorToInt(double value);
int CeilToInt(double value);
/// Stops at the ends of int's range, so that a sum from outside can't wrap round.
int SaturatingAdd(int a, int b);

float Length(Vector2 v);
float Length(Vector3 v);
inline float LengthSquared(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Distance(Vector3 a, Vector3 b) {
    return Length(b - a);
}
inline Vector3 Flattened(Vector3 v) {
    return {v.x, 0, v.z};
}
bool IsFinite(Vector3 v);
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 ProjectOnPlane(Vector3 v, Vector3 unitNormal);
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// No rotation when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
float Angle(Quaternion from, Quaternion to);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace zarn::inline engine
