#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/color_bytes.h"

namespace zarn::inline engine {

/// A colour that may be written as a plain 0xRRGGBB.
struct Paint {
    constexpr Paint(int rgb = 0xFFFFFF) : color(Color::Hex(rgb)) {}
    constexpr Paint(Color color) : color(color) {}

    Color color;
};

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    ColorBytes color{};
    uint8_t bone = 0;
    uint8_t glow = 0;  ///< At 255 the light has no effect on it.
    uint8_t unused[2] = {};
};

/// Coloured, flat-shaded triangles, put together from primitives:
///
///     Shape::Cylinder(0.2f, 1, kBark).At(0, 0.5f, 0) + Shape::Ball(0.8f, kLeaves).At(0, 1.5f, 0)
///
/// Sizes are metres. A primitive is centred on the origin, and round ones stand along y. Texture coordinates are
/// metres too, seen along the axis that a face is nearest to.
class Shape {
public:
    static Shape Box(Vector3 size, Paint paint = {});
    /// A box with its edges cut off: 44 triangles. The staple of the toy look.
    static Shape Block(Vector3 size, float bevel, Paint paint = {});
    /// A ramp that rises towards +z.
    static Shape Wedge(Vector3 size, Paint paint = {});
    static Shape Ball(float radius, Paint paint = {}, int sides = 8) { return Ball(Vector3(radius), paint, sides); }
    static Shape Ball(Vector3 radii, Paint paint = {}, int sides = 8);
    /// The upper half of a ball, standing on the origin.
    static Shape Dome(Vector3 radii, Paint paint = {}, int sides = 8);
    static Shape Cylinder(float radius, float height, Paint paint = {}, int sides = 8);
    static Shape Cone(float radius, float height, Paint paint = {}, int sides = 6);
    /// `height` includes the caps.
    static Shape Capsule(float radius, float height, Paint paint = {}, int sides = 8);
    static Shape Torus(float radius, float thickness, Paint paint = {}, int sides = 12);
    /// A limb, horn or spike between two points. An end of radius 0 is a tip.
    static Shape Rod(Vector3 from, Vector3 to, float fromRadius, float toRadius, Paint paint = {}, int sides = 5);
    /// Spins an outline of (radius, y) points, listed from the bottom up, about y.
    static Shape Lathe(const std::vector<Vector2>& profile, Paint paint = {}, int sides = 8);
    /// An outline in the xy plane, `depth` thick along z. Its points must all be in sight of their mean.
    static Shape Prism(std::vector<Vector2> outline, float depth, Paint paint = {});
    static Shape Star(float radius, float depth, Paint paint = {}, int points = 5);

    // One-sided, lying flat and facing up.
    static Shape Plane(Vector2 size, Paint paint = {});
    static Shape Disc(float radius, Paint paint = {}, int sides = 16);
    static Shape Ring(float innerRadius, float outerRadius, Paint paint = {}, int sides = 24);
    /// A convex outline that faces +z.
    static Shape Polygon(const std::vector<Vector2>& outline, Paint paint = {});
    /// An oval that faces +z: an eye, a button, a patch.
    static Shape Spot(Vector2 radii, Paint paint = {}, int sides = 8);

    // Each gives a changed copy. They work about the origin, so scale and turn before placing.
    Shape At(Vector3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Turned(float x, float y, float z) const;
    Shape Scaled(Vector3 scale) const;
    Shape Scaled(float scale) const { return Scaled(Vector3(scale)); }
    Shape Transformed(const Matrix4& matrix) const;
    /// Its mirror image across x = 0.
    Shape Flipped() const { return Scaled({-1, 1, 1}); }
    /// Itself and its mirror image.
    Shape Paired() const { return *this + Flipped(); }
    /// `count` copies spread evenly about y.
    Shape Around(int count) const;
    /// `count` copies, each `step` further on.
    Shape Repeated(int count, Vector3 step) const;
    Shape Painted(Paint paint) const;
    /// Paints the faces that look up, like grass on a rock.
    Shape Topped(Paint paint) const;
    /// Blends from its own colours at the top to `paint` at the bottom; a clear paint fades it out.
    Shape Faded(Paint paint) const;
    Shape Tinted(Color tint) const;
    /// Shows its full colour whatever the light: eyes, flames, crystals.
    Shape Glowing(float amount = 1) const;
    /// Shades across its gentle edges, as if it were round.
    Shape Smooth() const;
    /// Makes the whole shape follow one bone of a skinned renderer.
    Shape OnBone(int bone) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    Shape() = default;
    /// Three vertices a triangle, clockwise from outside.
    explicit Shape(std::vector<MeshVertex> vertices) : vertices_(std::move(vertices)) {}

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    int TriangleCount() const { return static_cast<int>(vertices_.size() / 3); }
    Bounds GetBounds() const;

private:
    /// A flat convex face, wound so that it looks towards `outward`.
    void AddFace(const std::vector<Vector3>& corners, Vector3 outward, Paint paint);

    std::vector<MeshVertex> vertices_;
};

}  // namespace zarn::inline engine
