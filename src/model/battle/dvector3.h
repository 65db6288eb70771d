#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace zarn::battle {

/// A place or a direction of the battle model. The named operations work in place and can be chained.
struct DVector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    static const DVector3 Zero;

    constexpr DVector3() = default;
    constexpr DVector3(double x, double y, double z) : x(x), y(y), z(z) {}
    explicit DVector3(const std::array<double, 3>& v) : DVector3(v[0], v[1], v[2]) {}

    DVector3& Set(const DVector3& v) { return *this = v; }
    DVector3& Set(double a, double b, double c) { return *this = {a, b, c}; }
    DVector3& Add(const DVector3& v) { return Add(v.x, v.y, v.z); }
    DVector3& Add(double a, double b, double c) { return Set(x + a, y + b, z + c); }
    DVector3& Sub(const DVector3& v) { return Sub(v.x, v.y, v.z); }
    DVector3& Sub(double a, double b, double c) { return Set(x - a, y - b, z - c); }
    DVector3& Scale(double s) { return Scale(s, s, s); }
    DVector3& Scale(const DVector3& v) { return Scale(v.x, v.y, v.z); }
    DVector3& Scale(double a, double b, double c) { return Set(x * a, y * b, z * c); }
    /// The zero vector becomes (1, 0, 0) and gives false.
    bool SafeNormalize();
    /// Throws for the zero vector.
    DVector3& Normalize();

    friend DVector3 operator+(DVector3 a, const DVector3& b) { return a.Add(b); }
    friend DVector3 operator-(DVector3 a, const DVector3& b) { return a.Sub(b); }
    friend DVector3 operator*(DVector3 v, double s) { return v.Scale(s); }
    bool operator==(const DVector3&) const = default;
    bool Equals(double a, double b, double c) const { return x == a && y == b && z == c; }

    double Dot(const DVector3& v) const { return x * v.x + y * v.y + z * v.z; }
    double SqrLength() const { return Dot(*this); }
    double Length() const;
    double SqrDistance(const DVector3& v) const { return (*this - v).SqrLength(); }
    double Distance(const DVector3& v) const { return (*this - v).Length(); }
    /// `epsilon` bounds the squared length.
    bool IsZero(double epsilon) const { return SqrLength() < epsilon; }
    /// Degrees on the ground, from -180 to 180; positive from x towards z.
    double Angle2d(const DVector3& v) const;
    std::string ToString() const;
};

inline constexpr DVector3 DVector3::Zero;

inline Vector3 ToVector3(const DVector3& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
inline DVector3 ToDVector3(Vector3 v) {
    return {v.x, v.y, v.z};
}
/// A hair above the floor.
inline Vector3 WithZeroY(Vector3 v) {
    return {v.x, 1e-5f, v.z};
}

}  // namespace zarn::battle
