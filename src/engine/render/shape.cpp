/*
 * Builds meshes as a flat list of vertices in which every three make a triangle, with no index.
 * The primitives end in AddFace, many by way of Lathe, which turns a profile round the y axis, or
 * Prism, which gives an outline depth. The modifiers change a copy and return it, so calls chain
 * and their order matters: turning and scaling happen about the origin, and moving a shape leaves
 * its texture coordinates alone.
 */
#include "engine/render/shape.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

namespace zarn::inline engine {
namespace {

// Compared with a squared cross product, so a triangle counts as empty when twice its area is
// under 1e-6.
constexpr float kTinyArea = 1e-12f;
constexpr float kSamePointSquared = 1e-8f;
// About 63 degrees between two faces; a sharper edge stays hard.
constexpr float kGentleEdgeCosine = 0.45f;
// Within about 53 degrees of straight up.
constexpr float kLooksUp = 0.6f;
constexpr float kSigns[] = {-1, 1};

// Drops the axis that the normal follows most, which lays the texture on from that side at one
// unit of texture per unit of length. On a tie y is dropped first, then z.
Vector2 ProjectedUv(Vector3 position, Vector3 normal) {
    const Vector3 size = glm::abs(normal);
    if (size.y >= size.x && size.y >= size.z) return {position.x, position.z};
    return {size.x > size.z ? position.z : position.x, position.y};
}

/// Half a step round, so that a face rather than an edge looks forward.
Vector3 RimPoint(int index, int sides, float radius, float y) {
    // The remainder makes the last point equal the first exactly, so a round shape closes without
    // a gap. With 4 sides the points lie at 45, 135, 225 and 315 degrees.
    const float angle = 2 * kPi * (static_cast<float>(index % sides) + 0.5f) / static_cast<float>(sides);
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

/// Points of a unit circle's right half, between two latitudes in degrees.
std::vector<Vector2> Arc(float from, float to, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.emplace_back(std::max(std::cos(angle), 0.f), std::sin(angle));
    }
    return points;
}

/// The vector with these components on `axis` and the two after it.
Vector3 OnAxes(int axis, float first, float second, float third) {
    Vector3 result;
    result[axis] = first;
    result[(axis + 1) % 3] = second;
    result[(axis + 2) % 3] = third;
    return result;
}

template <class Change>
Shape Changed(std::vector<MeshVertex> vertices, Change change) {
    std::ranges::for_each(vertices, change);
    return Shape(std::move(vertices));
}

}  // namespace

// Fans triangles out from the first corner, so the whole face has to be visible from there, as in
// a convex one. The direction in outward may be rough: only its sign against the cross product
// counts, and corners may be listed either way round.
void Shape::AddFace(const std::vector<Vector3>& corners, Vector3 outward, Paint paint) {
    std::optional<Vector3> normal;
    for (size_t i = 2; i < corners.size(); ++i) {
        std::array triangle{corners[0], corners[i - 1], corners[i]};
        Vector3 cross = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        // Callers lean on this: the tip of a cone, the poles of a ball and the edge strips of a
        // block without bevel collapse to nothing here.
        if (LengthSquared(cross) < kTinyArea) continue;
        if (glm::dot(cross, outward) < 0) {
            std::swap(triangle[1], triangle[2]);
            cross = -cross;
        }
        // One normal for the whole face lets its triangles share vertices.
        if (!normal) normal = glm::normalize(cross);
        for (const Vector3& corner : triangle) {
            vertices_.push_back({corner, *normal, ProjectedUv(corner, *normal), ToBytes(paint.color)});
        }
    }
}

Shape Shape::Box(Vector3 size, Paint paint) {
    return Block(size, 0, paint);
}

Shape Shape::Block(Vector3 size, float bevel, Paint paint) {
    const Vector3 outer = size / 2.f;
    // A size of 2 with a bevel of 0.25 gives outer 1 and inner 0.75, so the face across x has a
    // corner at (1, 0.75, 0.75). A bevel beyond half the size stops at 0.
    const Vector3 inner = glm::max(outer - bevel, 0.f);
    // Where the face across `axis` comes nearest to a corner of the box.
    const auto point = [&](int axis, Vector3 corner) {
        Vector3 result = inner * corner;
        result[axis] = outer[axis] * corner[axis];
        return result;
    };
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        for (const float side : kSigns) {
            const auto corner = [&](float u, float v) { return OnAxes(axis, side, u, v); };
            shape.AddFace({point(axis, corner(-1, -1)), point(axis, corner(-1, 1)), point(axis, corner(1, 1)),
                           point(axis, corner(1, -1))},
                          corner(0, 0), paint);
            // A strip joins this face to the one across the next axis. Looking only to the next
            // axis makes each of the 12 edges once: 3 axes, 2 sides, 2 values of u.
            for (const float u : kSigns) {
                const Vector3 low = corner(u, -1), high = corner(u, 1);
                shape.AddFace({point(axis, low), point(axis, high), point(next, high), point(next, low)}, corner(u, 0),
                              paint);
                // Each corner touches all three axes, so the pass for x alone fills in the 8
                // triangles.
                if (axis != 0) continue;
                for (const Vector3& tip : {low, high}) {
                    shape.AddFace({point(0, tip), point(1, tip), point(2, tip)}, tip, paint);
                }
            }
        }
    }
    return shape;
}

Shape Shape::Wedge(Vector3 size, Paint paint) {
    const Vector2 half(size.z / 2, size.y / 2);
    // The turn brings the outline's horizontal axis onto z and the depth onto x. Texture
    // coordinates were projected before it, so they are worked out anew.
    return Changed(Prism({-half, {half.x, -half.y}, half}, size.x, paint).Turned(0, -90, 0).vertices_,
                   [](MeshVertex& vertex) { vertex.uv = ProjectedUv(vertex.position, vertex.normal); });
}

Shape Shape::Ball(Vector3 radii, Paint paint, int sides) {
    return Lathe(Arc(-90, 90, std::max(sides / 2 + 1, 2)), paint, sides).Scaled(radii);
}

Shape Shape::Dome(Vector3 radii, Paint paint, int sides) {
    std::vector<Vector2> profile = Arc(0, 90, sides / 4 + 1);
    profile.insert(profile.begin(), Vector2(0));
    return Lathe(profile, paint, sides).Scaled(radii);
}

Shape Shape::Cylinder(float radius, float height, Paint paint, int sides) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, paint, sides);
}

Shape Shape::Cone(float radius, float height, Paint paint, int sides) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, -top}, {0, top}}, paint, sides);
}

Shape Shape::Capsule(float radius, float height, Paint paint, int sides) {
    // Height includes both caps: a radius of 0.5 and a height of 2 leave 0.5 of wall on each side
    // of the middle. A height under twice the radius gives a ball.
    const float straight = std::max(height / 2 - radius, 0.f);
    const int steps = std::max(sides / 4, 2);
    std::vector<Vector2> profile;
    for (const Vector2& point : Arc(-90, 0, steps)) profile.push_back(point * radius - Vector2(0, straight));
    for (const Vector2& point : Arc(0, 90, steps)) profile.push_back(point * radius + Vector2(0, straight));
    return Lathe(profile, paint, sides);
}

Shape Shape::Torus(float radius, float thickness, Paint paint, int sides) {
    const float tube = thickness / 2;
    const int steps = std::clamp(sides / 3, 4, 8);
    std::vector<Vector2> profile;
    for (int i = 0; i <= steps; ++i) {
        const Vector3 point = RimPoint(i, steps, tube, 0);
        // Runs up the outer side and down the inner one, as Lathe needs for faces to look out of
        // the tube.
        profile.emplace_back(radius + point.z, point.x);
    }
    return Lathe(profile, paint, sides);
}

Shape Shape::Rod(Vector3 from, Vector3 to, float fromRadius, float toRadius, Paint paint, int sides) {
    const float length = Distance(from, to);
    const Vector3 along = Normalized(to - from);
    // The profile runs along y, and the pitch of 90 lays it on the forward axis that LookRotation
    // aims. A rod within about 26 degrees of vertical takes another up vector, since one parallel
    // to its length fixes no roll.
    const Quaternion rotation = LookRotation(along, std::abs(along.y) > 0.9f ? -kForward : kUp) * Euler(90, 0, 0);
    return Lathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, paint, sides)
        .Transformed(ComposeMatrix(from, rotation, Vector3(1)));
}

// The profile has to run up along an outer wall, inwards along a top and outwards along a floor.
// Reversed, it gives the same faces turned inside out.
Shape Shape::Lathe(const std::vector<Vector2>& profile, Paint paint, int sides) {
    Shape shape;
    for (size_t row = 1; row < profile.size(); ++row) {
        const Vector2 low = profile[row - 1], high = profile[row];
        for (int i = 0; i < sides; ++i) {
            const Vector3 radial = RimPoint(i, sides, 1, 0) + RimPoint(i + 1, sides, 1, 0);
            shape.AddFace({RimPoint(i, sides, low.x, low.y), RimPoint(i + 1, sides, low.x, low.y),
                           RimPoint(i + 1, sides, high.x, high.y), RimPoint(i, sides, high.x, high.y)},
                          radial * (high.y - low.y) + kUp * (low.x - high.x), paint);
        }
    }
    return shape;
}

Shape Shape::Prism(std::vector<Vector2> outline, float depth, Paint paint) {
    Vector2 mean;
    for (const Vector2& point : outline) mean += point / static_cast<float>(outline.size());
    const float front = depth / 2;
    Shape shape;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // A perpendicular of the edge, flipped if it looks towards the mean, so the outline may
        // run either way round. The edge from (-1, -1) to (1, -1) of a centred square gives (0,
        // -2), which points down and out.
        Vector2 outward(b.y - a.y, a.x - b.x);
        if (glm::dot(outward, a - mean) < 0) outward = -outward;
        shape.AddFace({{a, -front}, {b, -front}, {b, front}, {a, front}}, {outward, 0}, paint);
        for (const float side : kSigns) {
            // The caps fan out from the mean rather than from a corner, which keeps a star's
            // notches open.
            shape.AddFace({{mean, side * front}, {a, side * front}, {b, side * front}}, kForward * side, paint);
        }
    }
    return shape;
}

Shape Shape::Star(float radius, float depth, Paint paint, int points) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (i % 2 ? radius / 2 : radius));
    }
    return Prism(outline, depth, paint);
}

Shape Shape::Plane(Vector2 size, Paint paint) {
    const float x = size.x / 2, z = size.y / 2;
    Shape shape;
    shape.AddFace({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, kUp, paint);
    return shape;
}

Shape Shape::Disc(float radius, Paint paint, int sides) {
    std::vector<Vector3> rim;
    for (int i = 0; i < sides; ++i) rim.push_back(RimPoint(i, sides, radius, 0));
    Shape shape;
    shape.AddFace(rim, kUp, paint);
    return shape;
}

Shape Shape::Ring(float innerRadius, float outerRadius, Paint paint, int sides) {
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, paint, sides);
}

Shape Shape::Polygon(const std::vector<Vector2>& outline, Paint paint) {
    std::vector<Vector3> corners;
    for (const Vector2& point : outline) corners.emplace_back(point, 0);
    Shape shape;
    shape.AddFace(corners, kForward, paint);
    return shape;
}

Shape Shape::Spot(Vector2 radii, Paint paint, int sides) {
    return Disc(1, paint, sides).Turned(90, 0, 0).Scaled({radii, 1});
}

Shape Shape::At(Vector3 offset) const {
    return Changed(vertices_, [&](MeshVertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(float x, float y, float z) const {
    return Transformed(glm::mat4_cast(Euler(x, y, z)));
}

Shape Shape::Scaled(Vector3 scale) const {
    return Transformed(glm::scale(Matrix4(1), scale));
}

Shape Shape::Transformed(const Matrix4& matrix) const {
    const Vector3 x = matrix[0], y = matrix[1], z = matrix[2];
    // A negative determinant means a mirror, which flips the cofactors' sign and the winding of
    // the triangles; both are undone below.
    const bool mirrors = glm::dot(x, glm::cross(y, z)) < 0;
    // Cofactors turn normals as the inverse transpose does, and also exist for a flattening matrix.
    const glm::mat3 normals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.f : 1.f);
    Shape shape = Changed(vertices_, [&](MeshVertex& vertex) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        const Vector3 normal = normals * vertex.normal;
        // Flattening can leave a normal without length, as on the walls of a box scaled to zero
        // height. Such a vertex keeps its old normal, as there is nothing to normalize.
        if (LengthSquared(normal) > 0) vertex.normal = glm::normalize(normal);
    });
    for (size_t i = 0; mirrors && i < shape.vertices_.size(); i += 3) {
        std::swap(shape.vertices_[i], shape.vertices_[i + 1]);
    }
    return shape;
}

Shape Shape::Around(int count) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += Turned(0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0);
    return all;
}

Shape Shape::Repeated(int count, Vector3 step) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
    return all;
}

Shape Shape::Painted(Paint paint) const {
    return Changed(vertices_, [&](MeshVertex& vertex) { vertex.color = ToBytes(paint.color); });
}

Shape Shape::Topped(Paint paint) const {
    return Changed(vertices_, [&](MeshVertex& vertex) {
        if (vertex.normal.y > kLooksUp) vertex.color = ToBytes(paint.color);
    });
}

Shape Shape::Faded(Paint paint) const {
    const Bounds bounds = GetBounds();
    return Changed(vertices_, [&](MeshVertex& vertex) {
        const Color own = FromBytes(vertex.color);
        // A paint without opacity means fading out in the shape's own colour, so that no other hue
        // creeps in.
        const Color bottom = paint.color.a > 0 ? paint.color : own.WithAlpha(0);
        vertex.color = ToBytes(Lerp(bottom, own, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)));
    });
}

Shape Shape::Tinted(Color tint) const {
    return Changed(vertices_, [&](MeshVertex& vertex) { vertex.color = ToBytes(FromBytes(vertex.color) * tint); });
}

Shape Shape::Glowing(float amount) const {
    return Changed(vertices_, [&](MeshVertex& vertex) { vertex.glow = ToByte(amount); });
}

Shape Shape::Smooth() const {
    return Changed(vertices_, [&](MeshVertex& vertex) {
        std::vector<Vector3> faces;
        // Reads vertices_ while only the copy changes, so the result does not depend on the order.
        // The cost grows with the square: 1,000 vertices take 1,000,000 comparisons.
        for (const MeshVertex& other : vertices_) {
            if (LengthSquared(other.position - vertex.position) > kSamePointSquared) continue;
            if (glm::dot(other.normal, vertex.normal) < kGentleEdgeCosine) continue;
            // The triangles of a face carry the same normal, and counting it once keeps a face
            // that is split at this corner from pulling twice as hard.
            if (std::ranges::find(faces, other.normal) == faces.end()) faces.push_back(other.normal);
        }
        vertex.normal = Normalized(std::accumulate(faces.begin(), faces.end(), Vector3(0)));
    });
}

Shape Shape::OnBone(int bone) const {
    // The index has to be from 0 to 255, as 256 would wrap to 0.
    return Changed(vertices_, [&](MeshVertex& vertex) { vertex.bone = static_cast<uint8_t>(bone); });
}

Shape& Shape::operator+=(const Shape& other) {
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    return *this;
}

Bounds Shape::GetBounds() const {
    if (vertices_.empty()) return {};
    Bounds bounds{vertices_[0].position, vertices_[0].position};
    for (const MeshVertex& vertex : vertices_) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace zarn::inline engine
